#pragma once

#include "framework/objects/settings_objects.h"

namespace Vorn::Creatures::inline Objects {

/// Turns a body part towards its creature's target or, without one, into a posture that depends on the speed.
class BodyPartMotionObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<BodyPartMotionObject>& type);

    BodyPartMotionObject() = default;
    explicit BodyPartMotionObject(VornWorldBehaviour* owner) { BodyPartMotionObject::Init(owner); }
    explicit BodyPartMotionObject(const BodyPartMotionObject* source) { Copy(source); }

    float RotationSpeed = 2;  ///< The share of the remaining turn that is made per second.
    float RotationSpeedMaximum = 10;
    bool UseRotationLimits = true;
    Vec3 MinRotationLimits;  ///< Signed degrees from the initial rotation.
    Vec3 MaxRotationLimits;
    Vec3 RotationLimitsMaximum{90, 180, 45};

    using VornOwnerObject::Copy;
    void Copy(const BodyPartMotionObject* source);

    /// The first one for an owner takes its local rotation as the initial one.
    void Init(VornWorldBehaviour* component) override;
    void Update();

private:
    void TurnTowards(Transform& part, Vec3 point) const;
    void KeepWithinLimits(Transform& part) const;
    void Rest(Transform& part, float forward_speed) const;

    Ref<SceneObject> m_InitialRotationOwner;
    Quat m_InitialRotation;
};

}  // namespace Vorn::Creatures::inline Objects
