#pragma once

#include <string>

#include "game/play/kit/core/component.h"

/// Turns a device's input into the player's activities, attempts and values, once a frame. A subclass reads the device.
class rk_FPInput : public rk_Component {
public:
    static void Describe(platform::Type<rk_FPInput>& type);

    Vec2 MouseLookSensitivity{5, 5};  ///< Degrees for each unit of the horizontal and the vertical axis.
    bool MouseLookMutePitch = false;
    bool MouseLookMuteYaw = false;
    bool MouseLookAcceleration = false;
    float MouseLookAccelerationThreshold = 0.4f;
    bool MouseLookInvert = false;
    bool MouseCursorBlocksMouseLook = true;
    bool MouseCursorForced = false;  ///< The cursor is never locked.

    // For a subclass that smooths the look or frees the cursor over parts of the screen. The touch input does neither.
    int MouseLookSmoothSteps = 10;
    float MouseLookSmoothWeight = 0.5f;
    std::vector<platform::Vec4> MouseCursorZones;  ///< Left, top, width and height, as shares of the screen.

protected:
    void OnFrame() override;

private:
    virtual void UpdateCursorLock() = 0;
    virtual void UpdatePause() {}

    // These run only when the player has a hub.
    virtual void InputInteract() = 0;
    virtual void InputMove() = 0;
    virtual void InputRun() = 0;
    virtual void InputJump() = 0;
    virtual void InputCrouch() = 0;
    virtual void InputCamera() = 0;
    virtual void InputAttack() = 0;
    virtual void InputReload() = 0;
    virtual void InputSetWeapon() = 0;

    /// This frame's change of yaw and pitch, in degrees.
    virtual Vec2 GetMouseLook() = 0;
    virtual Vec2 GetMouseLookRaw() = 0;

    virtual float OnValue_InputClimbVector() const = 0;
    virtual bool OnMessage_InputGetButton(const std::string& button) = 0;
    virtual bool OnMessage_InputGetButtonUp(const std::string& button) = 0;
    virtual bool OnMessage_InputGetButtonDown(const std::string& button) = 0;

    Vec2 OnValue_InputMoveVector() const { return m_MoveVector; }
    void SetOnValue_InputMoveVector(Vec2 move) { m_MoveVector = move; }
    Vec2 OnValue_InputSmoothLook();
    Vec2 OnValue_InputRawLook() { return GetMouseLookRaw(); }
    bool OnValue_InputAllowGameplay() const { return m_AllowGameplayInput; }
    void SetOnValue_InputAllowGameplay(bool allowed) { m_AllowGameplayInput = allowed; }
    bool OnValue_Pause() const;
    void SetOnValue_Pause(bool paused);

    Vec2 m_MoveVector;
    bool m_AllowGameplayInput = true;
};
