#pragma once

#include "framework/objects/settings_objects.h"

namespace Vorn::World::inline Objects {

/// Turns a character and pitches its camera with the mouse.
class VornMouseLook : public VornDataObject {
public:
    static void Describe(platform::Type<VornMouseLook>& type);

    float SensitivityX = 2;
    float SensitivityY = 2;
    bool ClampVerticalRotation = true;
    float MinimumX = -90;  ///< Degrees of pitch.
    float MaximumX = 90;
    bool UseSmoothRotation = true;
    float SmoothRotationSpeed = 5;
    float SmoothRotationSpeedMaximum = 25;
    bool LockCursor = true;

    // Both do nothing unless they are given both transforms.
    void Init(const Transform* character, const Transform* camera);
    /// Once a frame.
    void LookRotation(Transform* character, Transform* camera);

    /// Escape frees the cursor, and a click takes it again.
    void UpdateCursorLock();
    void SetCursorLock(bool lock);

private:
    Quat ClampPitch(const Quat& rotation) const;
    void TurnTowards(Transform& transform, const Quat& target) const;

    Quat m_CharacterTargetRotation;
    Quat m_CameraTargetRotation;
    bool m_CursorIsLocked = true;
};

}  // namespace Vorn::World::inline Objects
