/*
 * Decides whether an object is of the same kind as a stored reference object, by name without
 * clone marks or, if so configured, by tag. The methods reach the reference through
 * `ReferenceGameObject`, which first takes over an object left in the `Reference` field. Without a
 * reference object nothing matches and the key is empty.
 */
#include "creatures/core/register/reference_data.h"

#include <utility>

#include "creatures/core/register/creature_register.h"
#include "framework/components/world_entity.h"
#include "framework/debug.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

void ReferenceStatusObject::Describe(platform::Type<ReferenceStatusObject>& type) {
    type.Fields(FIELD(HasCreatureController), FIELD(HasCreatureAdapter), FIELD(HasHome), FIELD(HasMissionOutpost),
                FIELD(HasMissionEscort), FIELD(HasMissionPatrol), FIELD(isPrefab), FIELD(isActiveAndEnabled),
                FIELD(isActiveInHierarchy));
}

void ReferenceDataObject::Describe(platform::Type<ReferenceDataObject>& type) {
    type.Extends<EntityDataObject>();
    type.Fields(FIELD(m_SpawnPoints), FIELD(m_CullingOptions), FIELD(Reference), FIELD(m_Status), FIELD(GroupByTag));
    type.Fields(FIELD(PoolManagementEnabled), FIELD(UseSoftRespawn), FIELD(UseInitialSpawn),
                FIELD(InitialSpawnPriority), FIELD(MaxCoexistingObjects), FIELD(MaxCoexistingObjectsMaximum));
    type.Fields(FIELD(MinSpawnInterval), FIELD(MaxSpawnInterval), FIELD(RespawnIntervalMax));
    type.Fields(FIELD(UseSpawnWave), FIELD(SpawnWaveMin), FIELD(SpawnWaveMax), FIELD(SpawnWaveMaximum));
    type.Fields(FIELD(UseMaxSpawnCycles), FIELD(MaxSpawnCycles), FIELD(MaxSpawnCyclesMaximum));
    type.Fields(FIELD(UseRandomization), FIELD(RandomSizeMin), FIELD(RandomSizeMax));
    type.Fields(FIELD(UseGroupParent), FIELD(CustomGroupParent));
}

SceneObject* ReferenceDataObject::ReferenceGameObject() const {
    if (Reference) {
        // The exchange empties `Reference`, so the takeover and its log line happen once for each
        // object put there. The component is cleared with it, since it went with the object held
        // before.
        m_EntityGameObject = std::exchange(Reference, nullptr);
        m_EntityComponent = nullptr;
        VornDebug::LogInfo("Copy 'Reference' to 'ReferenceGameObject'!");
    }
    return EntityGameObject();
}

std::string ReferenceDataObject::Key() const {
    // Also brings a pending `Reference` over before `Tag` or `Name` is read.
    if (!ReferenceGameObject()) return "";
    return GroupByTag ? Tag() : Name();
}

std::string ReferenceDataObject::CleanName(std::string_view name) {
    // Cutting at a leading mark would leave an empty name, so here the marks are taken out
    // instead. With M for the mark, "MWolf" gives "Wolf", while "WolfM 2" is cut to "Wolf" below.
    if (name.starts_with(kCloneMark)) return VornCreatureRegister::CleanName(name);
    return std::string(name.substr(0, name.find(kCloneMark)));
}

bool ReferenceDataObject::Compare(const SceneObject* object) const {
    // Grouping by tag widens the match and does not replace the name: a "Bear" tagged like the
    // reference "Wolf" is accepted, and so is a "Wolf" with another tag.
    return object && ((GroupByTag && CompareByTag(object->Tag())) || CompareByName(object->Name()));
}

bool ReferenceDataObject::CompareByName(std::string_view name) const {
    const SceneObject* reference = ReferenceGameObject();
    if (!reference || name.empty()) return false;
    // Every search for a target comes through here for every group, so the usual case makes no string.
    if (name.find(kCloneMark) == name.npos) return reference->Name() == name;
    return reference->Name() == CleanName(name);
}

bool ReferenceDataObject::CompareByTag(std::string_view tag) const {
    const SceneObject* reference = ReferenceGameObject();
    // An empty tag is refused, or untagged objects would all match an untagged reference.
    return reference && !tag.empty() && reference->Tag() == tag;
}

}  // namespace Vorn::Creatures::inline Objects
