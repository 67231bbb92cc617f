/*
 * Gives each entity type a parent object in the scene and hangs those parents below one root, by
 * default the register's own object. Groups are looked up by type and added on demand, while their
 * parent objects are found or made only once the group is in use. Entities get their parent from
 * `GetHierarchyGroupTransform`, which falls back to the root and then to no parent at all. The
 * enabled flags are tested on each call, so they have to be set before a parent is asked for.
 */
#include "creatures/core/register/hierarchy.h"

#include "creatures/core/components/creature_entity.h"
#include "framework/debug.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {
namespace {

std::string EntityTypeName(EntityClassType type) { return std::string(platform::EnumName(type)); }

}  // namespace

void HierarchyGroupObject::Describe(platform::Type<HierarchyGroupObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(EntityType), FIELD(GroupTransform), FIELD(GroupColor));
}

std::string HierarchyGroupObject::GroupName() const { return GroupTransform ? GroupTransform->Object().Name() : ""; }

void HierarchyGroupObject::SetGroupName(std::string name) {
    // Only the link is dropped. The scene object keeps its name and its children.
    if (name.empty()) GroupTransform = nullptr;
    if (GroupTransform) GroupTransform->Object().SetName(std::move(name));
}

void HierarchyGroupObject::UpdateGroupName(const std::string& suffix) {
    const std::string type_name = EntityTypeName(EntityType);
    // The whole name is replaced, not just its ending: for type "Player" and suffix "(X)", "My
    // Player Stuff" becomes "Player(X)". Without a parent object the name is empty, so nothing
    // matches.
    if (GroupName().find(type_name) != std::string::npos) SetGroupName(type_name + suffix);
}

void HierarchyGroupObject::DestroyParentObject() {
    if (!GroupTransform) return;
    SceneObject& parent = GroupTransform->Object();
    // The children are moved out first, or they would be destroyed with the parent. The loop runs
    // over a copy because `SetParent` changes the list of children.
    for (SceneObject* child : std::vector(parent.Children())) child->SetParent(nullptr);
    platform::DestroyNow(&parent);
    GroupTransform = nullptr;
}

void HierarchyGroupObject::Reset() {
    if (!GroupTransform) return;
    // Read now, since the name is gone once the parent object is destroyed.
    const std::string name = GroupName();
    DestroyParentObject();
    VornDebug::Log(name + " (" + EntityTypeName(EntityType) + ") removed!");
}

void HierarchyManagementObject::Describe(platform::Type<HierarchyManagementObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(GroupSuffix), FIELD(m_HierarchyRootGroup), FIELD(m_HierarchyGroups));
}

std::vector<EntityClassType> HierarchyManagementObject::EntityClassTypes() {
    std::vector<EntityClassType> types;
    for (const platform::EnumEntry& entry : platform::EnumEntries<EntityClassType>())
        types.push_back(static_cast<EntityClassType>(entry.Number));
    return types;
}

HierarchyGroupObject* HierarchyManagementObject::GetHierarchyGroup(EntityClassType type, bool forced) {
    for (const auto& group : m_HierarchyGroups) {
        if (group->EntityType == type) return group.get();
    }
    return forced ? m_HierarchyGroups.emplace_back(std::make_shared<HierarchyGroupObject>(type)).get() : nullptr;
}

HierarchyGroupObject* HierarchyManagementObject::AddHierarchyGroup(EntityClassType type, bool enabled) {
    // Asked without `forced`, so that an existing group is told apart from the one made on the
    // next line.
    if (GetHierarchyGroup(type)) return nullptr;
    HierarchyGroupObject* group = GetHierarchyGroup(type, true);
    group->Enabled = enabled;
    return group;
}

Transform* HierarchyManagementObject::GetHierarchyRootGroupTransform() {
    HierarchyGroupObject& root = HierarchyRootGroup();
    // With the root switched off this is null, and the type groups become roots of the scene
    // themselves.
    if (!Enabled || !root.Enabled) return nullptr;
    if (!root.GroupTransform) root.GroupTransform = OwnerTransform();
    return root.GroupTransform;
}

HierarchyGroupObject* HierarchyManagementObject::UpdateHierarchyGroup(HierarchyGroupObject* group) {
    if (!group || !Enabled || !group->Enabled) return nullptr;
    if (!group->GroupTransform) {
        const std::string name = EntityTypeName(group->EntityType) + GroupSuffix;
        // An object that already has the expected name, such as "Player(Group)", is taken over,
        // which avoids a second one beside it.
        const SceneObject* existing = platform::FindObject(name);
        group->GroupTransform = &(existing ? *existing : platform::CreateObject(name)).GetTransform();
    }
    // Done on each update and not just for a new parent, so the group follows when the root
    // changes.
    SetParentTransform(group->GroupTransform->Object(), GetHierarchyRootGroupTransform());
    return group;
}

Transform* HierarchyManagementObject::GetHierarchyGroupTransform(EntityClassType type) {
    if (!Enabled) return nullptr;
    const HierarchyGroupObject* group = UpdateHierarchyGroup(GetHierarchyGroup(type, true));
    // A disabled type group sends its entities to the root. If that is off too, the result is
    // null.
    return group ? group->GroupTransform.Get() : GetHierarchyRootGroupTransform();
}

void HierarchyManagementObject::RemoveHierarchyGroup(EntityClassType type) {
    if (HierarchyGroupObject* group = GetHierarchyGroup(type)) group->DestroyParentObject();
}

void HierarchyManagementObject::ResetHierarchyGroups() {
    // The member list is emptied before the first `Reset`, and the old groups live until the loop
    // ends.
    for (const auto& group : std::exchange(m_HierarchyGroups, {})) group->Reset();
}

void HierarchyManagementObject::UpdateSuffix(const std::string& suffix) {
    if (suffix == GroupSuffix) return;
    // Stored first, because `UpdateHierarchyGroup` builds the names of new parent objects from it.
    // Existing ones are renamed below, and groups not in use are passed over.
    GroupSuffix = suffix;
    for (const EntityClassType type : EntityClassTypes()) {
        if (HierarchyGroupObject* group = UpdateHierarchyGroup(GetHierarchyGroup(type, true)))
            group->UpdateGroupName(suffix);
    }
}

void HierarchyManagementObject::UpdateHierarchyGroups(bool modify_enabled, bool enabled) {
    if (HierarchyGroupObject& root = HierarchyRootGroup(); !root.GroupTransform) {
        root.EntityType = EntityClassType::Undefined;
        // Has to come before the next line, which gets null from a disabled root.
        root.Enabled = enabled;
        root.GroupTransform = GetHierarchyRootGroupTransform();
    }
    for (const EntityClassType type : EntityClassTypes()) {
        HierarchyGroupObject* group = GetHierarchyGroup(type, true);
        // Switching on comes before the update, which refuses a disabled group. Switching off
        // comes after it, so a group that was in use is updated once more before its flag falls.
        if (modify_enabled && enabled) group->Enabled = true;
        if (UpdateHierarchyGroup(group) && modify_enabled) group->Enabled = enabled;
    }
}

void HierarchyManagementObject::ReorganizeSceneObjects() {
    for (const VornCreatureEntity* entity : platform::FindComponents<VornCreatureEntity>()) {
        // Entities that do not ask for this keep the parent they have.
        if (entity->UseHierarchyManagement())
            SetParentTransform(entity->Object(), GetHierarchyGroupTransform(entity->EntityType()));
    }
}

}  // namespace Vorn::Creatures::inline Objects
