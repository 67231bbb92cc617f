/*
 * Keeps one register known to the rest of the program, sorts objects into groups by kind and hands
 * spawning, removal and parenting to the group concerned. The first object of a new kind becomes
 * its group's reference, and later ones find that group through `GroupOf`. `OnFrame` drives the
 * pools: one initial spawn in order of priority, then the regular attempts on the frames that
 * follow. The group list can grow while a group is being called, so the loops that spawn or send
 * messages go by index or over a copy.
 */
#include "creatures/core/register/creature_register.h"

#include <algorithm>

#include "creatures/core/components/creature_entity.h"
#include "framework/debug.h"
#include "platform/math/date_time.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures {
namespace {

constexpr std::string_view kRegisterObjectName = "CreatureRegister";

/// Reads null once that register is destroyed, whatever becomes of a redundant one.
Ref<VornCreatureRegister>& KnownCreatureRegister() {
    // Local to this function, so no other code can name the type and reach the stored reference
    // past `KnownCreatureRegister`.
    struct Known {
        Ref<VornCreatureRegister> Instance;
    };
    return platform::Engine::State<Known>().Instance;
}

}  // namespace

void VornCreatureRegister::Describe(platform::Type<VornCreatureRegister>& type) {
    type.Extends<VornWorldRegister>();
    type.Fields(FIELD(ReferenceGroupObjects), FIELD(m_HierarchyManagement), FIELD(m_RegisterDebug));
    type.Fields(FIELD(ShowReferencesInfo), FIELD(ReferencesInfo), FIELD(UseReferenceCategories));
    type.Properties(PROPERTY(BreakAll), GETTER(InitialSpawnComplete));
}

VornCreatureRegister* VornCreatureRegister::Instance() {
    Ref<VornCreatureRegister>& instance = KnownCreatureRegister();
    // Searches the scene only while nothing is known, then remembers what it finds.
    if (!instance) instance = platform::FindComponent<VornCreatureRegister>();
    return instance;
}

VornCreatureRegister* VornCreatureRegister::Create() {
    if (!Exists())
        platform::CreateObject(std::string(kRegisterObjectName))
            .AddComponent<VornCreatureRegister>()
            .UpdateReferences();
    // Reads the shared reference and not the component just added, so it relies on `ClaimInstance`
    // having set it.
    return KnownCreatureRegister();
}

bool VornCreatureRegister::Exists() { return KnownCreatureRegister(); }

std::string VornCreatureRegister::CleanName(std::string_view name) {
    constexpr std::string_view kMark = ReferenceDataObject::kCloneMark;
    std::string clean;
    // Drops each mark and joins the pieces around it. With M for the mark, "aMbMc" adds "a", then
    // "b", and the rest "c" is added after the loop, which gives "abc".
    for (std::size_t mark = name.find(kMark); mark != name.npos; mark = name.find(kMark)) {
        clean += name.substr(0, mark);
        name.remove_prefix(mark + kMark.size());
    }
    return clean += name;
}

void VornCreatureRegister::OnCreate() {
    ClaimInstance();
    Object().SetParent(nullptr);
    HierarchyManagement().Init(this);
    if (UseDontDestroyOnLoad) platform::KeepAcrossLoads(Object());
    SeedRandom();
}

void VornCreatureRegister::ClaimInstance() {
    Ref<VornCreatureRegister>& instance = KnownCreatureRegister();
    // The first register to get here wins, unless `Instance` has already found and stored another
    // one.
    if (!instance) instance = this;
    if (instance == this) return;
    VornDebug::LogWarning(
        "Multiple VornCreatureRegisters was detected in scene, this is not supported and the redundant one (" +
        Object().Name() + ") will be removed!");
    Destroy(&Object());
}

void VornCreatureRegister::SeedRandom() const {
    if (RandomSeed == RandomSeedType::TIME)
        platform::Rng().Seed(platform::Engine::Current().GetCalendar().Now().Second());
    // Under a setting other than these two, the generator is left as it is.
    if (RandomSeed == RandomSeedType::CUSTOM) platform::Rng().Seed(CustomRandomSeed);
}

void VornCreatureRegister::OnFrame() {
    VornWorldRegister::OnFrame();
    if (!UsePoolManagement || !NetworkConnectedAndReady()) return;
    // The frame of the initial spawn ends here, so `TryToSpawn` first runs on a later one.
    if (!m_InitialSpawnComplete) return RunInitialSpawn();
    // By index, here and below: whatever a group does to its members can add groups.
    for (std::size_t i = 0; i < ReferenceGroupObjects.size(); ++i) ReferenceGroupObjects[i]->TryToSpawn();
}

void VornCreatureRegister::RunInitialSpawn() {
    // Sorting a copy leaves the register's own order alone, and the loop stays valid if a spawn
    // adds groups. A group added meanwhile is not in the copy and gets no initial spawn here.
    GroupList groups = ReferenceGroupObjects;
    // Highest priority first, and equal ones stay in list order: priorities 1, 5, 5 run as second,
    // third, first.
    std::ranges::stable_sort(groups, std::greater(), [](const auto& group) { return group->InitialSpawnPriority; });
    for (const auto& group : groups) group->TryInitialSpawn();
    // Set before the event, so that its listeners already read the spawn as complete.
    m_InitialSpawnComplete = true;
    OnInitialSpawnComplete();
}

void VornCreatureRegister::SetBreakAll(bool on_break) {
    // Setting the current value again reaches no group.
    if (on_break == m_BreakAll) return;
    m_BreakAll = on_break;
    for (std::size_t i = 0; i < ReferenceGroupObjects.size(); ++i) {
        // The list holds shared pointers, so this reference survives if the list grows and moves
        // its entries during `SetBreak`.
        ReferenceGroupObject& group = *ReferenceGroupObjects[i];
        if (!group.CompareByType(EntityClassType::Player)) group.SetBreak(on_break);
    }
}

void VornCreatureRegister::SendGroupMessage(ReferenceGroupObject* sender_group, SceneObject* sender,
                                            const BroadcastMessageDataObject* message) {
    // The sender's own group is called too. Leaving anyone out is up to `Message`.
    for (std::size_t i = 0; i < ReferenceGroupObjects.size(); ++i)
        ReferenceGroupObjects[i]->Message(sender_group, sender, message);
}

ReferenceGroupObject* VornCreatureRegister::GroupOf(const SceneObject* object) const {
    for (const auto& group : ReferenceGroupObjects) {
        // When several groups would accept the object, the earliest in the list gets it.
        if (group->Compare(object)) return group.get();
    }
    return nullptr;
}

ReferenceGroupObject* VornCreatureRegister::ForceGroup(SceneObject* object) {
    ReferenceGroupObject* group = GroupOf(object);
    return group ? group : AddReferenceAndReturnGroup(object);
}

ReferenceGroupObject* VornCreatureRegister::RegisterInGroup(SceneObject* object) {
    // May be null, as for a null object, and then nothing is registered.
    ReferenceGroupObject* group = ForceGroup(object);
    if (group) group->Register(object);
    return group;
}

bool VornCreatureRegister::Deregister(SceneObject* object) {
    ReferenceGroupObject* group = GroupOf(object);
    return group && group->Deregister(object);
}

void VornCreatureRegister::Release(const SceneObject& object) {
    for (const auto& group : ReferenceGroupObjects) group->Release(object);
}

ReferenceGroupObject* VornCreatureRegister::AddReferenceAndReturnGroup(SceneObject* object) {
    if (!object || IsListedAsReference(object)) return nullptr;
    // The pointer stays good when the list grows, because the group itself is held by a shared
    // pointer.
    return ReferenceGroupObjects.emplace_back(std::make_shared<ReferenceGroupObject>(object)).get();
}

void VornCreatureRegister::UpdateReferences() {
    // Entities whose name is already listed are refused by `AddReference`, so only the first of a
    // kind makes a group.
    for (const VornCreatureEntity* entity : platform::FindComponents<VornCreatureEntity>())
        AddReference(&entity->Object());
}

bool VornCreatureRegister::IsListedAsReference(const SceneObject* object) const {
    return object && IsListedAsReferenceByName(object->Name());
}

bool VornCreatureRegister::IsListedAsReferenceByName(std::string_view name) const {
    return GetGroupByName(CleanName(name));
}

// Tries the cheapest source last resort first to last: a custom spawn, a parked member, a new
// member of the group, and a plain copy if there is no group or it yields nothing.
SceneObject* VornCreatureRegister::Spawn(SceneObject* reference, const Vec3& position, const Quat& rotation) {
    if (!reference) return nullptr;
    if (SceneObject* custom = TryCustomSpawn(reference, position, rotation)) return custom;
    if (ReferenceGroupObject* group = GroupOf(reference)) {
        if (SceneObject* reused = group->ActivateSuspendedObject(position, rotation)) return reused;
        if (SceneObject* made = group->InstantiateNewObject(position, rotation)) return made;
    }
    return Instantiate(reference, position, rotation);
}

bool VornCreatureRegister::Remove(SceneObject* object) {
    ReferenceGroupObject* group = GroupOf(object);
    // An object of no group is still removed, by the base class, whereas attaching and detaching
    // simply fail for it.
    return group ? group->Remove(object) : VornWorldRegister::Remove(object);
}

bool VornCreatureRegister::AttachToTransform(SceneObject* object, Transform* parent, bool use_transform_position) {
    ReferenceGroupObject* group = GroupOf(object);
    return group && group->AttachToTransform(object, parent, use_transform_position);
}

bool VornCreatureRegister::DetachFromTransform(SceneObject* object) {
    ReferenceGroupObject* group = GroupOf(object);
    return group && group->DetachFromTransform(object);
}

}  // namespace Vorn::Creatures
