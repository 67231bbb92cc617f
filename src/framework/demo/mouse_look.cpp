/*
 * Gathers mouse movement into two target rotations, yaw for the character and pitch for the
 * camera, and turns the transforms' local rotations towards them. Init copies the starting
 * rotations into the targets, so it has to run before the first LookRotation. Each LookRotation
 * then updates the targets, limits the pitch, turns both transforms and settles the pointer
 * capture.
 */
#include "framework/demo/mouse_look.h"

#include <cmath>

#include "platform/input/input.h"
#include "platform/scene/describe.h"

namespace Vorn::World::inline Objects {

void VornMouseLook::Describe(platform::Type<VornMouseLook>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(SensitivityX), FIELD(SensitivityY), FIELD(ClampVerticalRotation), FIELD(MinimumX),
                FIELD(MaximumX), FIELD(UseSmoothRotation), FIELD(SmoothRotationSpeed),
                FIELD(SmoothRotationSpeedMaximum), FIELD(LockCursor));
}

void VornMouseLook::Init(const Transform* character, const Transform* camera) {
    if (!character || !camera) return;
    m_CharacterTargetRotation = character->LocalRotation();
    m_CameraTargetRotation = camera->LocalRotation();
}

void VornMouseLook::LookRotation(Transform* character, Transform* camera) {
    if (!character || !camera) return;
    m_CharacterTargetRotation *= Quat::Euler(0, platform::InputAxis("Mouse X") * SensitivityX, 0);
    m_CameraTargetRotation *= Quat::Euler(-platform::InputAxis("Mouse Y") * SensitivityY, 0, 0);
    // Limiting the target itself keeps surplus movement from piling up beyond the limit, so moving
    // back takes effect at once.
    if (ClampVerticalRotation) m_CameraTargetRotation = ClampPitch(m_CameraTargetRotation);

    TurnTowards(*character, m_CharacterTargetRotation);
    TurnTowards(*camera, m_CameraTargetRotation);
    UpdateCursorLock();
}

void VornMouseLook::UpdateCursorLock() {
    if (!LockCursor) return;
    if (platform::KeyWentUp(platform::KeyCode::Escape)) {
        m_CursorIsLocked = false;
    } else if (platform::KeyWentUp(platform::KeyCode::MouseLeft)) {
        m_CursorIsLocked = true;
    }
    platform::GetInput().SetPointerCaptured(m_CursorIsLocked);
}

void VornMouseLook::SetCursorLock(bool lock) {
    LockCursor = lock;
    // UpdateCursorLock returns early once LockCursor is off, so the pointer has to be released
    // here.
    if (!lock) platform::GetInput().SetPointerCaptured(false);
}

Quat VornMouseLook::ClampPitch(const Quat& rotation) const {
    // For a pure pitch, x / w is the tangent of half the angle. A pitch of 120 gives 1.73, is cut
    // to 90, and comes back as tan(45) = 1 beside a w of 1 before normalizing.
    const float pitch = 2 * std::atan(rotation.x / rotation.w) * platform::kRadToDeg;
    const float half_pitch = platform::Clamp(pitch, MinimumX, MaximumX) / 2 * platform::kDegToRad;
    return Quat(std::tan(half_pitch), rotation.y / rotation.w, rotation.z / rotation.w, 1).Normalized();
}

void VornMouseLook::TurnTowards(Transform& transform, const Quat& target) const {
    // At a speed of 5, a frame of 0.02 seconds covers a tenth of the remaining turn.
    const float share = SmoothRotationSpeed * platform::FrameTime();
    transform.SetLocalRotation(UseSmoothRotation ? Slerp(transform.LocalRotation(), target, share) : target);
}

}  // namespace Vorn::World::inline Objects
