/*
 * Turns named touch controls into player activities by overriding the input steps of rk_FPInput.
 * Each frame first works out which controls to show from the player's state, then lets the base
 * class run its own frame. Held buttons keep an activity going, while presses trigger single
 * actions. The look input is computed once a frame and kept, so repeated calls agree.
 */
#include "game/play/touch_input.h"

#include "game/meta/profile.h"
#include "game/play/cross_hair.h"
#include "game/play/kit/core/time_utility.h"
#include "game/play/kit/events/player_event_handler.h"
#include "platform/input/controls.h"
#include "platform/input/touch_layout.h"
#include "platform/services/storage/checked_settings.h"

using platform::GetControls;

namespace {

constexpr std::string_view kWeaponWithScopePicture = "7AGU";

// Both are attempts, so a start that is refused is tried again on the next call while the button
// is still held.
void KeepActiveWhile(bool wanted, rk_Activity<>& activity) { wanted ? activity.TryStart() : activity.TryStop(); }

void ShowScopePicture(bool shown) {
    // The picture is found by name on each call, and a scene without the menu or the picture is
    // left alone.
    const SceneObject* menu = platform::FindObject("GameMenu");
    if (SceneObject* picture = menu ? menu->FindChild("Canvas/sniper_zoomimage") : nullptr) picture->SetActive(shown);
}

}  // namespace

void VeskTouchInput::OnStart() {
    MouseCursorBlocksMouseLook = false;
    SyncControlVisibility(true);
    // Replaces the sensitivity with the saved one, the same for both axes. A change to the setting
    // after this is not picked up here.
    MouseLookSensitivity = Vec2::One() * platform::CheckedStore().GetFloat(profile::kLookSensitivity);
}

void VeskTouchInput::OnFrame() {
    SyncControlVisibility(false);
    rk_FPInput::OnFrame();
}

void VeskTouchInput::SyncControlVisibility(bool force) {
    platform::TouchLayout* layout = GetControls().Layout();
    // Without a layout or a player the switches stay as they were.
    if (!layout || !FPPlayer()) return;
    const rk_FPPlayerEventHandler& player = *FPPlayer();
    const bool is_climbing = player.Climb.Active();
    // Index 0 means no weapon in hand, the same slot that "ClearWeapon" selects.
    const bool is_armed = player.CurrentWeaponIndex.Get() > 0;
    // A weapon whose greatest ammo count is 0 can attack, but has nothing to reload and gets no
    // zoom.
    const bool can_use_gun = !is_climbing && is_armed && player.CurrentWeaponMaxAmmoCount.Get() > 0;

    layout->SetSwitch("Gameplay", player.InputAllowGameplay.Get() && !player.Pause.Get());
    layout->SetSwitch("Zoom", can_use_gun);
    layout->SetSwitch("Reload", can_use_gun);
    layout->SetSwitch("Run", !is_climbing);
    layout->SetSwitch("Attack", is_armed);
    layout->SetSwitch("Interact", true);
    layout->SetSwitch("WeaponSelect", true);
    if (force) layout->ApplySwitches();
}

void VeskTouchInput::UpdateCursorLock() {
    if (platform::TouchLayout* layout = GetControls().Layout()) layout->LocksCursor = !MouseCursorForced;
}

// WentDown holds just for the press, so a later call asks the activity to stop even if the button
// is still held.
void VeskTouchInput::InputInteract() { KeepActiveWhile(GetControls().WentDown("Interact"), Player()->Interact); }

void VeskTouchInput::InputMove() {
    Player()->InputMoveVector.Set({GetControls().Axis("Horizontal"), GetControls().Axis("Vertical")});
}

void VeskTouchInput::InputRun() { KeepActiveWhile(GetControls().IsHeld("Run"), Player()->Run); }

void VeskTouchInput::InputJump() {
    // Letting go ends the jump with Stop, not with TryStop as for the other held buttons.
    if (!GetControls().IsHeld("Jump")) return Player()->Jump.Stop();
    Player()->Jump.TryStart();
}

void VeskTouchInput::InputCrouch() { KeepActiveWhile(GetControls().IsHeld("Crouch"), Player()->Crouch); }

void VeskTouchInput::InputAttack() { KeepActiveWhile(GetControls().IsHeld("Attack"), Player()->Attack); }

void VeskTouchInput::InputReload() {
    if (GetControls().WentDown("Reload")) Player()->Reload.TryStart();
}

void VeskTouchInput::InputSetWeapon() {
    if (GetControls().WentDown("SetPrevWeapon")) Player()->SetPrevWeapon.Try();
    if (GetControls().WentDown("SetNextWeapon")) Player()->SetNextWeapon.Try();
    if (GetControls().WentDown("ClearWeapon")) Player()->SetWeapon.TryStart(0);
}

void VeskTouchInput::InputCamera() {
    const bool zooms = GetControls().IsHeld("Zoom");
    KeepActiveWhile(zooms, Player()->Zoom);
    if (CrossHair* cross_hair = m_CrossHair.On(Object())) cross_hair->showCrosshair = !zooms;
    // The picture is shown for one weapon only, but hidden for whichever is in hand, so changing
    // weapons while zoomed cannot leave it on the screen.
    if (!zooms || Player()->CurrentWeaponName.Get() == kWeaponWithScopePicture) ShowScopePicture(zooms);
}

Vec2 VeskTouchInput::GetMouseLook() {
    if (MouseCursorBlocksMouseLook) return {};
    // Later calls in the same frame get the same result, without reading the axes again.
    if (m_LastMouseLookFrame == platform::FrameCount()) return m_CurrentMouseLook;
    m_LastMouseLookFrame = platform::FrameCount();

    // Follows the time scale, so a scale of 0 stops the view from turning.
    const Vec2 look = GetMouseLookRaw() * platform::TimeScale();
    // No time may have passed, and dividing by it would spoil the result.
    const float speed = rk_TimeUtility::Delta() > 0 ? look.Length() / rk_TimeUtility::Delta() : 0;
    // Above the threshold the speed itself is added to the sensitivity; at or below it nothing is.
    const float acceleration = MouseLookAcceleration && speed > MouseLookAccelerationThreshold ? speed : 0;
    // With a sensitivity of 5 and no acceleration, a look of (2, 1) gives (10, -5), or (10, 5)
    // when inverted. An acceleration of 3 makes the first (16, -8).
    m_CurrentMouseLook = {look.x * (acceleration + MouseLookSensitivity.x),
                          (MouseLookInvert ? look.y : -look.y) * (acceleration + MouseLookSensitivity.y)};
    return m_CurrentMouseLook;
}

Vec2 VeskTouchInput::GetMouseLookRaw() {
    if (MouseCursorBlocksMouseLook) return {};
    return {GetControls().Axis("Mouse X"), GetControls().Axis("Mouse Y")};
}

// Climbing reads the same axis as walking forwards and back.
float VeskTouchInput::OnValue_InputClimbVector() const { return GetControls().Axis("Vertical"); }

bool VeskTouchInput::OnMessage_InputGetButton(const std::string& button) { return GetControls().IsHeld(button); }

bool VeskTouchInput::OnMessage_InputGetButtonUp(const std::string& button) { return GetControls().WentUp(button); }

bool VeskTouchInput::OnMessage_InputGetButtonDown(const std::string& button) { return GetControls().WentDown(button); }
