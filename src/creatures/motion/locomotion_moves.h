#pragma once

#include "creatures/motion/locomotion_info.h"

namespace Vorn::Creatures::inline Objects {

/// The moves that replace the usual step for a while. Each answers whether it has the creature in hand.
class LocomotionMovesObject : public LocomotionInfoObject {
public:
    using LocomotionInfoObject::LocomotionInfoObject;

    /// One frame of an arc that takes two seconds, and ends early within the stopping distance of its end.
    bool HandleJump(Vec3 end_position, float height);
    /// Climbs or sinks towards the move's desired altitude.
    bool HandleGlidePosition(Vec3& position);
    bool HandleCrossOverPosition(Vec3& /*position*/) {
        return HoldStatus(ActionStatusType::IsVaulting, IsCrossOverRequired());
    }
    bool HandleCrossBelowPosition(Vec3& /*position*/) {
        return HoldStatus(ActionStatusType::IsSliding, IsCrossBelowRequired());
    }

    float HorizontalJumpDistance() const { return (m_JumpEndPos - m_JumpStartPos).WithY(0).Length(); }
    float VerticalJumpDistance() const { return std::abs(m_JumpEndPos.y - m_JumpStartPos.y); }

private:
    /// Sets the status, or clears it if it is the current one. Gives `holds`.
    bool HoldStatus(ActionStatusType status, bool holds);

    float m_JumpTime = 0;  ///< 0 at the take-off, 1 at the landing.
    Vec3 m_JumpStartPos;
    Vec3 m_JumpEndPos;
};

}  // namespace Vorn::Creatures::inline Objects
