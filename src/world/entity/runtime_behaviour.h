#pragma once

#include <string>

#include "framework/objects/settings_objects.h"

namespace Vorn::World::inline Objects {

/// The window around the main camera in which an entity may stay. It has no top and no bottom.
class CullingOptionsObject : public VornDataObject {
public:
    static void Describe(platform::Type<CullingOptionsObject>& type);

    CullingOptionsObject() = default;
    explicit CullingOptionsObject(const CullingOptionsObject* source) { CullingOptionsObject::Copy(source); }

    bool UseCullingConditions = false;   ///< For an inspector only; the check reads `Enabled`.
    float MainCameraDistanceMin = -100;  ///< Along the view direction.
    float MainCameraDistanceMax = 200;   ///< Also the limit to either side.
    float MainCameraDistanceMaximum = 1000;

    using VornDataObject::Copy;
    virtual void Copy(const CullingOptionsObject* source);

    /// True when the position may stay. A null object or component counts as standing at the world's origin.
    bool CheckCullingConditions(const Vec3& position) const;
    bool CheckCullingConditions(const SceneObject* object) const;
    bool CheckCullingConditions(const platform::Component* component) const;
};

/// The rules for an entity's life in a running scene. It starts out `Enabled`.
class EntityRuntimeBehaviourObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<EntityRuntimeBehaviourObject>& type);

    EntityRuntimeBehaviourObject() { Enabled = true; }
    explicit EntityRuntimeBehaviourObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) { Enabled = true; }
    /// Does not take the source's owner.
    explicit EntityRuntimeBehaviourObject(const EntityRuntimeBehaviourObject* source) : EntityRuntimeBehaviourObject() {
        Copy(source);
    }

    bool UseRemoveOnLost = false;
    float LostRemovingLevel = -200;  ///< At or below this height the entity has fallen out of the world.
    float LostRemovingLevelMaximum = 1000;
    bool UseDontDestroyOnLoad = false;
    bool UseCoroutine = true;  ///< A creature reacts in a routine of its own.
    bool UseRuntimeName = false;
    std::string RuntimeName;
    bool UseHierarchyManagement = true;

    using VornOwnerObject::Copy;
    /// Takes neither the rules for being lost nor `UseHierarchyManagement`, and always ends up `Enabled`.
    void Copy(const EntityRuntimeBehaviourObject* source);

    CullingOptionsObject& CullingOptions() const { return *m_CullingOptions; }
    void SetCullingOptions(const CullingOptionsObject* options) { CullingOptions().Copy(options); }

    bool IsLost() const;
    void RuntimeRenaming(SceneObject* object) const;
    void RuntimeRenaming(platform::Component* component) const;

private:
    Lazy<CullingOptionsObject> m_CullingOptions;
};

}  // namespace Vorn::World::inline Objects
