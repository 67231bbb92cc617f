#pragma once

#include "platform/platform.h"

class rk_FPCamera;
class rk_FPInput;
class rk_FPPlayerEventHandler;

/// A trigger that takes the controls for a moment, to walk the player to one spot and turn the view to another.
class LookAtNWalk : public platform::Component {
public:
    static void Describe(platform::Type<LookAtNWalk>& type);

    Ref<Transform> lookAt;
    Ref<Transform> walkAt;
    float duration = 0.5f;  ///< Seconds.
    bool canDo = true;      ///< False during the walk.

    void OnTriggerEnter(platform::Collider& other) override;

private:
    platform::Routine Walk();
    bool HasAllItNeeds() const { return lookAt && walkAt && m_Player && m_Camera && m_Input; }
    void TakeControls();
    void ReturnControls();

    Ref<rk_FPPlayerEventHandler> m_Player;
    Ref<rk_FPCamera> m_Camera;
    Ref<rk_FPInput> m_Input;
    Vec2 m_LookSensitivity;
};
