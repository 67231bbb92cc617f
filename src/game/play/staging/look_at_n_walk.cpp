/*
 * Runs a short scripted walk when something carrying the player's components enters the trigger.
 * The routine takes the controls, moves player and view together once a frame, and gives the
 * controls back however the loop ends.
 */
#include "game/play/staging/look_at_n_walk.h"

#include <utility>

#include "game/play/kit/events/player_event_handler.h"
#include "game/play/kit/player/fp_camera.h"
#include "game/play/kit/player/fp_input.h"
#include "platform/physics/collider.h"
#include "platform/scene/describe.h"

void LookAtNWalk::Describe(platform::Type<LookAtNWalk>& type) {
    type.Fields(FIELD(lookAt), FIELD(walkAt), FIELD(duration), FIELD(canDo));
}

void LookAtNWalk::OnTriggerEnter(platform::Collider& other) {
    // A second entry during a walk would replace the references in use and save the zeroed
    // sensitivity as the player's own.
    if (!canDo) return;
    m_Player = other.Object().GetComponent<rk_FPPlayerEventHandler>();
    m_Camera = other.Object().GetComponentInChildren<rk_FPCamera>();
    m_Input = other.Object().GetComponentInChildren<rk_FPInput>();
    if (HasAllItNeeds()) StartRoutine(Walk());
}

platform::Routine LookAtNWalk::Walk() {
    TakeControls();
    const Vec3 start = m_Player->Position.Get();
    // The player keeps the starting height, whatever the height of the target.
    const Vec3 end = walkAt->Position().WithY(start.y);
    const Quat first_view = m_Camera->GetTransform().Rotation();

    for (float t = 0; t < 1;) {
        co_await platform::EndOfFrame();
        // Any of the objects may have gone during the wait. Breaking out, rather than returning,
        // still reaches ReturnControls.
        if (!HasAllItNeeds()) break;
        // At a duration of 0.5, a frame of 0.1 seconds adds 0.2. A duration of zero or less
        // finishes in one step and avoids the division.
        t = duration > 0 ? t + platform::FrameTime() / duration : 1;
        m_Player->Position.Set(Lerp(start, end, t));
        // Worked out anew each frame, because the camera's position may change as the player
        // walks.
        const Quat last_view = Quat::LookRotation(lookAt->Position() - m_Camera->GetTransform().Position());
        const Vec3 angles = Slerp(first_view, last_view, t).EulerAngles();
        m_Camera->SetAngle({angles.x, angles.y});
    }
    ReturnControls();
}

void LookAtNWalk::TakeControls() {
    canDo = false;
    m_Player->Register(this);
    m_Camera->SetRotation(m_Camera->Angle());
    m_Player->Jump.Stop();
    m_Player->Run.Stop();
    m_Player->InputAllowGameplay.Set(false);
    m_Player->Stop.Send();
    m_LookSensitivity = std::exchange(m_Input->MouseLookSensitivity, {});
}

void LookAtNWalk::ReturnControls() {
    // Comes before the check, so the trigger works again even if the player has gone.
    canDo = true;
    if (!m_Player || !m_Camera || !m_Input) return;
    m_Player->InputAllowGameplay.Set(true);
    m_Camera->SetState("Freeze", false);
    m_Player->Unregister(this);
    m_Input->MouseLookSensitivity = m_LookSensitivity;
}
