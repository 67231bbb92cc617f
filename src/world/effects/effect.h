#pragma once

#include "framework/objects/timers.h"
#include "world/effects/effect_placement.h"

namespace Vorn::World::inline Objects {

/// A visual effect together with the timing of its impulses.
class EffectDataObject : public VornImpulsTimerObject, public EffectPlacement {
public:
    static void Describe(platform::Type<EffectDataObject>& type);

    EffectDataObject() = default;
    explicit EffectDataObject(VornWorldBehaviour* component) : VornImpulsTimerObject(component) {}
    explicit EffectDataObject(const EffectDataObject* source);

    bool Detach = false;  ///< Every impulse leaves a new instance free in the world.

    /// Takes what is shown and where, which `Copy` leaves.
    void CopyAppearance(const EffectDataObject* source);
};

/// Shows its effect at each impulse, and keeps one instance for all of them unless it is detached.
class EffectObject : public EffectDataObject {
public:
    using EffectDataObject::EffectDataObject;
    using EffectDataObject::Start;

    void Start(VornWorldBehaviour* component);
    /// Hides the held instance, even one that the end impulse has just shown.
    void Stop() override;
    void Action() override { InitializeEffect(); }

    void InitializeEffect();
    /// Null without an owner or a template.
    SceneObject* InstantiateNewEffect();

private:
    Ref<SceneObject> m_CurrentEffect;
};

}  // namespace Vorn::World::inline Objects
