#pragma once

#include "game/play/kit/player/fp_input.h"

class CrossHair;

/// Drives the player from the named axes and buttons of the touch controls, and shows the controls that make sense.
class VeskTouchInput : public rk_FPInput {
public:
    /// With `force` the controls change at once; otherwise before this frame is drawn.
    void SyncControlVisibility(bool force);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void UpdateCursorLock() override;
    void InputInteract() override;
    void InputMove() override;
    void InputRun() override;
    void InputJump() override;
    void InputCrouch() override;
    void InputCamera() override;
    void InputAttack() override;
    void InputReload() override;
    void InputSetWeapon() override;
    Vec2 GetMouseLook() override;
    Vec2 GetMouseLookRaw() override;
    float OnValue_InputClimbVector() const override;
    bool OnMessage_InputGetButton(const std::string& button) override;
    bool OnMessage_InputGetButtonUp(const std::string& button) override;
    bool OnMessage_InputGetButtonDown(const std::string& button) override;

    int m_LastMouseLookFrame = -1;
    Vec2 m_CurrentMouseLook;
    rk_Cached<CrossHair> m_CrossHair;
};
