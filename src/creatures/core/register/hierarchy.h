#pragma once

#include <memory>
#include <string>
#include <vector>

#include "creatures/forward.h"
#include "framework/objects/settings_objects.h"

namespace Vorn::Creatures::inline Objects {

/// The parent object for the entities of one type.
class HierarchyGroupObject : public VornDataObject {
public:
    static void Describe(platform::Type<HierarchyGroupObject>& type);

    HierarchyGroupObject() = default;
    explicit HierarchyGroupObject(EntityClassType type) : EntityType(type) {}

    EntityClassType EntityType = EntityClassType::Undefined;
    Ref<Transform> GroupTransform;
    Color GroupColor = Color::Red();

    std::string GroupName() const;
    /// An empty name lets go of the parent object.
    void SetGroupName(std::string name);
    /// Leaves a name that no longer mentions the type.
    void UpdateGroupName(const std::string& suffix);

    /// Destroys the parent object at once; its children become roots.
    void DestroyParentObject();
    /// The same, with a line in the log.
    void Reset() override;
};

/// Keeps the scene tidy with one parent object for each entity type. It, its root group and each type's group all
/// have to be enabled.
class HierarchyManagementObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<HierarchyManagementObject>& type);

    HierarchyManagementObject() = default;
    explicit HierarchyManagementObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) {}

    std::string GroupSuffix = "(Group)";

    static std::vector<EntityClassType> EntityClassTypes();

    HierarchyGroupObject& HierarchyRootGroup() const { return *m_HierarchyRootGroup; }
    void SetHierarchyRootGroup(std::shared_ptr<HierarchyGroupObject> group) {
        m_HierarchyRootGroup.Reset(std::move(group));
    }
    const SettingsList<HierarchyGroupObject>& HierarchyGroups() const { return m_HierarchyGroups; }
    void SetHierarchyGroups(SettingsList<HierarchyGroupObject> groups) { m_HierarchyGroups = std::move(groups); }

    /// `forced` adds a disabled group when there is none.
    HierarchyGroupObject* GetHierarchyGroup(EntityClassType type, bool forced = false);
    /// Null when the type already has one.
    HierarchyGroupObject* AddHierarchyGroup(EntityClassType type, bool enabled = false);
    /// The owner's, unless the root group has been given another.
    Transform* GetHierarchyRootGroupTransform();
    /// Finds or makes the group's parent object and hangs it below the root. Null unless the group is in use.
    HierarchyGroupObject* UpdateHierarchyGroup(HierarchyGroupObject* group);
    /// The type's parent object, or else the root.
    Transform* GetHierarchyGroupTransform(EntityClassType type);

    /// Destroys the parent object and keeps the group.
    void RemoveHierarchyGroup(EntityClassType type);
    void ResetHierarchyGroups();
    void UpdateSuffix(const std::string& suffix);
    void UpdateHierarchyGroups(bool modify_enabled, bool enabled);
    void ReorganizeSceneObjects();

private:
    Lazy<HierarchyGroupObject> m_HierarchyRootGroup;
    SettingsList<HierarchyGroupObject> m_HierarchyGroups;
};

/// Keeps the world pose. Null makes the object a root.
inline void SetParentTransform(SceneObject& object, const Transform* parent) {
    object.SetParent(parent ? &parent->Object() : nullptr);
}

}  // namespace Vorn::Creatures::inline Objects
