/*
 * Shows an effect at each impulse of its timer, either by switching one held instance on and off
 * or by leaving a fresh clone each time. Action leads to InitializeEffect, which clones only while
 * nothing is held; Stop merely hides the held instance, so the next impulse can show it again.
 */
#include "world/effects/effect.h"

#include "world/effects/describe_placement.h"

namespace Vorn::World::inline Objects {

void EffectDataObject::Describe(platform::Type<EffectDataObject>& type) {
    type.Extends<VornImpulsTimerObject>();
    DescribePlacement(type);
    type.Fields(FIELD(Detach));
}

EffectDataObject::EffectDataObject(const EffectDataObject* source) : VornImpulsTimerObject(source) {
    CopyAppearance(source);
}

void EffectDataObject::CopyAppearance(const EffectDataObject* source) {
    if (!source) return;
    CopyPlacement(*source);
    Detach = source->Detach;
}

void EffectObject::Start(VornWorldBehaviour* component) {
    Init(component);
    Start();
}

void EffectObject::Stop() {
    // Has to come before the hiding, or an end impulse would show the instance again afterwards.
    EffectDataObject::Stop();
    if (!Detach && m_CurrentEffect) {
        m_CurrentEffect->SetActive(false);
    } else {
        // A detached effect is left visible; only the reference is dropped.
        m_CurrentEffect = nullptr;
    }
}

void EffectObject::InitializeEffect() {
    if (!Owner() || !ReferenceObject) return;
    if (m_CurrentEffect) {
        m_CurrentEffect->SetActive(true);
        return;
    }
    SceneObject* instance = InstantiateNewEffect();
    if (!Detach) m_CurrentEffect = instance;
}

SceneObject* EffectObject::InstantiateNewEffect() {
    if (!Owner() || !ReferenceObject) return nullptr;
    const Transform& mount_point = FindMountPoint(*Owner());
    // The rotation is provisional, as Align sets the final one.
    SceneObject& instance = platform::Clone(*ReferenceObject, DrawPosition(mount_point), Quat::Identity());
    Align(instance, mount_point);
    if (!Detach) instance.SetParent(&mount_point.Object());
    instance.SetActive(true);
    return &instance;
}

}  // namespace Vorn::World::inline Objects
