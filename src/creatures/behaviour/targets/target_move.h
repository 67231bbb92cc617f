#pragma once

#include <string>

#include "creatures/enum_types.h"
#include "framework/objects/settings_objects.h"

namespace Vorn::Creatures::inline EnumTypes {

enum class TargetMovePositionType { LastKnownPosition, Offset, Range, OtherTarget };

}  // namespace Vorn::Creatures::inline EnumTypes

namespace Vorn::Creatures::inline Objects {

/// An offset together with the angle that it has while its length is 0.
struct ComplexOffsetValue {
    Vec3 Offset;
    float Angle = 0;
};

/// Where around its target a creature goes. Unless `Enabled`, that is the target's own position. Angles are degrees
/// from the target's forward to its right; the `Maximum` fields only bound an inspector.
class TargetMoveObject : public VornDataObject {
public:
    static void Describe(platform::Type<TargetMoveObject>& type);

    TargetMoveObject() = default;
    explicit TargetMoveObject(const TargetMoveObject* source) { Copy(source); }

    TargetMovePositionType MovePositionType = TargetMovePositionType::Offset;
    Vec3 Offset;                 ///< In the target's frame, whatever its scale.
    Vec3 LastKnownPosition;      ///< Where the target was last sensed; zero until then.
    std::string MoveTargetName;  ///< For `OtherTarget`.
    float FixedRange = 0;        ///< For `Range`: from the target towards the creature.
    float FixedRangeMaximum = 100;
    bool UseCheckPosition = false;  ///< Keeps the stopping distance from obstacles.

    float RandomRange = 0;  ///< Radius around the offset point.
    float RandomRangeMaximum = 250;
    bool UseRandomRect = false;
    Vec3 RandomRangeRect;

    float StoppingDistance = 2;
    float StoppingDistanceMaximum = 10;
    bool StoppingDistanceZoneRestricted = false;  ///< Has no effect.
    bool IgnoreLevelDifference = true;

    float SmoothingSpeed = 0;  ///< Units a second at which the move position glides; at 0 it jumps.
    float SmoothingSpeedMaximum = 10;
    bool UseCreatureSpeed = false;  ///< Adds the creature's speed to that.

    // When the random part of the offset is drawn anew.
    bool UseUpdateOffsetOnActivateTarget = false;
    bool UseUpdateOffsetOnMovePositionReached = false;
    bool UseUpdateOffsetOnRandomizedTimer = false;
    float OffsetUpdateTimeMin = 5;  ///< Seconds.
    float OffsetUpdateTimeMax = 15;

    bool UseDynamicOffsetAngle = false;
    bool UseRandomOffsetAngle = false;  ///< Swings to random goals, not from bound to bound.
    float MinOffsetAngle = 0;           ///< Above the maximum, the offset circles without end.
    float MaxOffsetAngle = 360;
    float DynamicOffsetAngleUpdateSpeed = 0.05f;  ///< Per frame.

    bool UseDynamicOffsetDistance = false;
    bool UseRandomOffsetDistance = false;
    float MinOffsetDistance = 5;  ///< Becomes 0 when it equals the maximum.
    float MaxOffsetDistance = 15;
    float OffsetDistanceMaximum = 100;
    float DynamicOffsetDistanceUpdateSpeed = 0.05f;  ///< Per frame.

    using VornDataObject::Copy;
    /// Leaves `UseCreatureSpeed`, the stopping and smoothing bounds, the timer and the swings.
    void Copy(const TargetMoveObject* source);

    platform::LayerMask OverlapPreventionLayerMask() const;

    // The offset in polar form. Each `Update` keeps both forms in step and answers whether it changed anything.
    float OffsetAngle() const { return m_OffsetAngle; }
    void SetOffsetAngle(float angle) { UpdateOffset(angle, m_OffsetDistance); }
    float OffsetDistance() const { return m_OffsetDistance; }
    ComplexOffsetValue ComplexOffset() const { return {Offset, m_OffsetAngle}; }
    bool UpdateOffset(float angle, float distance);
    bool UpdateOffset(const ComplexOffsetValue& complex);
    bool UpdateOffset(const Vec3& offset);
    bool UpdateRandomRange(float range);
    bool UpdateRandomRange(const Vec3& rect);

    /// `Offset` with the random part last drawn.
    Vec3 RandomizedOffset() const;
    Vec3 UpdateRandomOffset();
    /// Once a frame. True when it drew a new random part, as it does the first time.
    bool UpdateOffsetOnRandomizedTimer();
    /// Once a frame.
    void UpdateDynamicOffset();
    /// This frame's step from `current` towards `target`. `speed` is the creature's, and `reached` says that it has
    /// caught up with `current`.
    Vec3 SmoothPosition(const Vec3& current, const Vec3& target, float speed, bool reached) const;

private:
    void TakeOffset(const Vec3& offset, float angle);
    float SwingDistance(float distance);
    float SwingAngle(float angle);

    mutable platform::LayerMask m_OverlapPreventionLayerMask = 0;
    float m_OffsetAngle = 0;
    float m_OffsetDistance = 0;
    Vec3 m_RandomizedOffset;
    float m_OffsetTime = 0;
    float m_OffsetTimer = 0;

    // The goal of each swing, and the signed step that it took last.
    float m_DynamicOffsetAngle = 0;
    float m_DynamicOffsetAngleUpdateSpeed = 0;
    float m_DynamicOffsetDistance = 0;
    float m_DynamicOffsetDistanceUpdateSpeed = 0;
};

}  // namespace Vorn::Creatures::inline Objects
