/*
 * Chooses on each overlay pass between the scope and the normal view, from the player's zoom and
 * the gun's reload states. Entering the scope saves the camera's shake amplitude, and that saved
 * value also marks the scope as up until LeaveScope restores it.
 */
#include "game/play/sniper_script.h"

#include "game/play/kit/events/player_event_handler.h"
#include "game/play/kit/player/fp_camera.h"
#include "game/play/kit/player/simple_crosshair.h"
#include "game/play/kit/weapons/weapon.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/scene/describe.h"

void SniperScript::Describe(platform::Type<SniperScript>& type) {
    type.Fields(FIELD(BaseCross), FIELD(SnipeCross), FIELD(BaseFOV), FIELD(xFOV), FIELD(shake), FIELD(shakeAmp));
}

void SniperScript::OnCreate() {
    Player = platform::FindComponent<rk_FPPlayerEventHandler>();
    cross = platform::FindComponent<rk_SimpleCrosshair>();
    Gun = Object().GetComponent<rk_FPWeapon>();
    camera = platform::FindComponent<rk_FPCamera>();
    if (!camera) return;
    myCam = camera->Camera();
    // Replaces the value from the scene whenever a camera is found.
    BaseFOV = camera->RenderingFieldOfView;
    BaseShake = camera->ShakeSpeed;
}

void SniperScript::OnOverlay() {
    // A reload brings the normal view back even while the zoom is still active.
    const bool is_reloading = Gun && (Gun->StateEnabled("Reload") || Gun->StateEnabled("Reload2"));
    Player && Player->Zoom.Active() && !is_reloading ? ShowScope() : ShowNormalView();
}

void SniperScript::ShowScope() {
    ShowGun(false);
    if (!camera) return;
    // Saved on the first pass only; later passes would save the scope's own amplitude.
    if (!m_AmplitudeBeforeScope) m_AmplitudeBeforeScope = camera->ShakeAmplitude;
    camera->RenderingFieldOfView = xFOV;
    if (myCam) myCam->FieldOfView = xFOV;
    if (Player->Crouch.Active()) return;
    camera->ShakeSpeed = shake;
    camera->ShakeAmplitude = shakeAmp;
}

void SniperScript::ShowNormalView() {
    LeaveScope();
    if (cross) cross->SetOnValue_Crosshair(BaseCross);
    if (camera) camera->RenderingFieldOfView = BaseFOV;
}

void SniperScript::LeaveScope() {
    ShowGun(true);
    // Without a saved amplitude the scope was not up, and the camera is left alone.
    if (!camera || !m_AmplitudeBeforeScope) return;
    camera->ShakeSpeed = BaseShake;
    // Reading the value also clears it, so the camera is restored once for each use of the scope.
    camera->ShakeAmplitude = *std::exchange(m_AmplitudeBeforeScope, std::nullopt);
    camera->RenderingFieldOfView = BaseFOV;
    camera->Zoom();
}

// Without the gun's own sights, the crosshair has to stay.
void SniperScript::ShowGun(bool shown) {
    // A scale of zero hides the model while its object stays active.
    if (Gun && Gun->WeaponModel) Gun->WeaponModel->GetTransform().SetLocalScale(shown ? Vec3::One() : Vec3::Zero());
    if (cross) cross->HideOnFirstPersonZoom = shown;
}
