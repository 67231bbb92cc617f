/*
 * Keeps a target's binding to a scene object in step with the name, tag, id and entity type that
 * describe it. A search by name, tag or type records its access type, then asks the creature
 * register: for a reference object outside play, for the match nearest to the owner in play. What
 * it finds goes through OverrideTargetGameObject(), which stores the descriptions; Unbind() drops
 * them. The getters fill a missing description from the bound object and keep it. Copy() takes the
 * same path with a null owner, so in play it starts no search.
 */
#include "creatures/behaviour/targets/target_data.h"

#include <utility>

#include "creatures/behaviour/group_messages.h"
#include "creatures/behaviour/influences.h"
#include "creatures/core/components/creature_entity.h"
#include "creatures/core/register/register_facade.h"
#include "framework/debug.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

void TargetDataObject::Describe(platform::Type<TargetDataObject>& type) {
    type.Extends<VornEntityObject>();
    type.Fields(FIELD(BehaviourModeKey), FIELD(m_Events), FIELD(m_GroupMessage), FIELD(m_Selectors), FIELD(m_Move),
                FIELD(m_Behaviour), FIELD(m_Influences), FIELD(AccessType), FIELD(UseChildObjects), FIELD(m_TargetTag),
                FIELD(m_TargetName), FIELD(m_TargetEntityType), FIELD(m_Type), FIELD(m_IsPrefab));
}

void TargetDataObject::Copy(const TargetDataObject* source) {
    if (!source || source == this) return;
    VornInfoDataObject::Copy(source);
    m_IsPrefab = source->m_IsPrefab;
    AccessType = source->AccessType;
    UseChildObjects = source->UseChildObjects;

    // A source with nothing bound leaves this target's binding as it is here; the step below may
    // still replace or clear it.
    OverrideTargetGameObject(source->TargetGameObject());
    // Only the source's own kind of text is asked for: each getter may store what it derives.
    switch (AccessType) {
        case TargetAccessType::NAME: SetTargetByName(source->TargetName(), nullptr); break;
        case TargetAccessType::TAG: SetTargetByTag(source->TargetTag(), nullptr); break;
        case TargetAccessType::TYPE: SetTargetByType(source->TargetEntityType(), nullptr); break;
        case TargetAccessType::OBJECT: break;
    }

    SetGroupMessage(&source->GroupMessage());
    SetInfluences(&source->Influences());
    SetSelectors(&source->Selectors());
    SetMove(&source->Move());
    SetEvents(&source->Events());
    SetBehaviour(&source->Behaviour());
}

void TargetDataObject::OnAfterDeserialize() {
    if (BehaviourModeKey.empty()) return;
    VornDebug::LogInfo("Copy obsolete BehaviourModeKey '" + BehaviourModeKey + "' to Behaviour.BehaviourModeKey.");
    // The exchange empties the old key, so a second call finds nothing to move and cannot
    // overwrite a key set since then.
    Behaviour().BehaviourModeKey = std::exchange(BehaviourModeKey, {});
}

BroadcastMessageObject& TargetDataObject::GroupMessage() const { return *m_GroupMessage; }
InfluenceObject& TargetDataObject::Influences() const { return *m_Influences; }
void TargetDataObject::SetGroupMessage(const BroadcastMessageObject* message) { GroupMessage().Copy(message); }
void TargetDataObject::SetInfluences(const InfluenceObject* influences) { Influences().Copy(influences); }

const std::string& TargetDataObject::TargetName() const {
    // An empty name is taken from the bound object once and then kept, so a later renaming shows
    // only after a new binding.
    if (m_TargetName.empty()) m_TargetName = Name();
    return m_TargetName;
}

const std::string& TargetDataObject::TargetTag() const {
    if (m_TargetTag.empty()) m_TargetTag = Tag();
    return m_TargetTag;
}

// Keeps a stored type that the bound entity still matches, or that has no entity to contradict it;
// otherwise the entity's own type replaces it.
EntityClassType TargetDataObject::TargetEntityType() const {
    const VornCreatureEntity* entity = CreatureEntity();
    if (m_TargetEntityType == EntityClassType::Undefined || (entity && !entity->CompareType(m_TargetEntityType)))
        m_TargetEntityType = EntityType();
    return m_TargetEntityType;
}

int TargetDataObject::TargetID() const {
    if (m_TargetID == 0) m_TargetID = ID();
    return m_TargetID;
}

void TargetDataObject::SetTargetName(std::string_view name) {
    if (AccessType == TargetAccessType::NAME) SetTargetByName(name, nullptr);
}

void TargetDataObject::SetTargetTag(std::string_view tag) {
    if (AccessType == TargetAccessType::TAG) SetTargetByTag(tag, nullptr);
}

void TargetDataObject::SetTargetEntityType(EntityClassType type) {
    if (AccessType == TargetAccessType::TYPE) SetTargetByType(type, nullptr);
}

std::string TargetDataObject::TargetTitle() const {
    if (AccessType == TargetAccessType::NAME) return TargetName();
    if (AccessType == TargetAccessType::TAG) return TargetTag();
    return TargetGameObject() ? Name() : "INVALID";
}

std::string_view TargetDataObject::TargetParentName() const {
    if (!TargetHasParent()) return {};
    return TargetGameObject()->Parent()->Name();
}

bool TargetDataObject::TargetHasParent() const { return TargetGameObject() && TargetGameObject()->Parent(); }

SceneObject* TargetDataObject::OverrideTargetGameObject(SceneObject* object) {
    if (!object) return TargetGameObject();
    SetEntityGameObject(object);
    m_TargetName = object->Name();
    m_TargetTag = object->Tag();
    m_TargetID = object->InstanceId();
    m_TargetEntityType = EntityType();
    // The id of the last bound object survives Unbind(), so binding the same object again keeps
    // the selector status: 7 after 7 resets nothing, 8 after 7 does.
    if (std::exchange(m_LastTargetID, m_TargetID) != m_TargetID) Selectors().ResetStatus();
    return object;
}

void TargetDataObject::SetTargetByName(std::string_view name, const SceneObject* owner) {
    if (name.empty()) return Unbind();
    AccessType = TargetAccessType::NAME;
    // Outside play a registered reference stands in; in play the search needs an owner to measure
    // from and stays within the selection range.
    if (!platform::IsPlaying()) {
        OverrideTargetGameObject(CreatureRegister::GetReferenceGameObjectByName(name));
    } else if (owner) {
        OverrideTargetGameObject(
            CreatureRegister::FindNearestTargetByName(owner, name, Selectors().SelectionRange, UseChildObjects));
    }
}

void TargetDataObject::SetTargetByTag(std::string_view tag, const SceneObject* owner) {
    // An empty tag and "Undefined" both mean none; the access type then stays as it was.
    if (tag.empty() || tag == "Undefined") return Unbind();
    AccessType = TargetAccessType::TAG;
    if (!platform::IsPlaying()) {
        OverrideTargetGameObject(CreatureRegister::GetReferenceGameObjectByTag(tag));
    } else if (owner) {
        OverrideTargetGameObject(
            CreatureRegister::FindNearestTargetByTag(owner, tag, Selectors().SelectionRange, UseChildObjects));
    }
}

void TargetDataObject::SetTargetByType(EntityClassType type, const SceneObject* owner) {
    AccessType = TargetAccessType::TYPE;
    if (!platform::IsPlaying()) {
        OverrideTargetGameObject(CreatureRegister::GetReferenceGameObjectByType(type));
    } else if (owner) {
        OverrideTargetGameObject(
            CreatureRegister::FindNearestTargetByType(owner, type, Selectors().SelectionRange, UseChildObjects));
    }
    // The binding has stored the entity's own type. The requested type replaces it if the entity
    // matches; Undefined makes TargetEntityType() derive the type anew.
    const VornCreatureEntity* entity = CreatureEntity();
    m_TargetEntityType = entity && entity->CompareType(type) ? type : EntityClassType::Undefined;
}

void TargetDataObject::SetTargetByGameObject(SceneObject* object) {
    // The comparison has to come before the binding, which would make the two objects the same and
    // hide the change.
    if (!CompareGameObject(object)) Selectors().ResetStatus();
    if (!object) return Unbind();
    AccessType = TargetAccessType::OBJECT;
    OverrideTargetGameObject(object);
    CreatureRegister::AddReference(object);
}

// Drops the stored descriptions along with the object, because the getters would otherwise go on
// answering for it. The access type and the last id stay.
void TargetDataObject::Unbind() {
    SetEntityGameObject(nullptr);
    m_TargetName.clear();
    m_TargetTag = SceneObject::kDefaultTag;
    m_TargetID = 0;
    m_TargetEntityType = EntityClassType::Undefined;
}

}  // namespace Vorn::Creatures::inline Objects
