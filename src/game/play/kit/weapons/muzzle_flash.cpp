/*
 * Lights up at a shot and fades out again. Shoot sets full opacity, OnFrame lowers it, and
 * SetOpacity switches the object off once nothing is left.
 */
#include "game/play/kit/weapons/muzzle_flash.h"

#include "game/play/kit/core/time_utility.h"
#include "platform/render/renderers/renderer.h"

void rk_MuzzleFlash::Shoot(float fade_speed) {
    constexpr float kTurnPerShot = 137.5f;  // The golden angle: no two flashes in a row look alike.
    m_FadeSpeed = fade_speed;
    m_ShotFrame = platform::FrameCount();
    GetTransform().Rotate({0, 0, kTurnPerShot});
    SetOpacity(1);
}

void rk_MuzzleFlash::OnFrame() {
    // The frame of the shot is skipped, so it shows at full opacity. At 60 frames a second a speed
    // of 0.3 then gives 0.7, 0.4 and 0.1 before the flash goes off.
    if (platform::FrameCount() != m_ShotFrame) SetOpacity(m_Opacity - m_FadeSpeed * rk_TimeUtility::Delta());
}

void rk_MuzzleFlash::SetOpacity(float opacity) {
    m_Opacity = opacity;
    Object().SetActive(opacity > 0);
    for (auto* renderer : Object().GetComponentsInChildren<platform::Renderer>()) {
        renderer->OwnMaterial().Tint.a = opacity;
    }
}
