#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "creatures/core/register/hierarchy.h"
#include "creatures/core/register/reference_group.h"
#include "creatures/core/register/register_debug_settings.h"
#include "framework/components/world_register.h"

namespace Vorn::Creatures {

/// The scene's register of creature-framework entities, in one group for each kind. It answers the searches for
/// targets, parks or destroys what is removed and runs the spawning pools.
class VornCreatureRegister : public VornWorldRegister {
public:
    using GroupList = SettingsList<ReferenceGroupObject>;
    using Names = std::vector<std::string>;

    static void Describe(platform::Type<VornCreatureRegister>& type);

    /// Null when the scene has none.
    static VornCreatureRegister* Instance();
    /// Makes one, with a group for each kind of entity in the scene, unless one is known.
    static VornCreatureRegister* Create();
    /// Does not search.
    static bool Exists();
    /// Without any clone mark.
    static std::string CleanName(std::string_view name);

    GroupList ReferenceGroupObjects;  ///< Only ever grows, also in the middle of a spawn.
    Event<> OnInitialSpawnComplete;

    // For an inspector only.
    bool ShowReferencesInfo = false;
    std::string ReferencesInfo;
    bool UseReferenceCategories = false;

    HierarchyManagementObject& HierarchyManagement() const { return m_HierarchyManagement.Get(AsOwner()); }
    CreatureRegisterDebugObject& RegisterDebug() const { return *m_RegisterDebug; }
    /// Takes `Enabled` and `Foldout` only.
    void SetRegisterDebug(const CreatureRegisterDebugObject* debug) { RegisterDebug().Copy(debug); }

    bool InitialSpawnComplete() const { return m_InitialSpawnComplete; }
    bool BreakAll() const { return m_BreakAll; }
    /// Puts every group but the players' on break, or ends that.
    void SetBreakAll(bool on_break);
    void SendGroupMessage(ReferenceGroupObject* sender_group, SceneObject* sender,
                          const BroadcastMessageDataObject* message);

    // Registration.

    /// The first object of its kind becomes the reference of a new group. The inherited `Register` does nothing.
    ReferenceGroupObject* RegisterInGroup(SceneObject* object);
    bool Deregister(SceneObject* object) override;
    /// Takes an object that is being destroyed out of every group, whatever has become of its name or of the group.
    void Release(const SceneObject& object);

    bool AddReference(SceneObject* object) { return AddReferenceAndReturnGroup(object) != nullptr; }
    /// Null when the object's name is already listed.
    ReferenceGroupObject* AddReferenceAndReturnGroup(SceneObject* object);
    void UpdateReferences();
    bool IsListedAsReference(const SceneObject* object) const;
    bool IsListedAsReferenceByName(std::string_view name) const;

    // Objects.

    /// Reuses a parked member if it can. The pool's caps do not apply.
    SceneObject* Spawn(SceneObject* reference, const Vec3& position, const Quat& rotation) override;
    bool Remove(SceneObject* object) override;
    // These refuse an object of no group.
    using VornWorldRegister::AttachToTransform;
    bool AttachToTransform(SceneObject* object, Transform* parent, bool use_transform_position) override;
    bool DetachFromTransform(SceneObject* object) override;

    // Groups. One whose reference object is gone is found by none of these.

    ReferenceGroupObject* GetGroupByName(std::string_view name) const;
    ReferenceGroupObject* GetGroupByTag(std::string_view tag) const;
    /// No list at all for an empty tag.
    std::optional<GroupList> GetGroupsByTag(std::string_view tag) const;
    GroupList GetGroupsByType(EntityClassType type) const;
    GroupList GetReferenceGroupObjectsByType(EntityClassType type) const { return GetGroupsByType(type); }
    /// One for each entity type, brought up to date.
    const SettingsList<ReferenceGroupCategory>& ReferenceGroupCategories();

    // The members of enabled groups. By name or tag, an active reference object stands in when there are none.
    ObjectList GetActiveObjectsByName(std::string_view name) const;
    ObjectList GetActiveObjectsByTag(std::string_view tag) const;
    ObjectList GetActiveObjectsByType(EntityClassType type) const;

    // Targets. `allow_child` admits the sender and its descendants. A range of 0 is unlimited, except for the
    // nearest by tag or type.

    /// For a group of no entity type, falls back to the scene object of that name at any distance.
    SceneObject* FindNearestTargetByName(const SceneObject* sender, std::string_view name, float distance,
                                         bool allow_child) const;
    /// Falls back to any scene object with the tag, which may be the sender.
    SceneObject* FindNearestTargetByTag(const SceneObject* sender, std::string_view tag, float range,
                                        bool allow_child) const;
    SceneObject* FindNearestTargetByType(const SceneObject* sender, EntityClassType type, float range,
                                         bool allow_child) const;
    std::optional<ObjectList> FindTargetsByName(const SceneObject* sender, std::string_view name, float distance,
                                                bool allow_child) const;
    std::optional<ObjectList> FindTargetsByTag(const SceneObject* sender, std::string_view tag, float range,
                                               bool allow_child) const;
    ObjectList FindTargetsByType(const SceneObject* sender, EntityClassType type, float range, bool allow_child) const;
    // A member, or else any scene object.
    SceneObject* GetRandomTargetByName(std::string_view name) const;
    SceneObject* GetRandomTargetByTag(std::string_view tag) const;

    // Reference objects. One that is only found in the scene is added as a reference.

    SceneObject* GetReferenceGameObjectByName(std::string_view name);
    SceneObject* GetReferenceGameObjectByTag(std::string_view tag);
    SceneObject* GetReferenceGameObjectByType(EntityClassType type);
    /// One entry for each group, so some may be null.
    ObjectList ReferenceGameObjects() const;
    /// 0 when there is none, too.
    int GetReferenceIndexByName(std::string_view name) const;

    // Lists of group names, for editing tools.

    Names ReferenceItemNames() const;
    Names ReferencePlayerNames() const;
    Names ReferenceZoneNames() const;
    Names GetReferenceNamesByEntityType(EntityClassType type) const;
    /// Type by type, with one blank entry between two types.
    Names ReferenceGameObjectNames() const;
    template <class T>
    Names GetReferenceNamesByType() const {
        Names names;
        for (const SceneObject* reference : ReferenceGameObjects()) {
            if (reference && reference->GetComponent<T>()) names.push_back(reference->Name());
        }
        return names;
    }

protected:
    void OnCreate() override;
    void OnStart() override { HierarchyManagement().Init(this); }
    void OnFrame() override;

private:
    ReferenceGroupObject* GroupOf(const SceneObject* object) const;
    ReferenceGroupObject* ForceGroup(SceneObject* object);
    SceneObject* AdoptReference(SceneObject* object);
    void ClaimInstance();
    void SeedRandom() const;
    void RunInitialSpawn();

    Lazy<HierarchyManagementObject> m_HierarchyManagement;
    Lazy<CreatureRegisterDebugObject> m_RegisterDebug;
    SettingsList<ReferenceGroupCategory> m_ReferenceGroupCategories;
    bool m_InitialSpawnComplete = false;
    bool m_BreakAll = false;
};

}  // namespace Vorn::Creatures
