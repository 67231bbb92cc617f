#pragma once

#include <memory>
#include <optional>

#include "platform/platform.h"

namespace platform {
class Camera;
class Texture;
}  // namespace platform

class rk_FPCamera;
class rk_FPPlayerEventHandler;
class rk_FPWeapon;
class rk_SimpleCrosshair;

/// Turns the zoom of the weapon it sits on into a scope: no model, a narrow view and a swaying aim.
class SniperScript : public platform::Component {
public:
    static void Describe(platform::Type<SniperScript>& type);

    std::shared_ptr<platform::Texture> BaseCross;
    std::shared_ptr<platform::Texture> SnipeCross;  ///< Not shown.
    Ref<rk_FPPlayerEventHandler> Player;
    Ref<rk_FPWeapon> Gun;
    Ref<rk_SimpleCrosshair> cross;
    Ref<rk_FPCamera> camera;
    Ref<platform::Camera> myCam;
    float BaseFOV = 60;  ///< Taken from the camera at creation, like `BaseShake`.
    float BaseShake = 0;
    float xFOV = 0;  ///< Through the scope.
    float shake = 0.2f;
    Vec3 shakeAmp{10, 2, 0};

protected:
    void OnCreate() override;
    void OnDisable() override { LeaveScope(); }
    void OnOverlay() override;

private:
    void ShowScope();
    void ShowNormalView();
    void LeaveScope();
    void ShowGun(bool shown);

    std::optional<Vec3> m_AmplitudeBeforeScope;  ///< Held while the scope is up.
};
