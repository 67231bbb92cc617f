#pragma once

// The pieces that a `MoveDataObject` is made of.

#include "framework/objects/settings_objects.h"
#include "platform/math/curve.h"

namespace Vorn::Creatures::inline Objects {

/// How fast a move walks and turns.
class MoveMotionObject : public VornObject {
public:
    static void Describe(platform::Type<MoveMotionObject>& type);

    MoveMotionObject() = default;
    explicit MoveMotionObject(const MoveMotionObject* source) { Copy(source); }

    Vec3 Velocity;  ///< Units per second: y up, z forward; x is ignored.
    Vec3 VelocityMaximum{0, 0, 25};
    bool UseAutomaticAngularVelocity = false;  ///< The yaw speed falls as the forward speed nears its maximum.
    Vec3 AngularVelocity;                      ///< y is the yaw speed: the share of the remaining turn per second.
    Vec3 AngularVelocityMaximum{0, 0, 25};     ///< y is the automatic yaw speed at rest.
    bool UseTargetVelocity = false;            ///< Adds the speed of a moving target.
    float VelocityMinVariance = 0;
    float VelocityMaxVariance = 0;
    bool UseAdvancedVelocity = false;  ///< Switches `Inertia` on.
    float Inertia = 0;                 ///< The share of the missing speed that is gained per frame.

    // Stored and copied only.
    bool UseNegativeVelocity = false;
    bool UseAdvancedAngularVelocity = false;
    bool UseAutoDrift = false;
    float DriftMultiplier = 1;
    float VelocityMultiplierUpdateTimer = 0;
    float VelocityMultiplierUpdateInterval = 0;

    void Copy(const MoveMotionObject* source);

    /// The share of the forward speed that is added to it.
    float VelocityMultiplier() const { return m_VelocityMultiplier; }
    /// Draws it anew between the two variances.
    float UpdateVelocityMultiplier();

private:
    float m_VelocityMultiplier = 0;
};

/// The band of heights that a flying creature keeps to. `Enabled` switches the vertical speed on.
class MoveAltitudeObject : public VornDataObject {
public:
    static void Describe(platform::Type<MoveAltitudeObject>& type);

    MoveAltitudeObject() = default;
    explicit MoveAltitudeObject(const MoveAltitudeObject* source) { Copy(source); }

    bool UseAltitudeAboveGround = false;
    bool UseTargetLevel = false;  ///< The altitude counts from the target's height.
    float Min = 0;
    float Max = 0;
    float Maximum = 1000;
    Lazy<platform::Curve> VerticalSpeed;  ///< Shared with copies.

    using VornDataObject::Copy;
    void Copy(const MoveAltitudeObject* source);

    /// Draws the desired altitude within the band.
    void Init();
    float DesiredAltitude() const { return m_DesiredAltitude; }

private:
    float m_DesiredAltitude = 0;
};

/// A point to pass on the way to the target.
class MoveDetourObject : public VornObject {
public:
    static void Describe(platform::Type<MoveDetourObject>& type);

    MoveDetourObject() = default;
    explicit MoveDetourObject(const MoveDetourObject* source) { Copy(source); }

    Vec3 Position;  ///< Zero counts as reached.

    void Copy(const MoveDetourObject* source);
};

/// A circle round the target that may widen or narrow.
class MoveOrbitObject : public VornObject {
public:
    static void Describe(platform::Type<MoveOrbitObject>& type);

    MoveOrbitObject() = default;
    explicit MoveOrbitObject(const MoveOrbitObject* source) { Copy(source); }

    float Radius = 0;
    float RadiusShift = 0;  ///< Units per second, until `MaxDistance` or `MinDistance`.
    float MaxDistance = 0;
    float MinDistance = 0;

    void Copy(const MoveOrbitObject* source);
};

/// A flight straight away from the target.
class MoveEscapeObject : public VornObject {
public:
    static void Describe(platform::Type<MoveEscapeObject>& type);

    MoveEscapeObject() = default;
    explicit MoveEscapeObject(const MoveEscapeObject* source) { Copy(source); }

    float EscapeDistance = 0;     ///< Beyond the target's selection range.
    float RandomEscapeAngle = 0;  ///< Degrees to either side.

    void Copy(const MoveEscapeObject* source);
};

/// A step to the side of the target.
class MoveAvoidObject : public VornObject {
public:
    static void Describe(platform::Type<MoveAvoidObject>& type);

    MoveAvoidObject() = default;
    explicit MoveAvoidObject(const MoveAvoidObject* source) { Copy(source); }

    float AvoidDistance = 0;

    void Copy(const MoveAvoidObject* source);
};

/// Jumps have no settings of their own.
class MoveJumpObject : public VornDataObject {
public:
    MoveJumpObject() = default;
    explicit MoveJumpObject(const MoveJumpObject* source) : VornDataObject(source) {}
};

}  // namespace Vorn::Creatures::inline Objects
