/*
 * Runs a jump or a glide one frame at a time. HandleJump moves the owner's transform itself, while
 * HandleGlidePosition only alters the height of the position it is given. Both settle the shared
 * action status through HoldStatus, and HandleJump reads it back to tell a take-off from a jump
 * under way.
 */
#include "creatures/motion/locomotion_moves.h"

#include "creatures/behaviour/targets/target.h"

namespace Vorn::Creatures::inline Objects {

bool LocomotionMovesObject::HandleJump(Vec3 end_position, float height) {
    constexpr float kJumpsPerSecond = 0.5f;
    Transform* transform = OwnerTransform();
    if (!transform) return HoldStatus(ActionStatusType::IsJumping, false);

    // Start and end are fixed at take-off, so another end position given in mid-jump has no
    // effect.
    if (!IsJumping()) {
        m_JumpStartPos = transform->Position();
        m_JumpEndPos = end_position + Vec3::Up() * BaseOffset();
        m_JumpTime = 0;
    }
    if (m_JumpTime >= 1) {
        transform->SetPosition(m_JumpEndPos);
        return HoldStatus(ActionStatusType::IsJumping, false);
    }

    const float t = m_JumpTime;
    // The factor 4 * (t - t * t) is 0 at both ends and 1 at t = 0.5. With a height of 2, t = 0.25
    // lies 1.5 above the straight line.
    transform->SetPosition(Lerp(m_JumpStartPos, m_JumpEndPos, t) + Vec3::Up() * (height * 4 * (t - t * t)));
    m_JumpTime += platform::FrameTime() * kJumpsPerSecond;
    m_ActionStatus = ActionStatusType::IsJumping;
    return HoldStatus(ActionStatusType::IsJumping,
                      Distance(transform->Position(), m_JumpEndPos) >= DesiredStoppingDistance());
}

bool LocomotionMovesObject::HandleGlidePosition(Vec3& position) {
    constexpr float kGlideSmoothing = 0.1f;
    const MoveAltitudeObject& band = CurrentMove().Altitude();
    if (!HoldStatus(ActionStatusType::IsGliding, band.Enabled)) return false;

    const float altitude = band.UseAltitudeAboveGround && !band.UseTargetLevel ? m_Altitude : m_AbsoluteAltitude;
    const bool follows_target = band.UseTargetLevel && CurrentTarget() && CurrentTarget()->IsValidAndReady();
    const float level = (follows_target ? CurrentTarget()->TargetTransformPosition().y : 0) + band.DesiredAltitude();
    if (altitude != level) {
        const float climb = CurrentMove().Motion().Velocity.y * platform::FrameTime();
        // Covers a tenth of the gap per frame: from rest towards a climb of 0.1, the speed becomes
        // 0.01, then 0.019.
        m_VerticalSpeed = platform::Lerp(m_VerticalSpeed, altitude < level ? climb : -climb, kGlideSmoothing);
    }

    position.y = std::max(position.y + m_VerticalSpeed, m_GroundLevel);
    m_IsGrounded = IsNearGround();
    return true;
}

// A handler that does not apply clears only its own status, so it cannot wipe one that another has
// set.
bool LocomotionMovesObject::HoldStatus(ActionStatusType status, bool holds) {
    if (holds) {
        m_ActionStatus = status;
    } else if (m_ActionStatus == status) {
        m_ActionStatus = ActionStatusType::IsUndefined;
    }
    return holds;
}

}  // namespace Vorn::Creatures::inline Objects
