/*
 * Runs one fixed round of input each frame: cursor and pause first, then movement, actions and
 * camera if the player exists and gameplay input is open. Subclasses supply the device reading
 * behind each step, while look, move and pause are also offered as values that others can ask for.
 */
#include "game/play/kit/player/fp_input.h"

#include "game/play/kit/core/time_utility.h"
#include "game/play/kit/events/player_event_handler.h"
#include "platform/scene/describe.h"

void rk_FPInput::Describe(platform::Type<rk_FPInput>& type) {
    type.Extends<rk_Component>();
    type.Fields(FIELD(MouseLookSensitivity), FIELD(MouseLookMutePitch), FIELD(MouseLookMuteYaw),
                FIELD(MouseLookAcceleration), FIELD(MouseLookAccelerationThreshold), FIELD(MouseLookInvert),
                FIELD(MouseCursorBlocksMouseLook), FIELD(MouseLookSmoothSteps), FIELD(MouseLookSmoothWeight),
                FIELD(MouseCursorZones), FIELD(MouseCursorForced));
    type.Methods(METHOD(OnMessage_InputGetButton), METHOD(OnMessage_InputGetButtonUp),
                 METHOD(OnMessage_InputGetButtonDown));
    type.Properties(PROPERTY(OnValue_InputMoveVector), GETTER(OnValue_InputClimbVector),
                    GETTER(OnValue_InputSmoothLook), GETTER(OnValue_InputRawLook), PROPERTY(OnValue_InputAllowGameplay),
                    PROPERTY(OnValue_Pause));
}

void rk_FPInput::OnFrame() {
    rk_Component::OnFrame();
    // Cursor and pause come before the gate below, so they still respond while the game is paused.
    UpdateCursorLock();
    UpdatePause();
    if (!FPPlayer() || FPPlayer()->Pause.Get() || !m_AllowGameplayInput) return;
    InputInteract();
    InputMove();
    InputRun();
    InputJump();
    InputCrouch();
    InputAttack();
    InputReload();
    InputSetWeapon();
    InputCamera();
}

Vec2 rk_FPInput::OnValue_InputSmoothLook() {
    const Vec2 look = GetMouseLook();
    // Muting applies to this smooth look only; the raw look passes through unchanged.
    return {MouseLookMuteYaw ? 0 : look.x, MouseLookMutePitch ? 0 : look.y};
}

// The pause state lives in rk_TimeUtility, so this component keeps no copy that could disagree
// with it.
bool rk_FPInput::OnValue_Pause() const { return rk_TimeUtility::Paused(); }

void rk_FPInput::SetOnValue_Pause(bool paused) { rk_TimeUtility::SetPaused(paused); }
