/*
 * Decides whether an entity may stay in the running scene, and what its object is called there.
 * The culling options test a position against a window laid out along the main camera's axes. The
 * runtime rules own such options, test the height of the owner and rename objects. The checks only
 * report, and leave any removal to the caller.
 */
#include "world/entity/runtime_behaviour.h"

#include "platform/render/camera.h"
#include "platform/scene/describe.h"

namespace Vorn::World::inline Objects {

void CullingOptionsObject::Describe(platform::Type<CullingOptionsObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(UseCullingConditions), FIELD(MainCameraDistanceMin), FIELD(MainCameraDistanceMax),
                FIELD(MainCameraDistanceMaximum));
}

void CullingOptionsObject::Copy(const CullingOptionsObject* source) {
    if (!source) return;
    VornDataObject::Copy(source);
    UseCullingConditions = source->UseCullingConditions;
    MainCameraDistanceMin = source->MainCameraDistanceMin;
    MainCameraDistanceMax = source->MainCameraDistanceMax;
    MainCameraDistanceMaximum = source->MainCameraDistanceMaximum;
}

bool CullingOptionsObject::CheckCullingConditions(const Vec3& position) const {
    const platform::Camera* camera = Enabled ? platform::Camera::Main() : nullptr;
    // Without a main camera, or while disabled, nothing is culled.
    if (!camera) return true;
    const Transform& eye = camera->GetTransform();
    // Distances along the camera's own axes, not straight-line ones. With the defaults of -100 and
    // 200, an entity 150 ahead and 250 to the right fails on the side limit alone.
    const float ahead = Dot(position - eye.Position(), eye.Forward());
    const float aside = Dot(position - eye.Position(), eye.Right());
    // The side limit is a magnitude, so a maximum of -50, which puts the window behind the camera,
    // still allows 50 to either side.
    return ahead >= MainCameraDistanceMin && ahead <= MainCameraDistanceMax &&
           std::abs(aside) <= std::abs(MainCameraDistanceMax);
}

bool CullingOptionsObject::CheckCullingConditions(const SceneObject* object) const {
    return CheckCullingConditions(object ? object->GetTransform().Position() : Vec3::Zero());
}

bool CullingOptionsObject::CheckCullingConditions(const platform::Component* component) const {
    return CheckCullingConditions(component ? &component->Object() : nullptr);
}

void EntityRuntimeBehaviourObject::Describe(platform::Type<EntityRuntimeBehaviourObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(UseRemoveOnLost), FIELD(LostRemovingLevel), FIELD(LostRemovingLevelMaximum));
    type.Fields(FIELD(UseDontDestroyOnLoad), FIELD(UseCoroutine), FIELD(UseRuntimeName), FIELD(RuntimeName),
                FIELD(UseHierarchyManagement), FIELD(m_CullingOptions));
}

void EntityRuntimeBehaviourObject::Copy(const EntityRuntimeBehaviourObject* source) {
    if (!source || source == this) return;
    VornInfoDataObject::Copy(source);
    // Set after the base copy, so that the flag holds whatever that call does to it.
    Enabled = true;
    UseDontDestroyOnLoad = source->UseDontDestroyOnLoad;
    UseCoroutine = source->UseCoroutine;
    UseRuntimeName = source->UseRuntimeName;
    RuntimeName = source->RuntimeName;
    SetCullingOptions(&source->CullingOptions());
}

bool EntityRuntimeBehaviourObject::IsLost() const {
    // The owner is tested first because its transform is dereferenced next.
    return UseRemoveOnLost && Owner() && OwnerTransform()->Position().y <= LostRemovingLevel;
}

void EntityRuntimeBehaviourObject::RuntimeRenaming(SceneObject* object) const {
    // An empty name leaves the object's own name in place.
    if (object && UseRuntimeName && !RuntimeName.empty()) object->SetName(RuntimeName);
}

void EntityRuntimeBehaviourObject::RuntimeRenaming(platform::Component* component) const {
    if (component) RuntimeRenaming(&component->Object());
}

}  // namespace Vorn::World::inline Objects
