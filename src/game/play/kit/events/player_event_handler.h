/*
 * Declares the events through which a player's components talk without knowing one another.
 * Activities carry actions that last, attempts carry actions that can fail, messages carry news or
 * questions, and values reach properties that some component keeps. The components bound by name
 * do the work and give the answers. The first-person hub inherits the whole set, so code that
 * knows just the base hub works with it too.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/play/kit/damage/damage_info.h"
#include "game/play/kit/events/event_handler.h"

namespace platform {
class Texture;
}

/// Everything that the parts of a player can say to one another.
class rk_PlayerEventHandler : public rk_StateEventHandler {
public:
    // The string, not the field's name, is what callbacks are matched by, so the two have to
    // change together. This one takes "CanStart_Dead" and "OnStart_Dead", and switches the state
    // "Dead".
    rk_Activity<> Dead{*this, "Dead"};
    rk_Activity<> Run{*this, "Run"};
    rk_Activity<> Jump{*this, "Jump"};
    rk_Activity<> Crouch{*this, "Crouch"};
    rk_Activity<> Zoom{*this, "Zoom"};
    rk_Activity<> Attack{*this, "Attack"};
    rk_Activity<> Reload{*this, "Reload"};
    rk_Activity<> Climb{*this, "Climb"};
    rk_Activity<> Interact{*this, "Interact"};
    rk_Activity<> OutOfControl{*this, "OutOfControl"};
    // TryStart(3) stores 3 before the conditions run, so they can read the wanted weapon from
    // Argument(). If a condition refuses, it reads 0 again, which is also the value for no weapon;
    // Active() tells the two apart.
    rk_Activity<int> SetWeapon{*this, "SetWeapon"};  ///< Weapon indexes start at 1; 0 is no weapon.

    // One component answers an attempt. When it unregisters, an earlier one that it replaced does
    // not come back, and Try() returns true with nobody left, so true does not prove that anything
    // was done.
    rk_Attempt<> Fire{*this, "Fire"};
    rk_Attempt<> SetPrevWeapon{*this, "SetPrevWeapon"};
    rk_Attempt<> SetNextWeapon{*this, "SetNextWeapon"};
    rk_Attempt<> AutoReload{*this, "AutoReload"};
    rk_Attempt<> RefillCurrentWeapon{*this, "RefillCurrentWeapon"};
    rk_Attempt<> DepleteAmmo{*this, "DepleteAmmo"};
    rk_Attempt<> RemoveClip{*this, "RemoveClip"};
    rk_Attempt<std::string> SetWeaponByName{*this, "SetWeaponByName"};
    // The method must be declared with platform::Value; one that takes the record itself has the
    // wrong signature and is not bound.
    rk_Attempt<platform::Value> AddItem{*this, "AddItem"};        ///< Takes an `rk_ItemRecord`.
    rk_Attempt<platform::Value> RemoveItem{*this, "RemoveItem"};  ///< Takes an `rk_ItemRecord`.
    rk_Attempt<platform::Value> AddAmmo{*this, "AddAmmo"};

    rk_Message<> Unwield{*this, "Unwield"};
    rk_Message<> DryFire{*this, "DryFire"};
    rk_Message<> Stop{*this, "Stop"};
    rk_Message<int> Wield{*this, "Wield"};
    rk_Message<Vec3> Move{*this, "Move"};
    rk_Message<Vec3> ForceImpact{*this, "ForceImpact"};
    rk_Message<float> FallImpact{*this, "FallImpact"};
    rk_Message<float> HeadImpact{*this, "HeadImpact"};
    // The second type is the answer, not another parameter. Receivers that answer 3 and then 5
    // give 5, not 8.
    rk_Message<std::string, int> GetItemCount{*this, "GetItemCount"};

    rk_Value<bool> IsFirstPerson{*this, "IsFirstPerson"};
    rk_Value<bool> IsLocal{*this, "IsLocal"};
    rk_Value<bool> IsAI{*this, "IsAI"};
    rk_Value<float> Health{*this, "Health"};
    rk_Value<float> MaxHealth{*this, "MaxHealth"};

    rk_Value<Vec3> Position{*this, "Position"};
    rk_Value<Vec3> Velocity{*this, "Velocity"};
    rk_Value<Vec3> MotorThrottle{*this, "MotorThrottle"};
    rk_Value<Vec3> PositionOnPlatform{*this, "PositionOnPlatform"};
    rk_Value<Ref<Transform>> Platform{*this, "Platform"};
    rk_Value<bool> Grounded{*this, "Grounded"};
    rk_Value<bool> MotorJumpDone{*this, "MotorJumpDone"};
    rk_Value<float> SlopeLimit{*this, "SlopeLimit"};
    rk_Value<float> StepOffset{*this, "StepOffset"};
    // Radius and Height read 0 while no component keeps them, so a reader that divides by one has
    // to check.
    rk_Value<float> Radius{*this, "Radius"};
    rk_Value<float> Height{*this, "Height"};
    rk_Value<float> FallSpeed{*this, "FallSpeed"};

    rk_Value<Vec2> Rotation{*this, "Rotation"};  ///< Pitch and yaw.
    rk_Value<float> BodyYaw{*this, "BodyYaw"};
    rk_Value<Vec3> LookPoint{*this, "LookPoint"};
    rk_Value<Vec3> HeadLookDirection{*this, "HeadLookDirection"};
    rk_Value<Vec3> AimDirection{*this, "AimDirection"};
    rk_Value<Vec2> InputMoveVector{*this, "InputMoveVector"};
    rk_Value<float> InputClimbVector{*this, "InputClimbVector"};
    rk_Value<bool> CanInteract{*this, "CanInteract"};
    rk_Value<Ref<platform::Component>> Interactable{*this, "Interactable"};

    rk_Value<bool> CurrentWeaponWielded{*this, "CurrentWeaponWielded"};
    rk_Value<std::string> CurrentWeaponName{*this, "CurrentWeaponName"};
    rk_Value<std::string> CurrentWeaponClipType{*this, "CurrentWeaponClipType"};
    rk_Value<int> CurrentWeaponID{*this, "CurrentWeaponID"};
    rk_Value<int> CurrentWeaponIndex{*this, "CurrentWeaponIndex"};
    rk_Value<int> CurrentWeaponType{*this, "CurrentWeaponType"};
    rk_Value<int> CurrentWeaponGrip{*this, "CurrentWeaponGrip"};
    rk_Value<int> CurrentWeaponAmmoCount{*this, "CurrentWeaponAmmoCount"};  ///< The rounds that are loaded.
    rk_Value<int> CurrentWeaponMaxAmmoCount{*this, "CurrentWeaponMaxAmmoCount"};
    rk_Value<int> CurrentWeaponClipCount{*this, "CurrentWeaponClipCount"};  ///< The rounds in reserve.
    rk_Value<float> CurrentWeaponReloadDuration{*this, "CurrentWeaponReloadDuration"};
    rk_Value<std::shared_ptr<platform::Texture>> CurrentAmmoIcon{*this, "CurrentAmmoIcon"};
};

/// What the first-person player adds: camera, input and display.
class rk_FPPlayerEventHandler : public rk_PlayerEventHandler {
public:
    // A second TryStart during a run is refused before its vector is stored, so the running one
    // keeps its own.
    rk_Activity<Vec3> CameraEarthQuake{*this, "CameraEarthQuake"};
    rk_Value<Vec3> CameraEarthQuakeForce{*this, "CameraEarthQuakeForce"};
    rk_Value<Vec3> CameraLookDirection{*this, "CameraLookDirection"};
    rk_Message<> CameraToggle3rdPerson{*this, "CameraToggle3rdPerson"};
    rk_Message<float> CameraGroundStomp{*this, "CameraGroundStomp"};
    rk_Message<float> CameraBombShake{*this, "CameraBombShake"};

    rk_Message<std::string, bool> InputGetButton{*this, "InputGetButton"};
    rk_Message<std::string, bool> InputGetButtonUp{*this, "InputGetButtonUp"};
    rk_Message<std::string, bool> InputGetButtonDown{*this, "InputGetButtonDown"};
    rk_Value<Vec2> InputSmoothLook{*this, "InputSmoothLook"};
    rk_Value<Vec2> InputRawLook{*this, "InputRawLook"};
    rk_Value<bool> InputAllowGameplay{*this, "InputAllowGameplay"};
    rk_Value<bool> Pause{*this, "Pause"};

    // A receiver has to take the optional itself and be ready for an empty one.
    rk_Message<std::optional<rk_DamageInfo>> HUDDamageFlash{*this, "HUDDamageFlash"};  ///< Nothing clears it.
    rk_Message<std::string> HUDText{*this, "HUDText"};
    rk_Value<std::shared_ptr<platform::Texture>> Crosshair{*this, "Crosshair"};
};
