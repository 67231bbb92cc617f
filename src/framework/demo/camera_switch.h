#pragma once

#include <array>

#include "framework/forward.h"
#include "platform/input/key_code.h"

namespace Vorn::Shared {

/// Chooses one of ten cameras with the number keys, and toggles a map camera.
class VornCameraSwitch : public platform::Component {
public:
    using KeyCode = platform::KeyCode;

    static void Describe(platform::Type<VornCameraSwitch>& type);

    /// Null in a scene without one.
    static VornCameraSwitch* Instance();

    Ref<SceneObject> MapCamera;
    KeyCode MapCameraKey = KeyCode::Digit1;  ///< A camera's key comes first, so the map needs one of its own.
    int DefaultCamera = 0;                   ///< Has no effect.

    // Each has its camera on it or below it. They are collected at the start.
    Ref<SceneObject> Camera1;
    Ref<SceneObject> Camera2;
    Ref<SceneObject> Camera3;
    Ref<SceneObject> Camera4;
    Ref<SceneObject> Camera5;
    Ref<SceneObject> Camera6;
    Ref<SceneObject> Camera7;
    Ref<SceneObject> Camera8;
    Ref<SceneObject> Camera9;
    Ref<SceneObject> Camera0;

    KeyCode CameraKey1 = KeyCode::Digit1;
    KeyCode CameraKey2 = KeyCode::Digit2;
    KeyCode CameraKey3 = KeyCode::Digit3;
    KeyCode CameraKey4 = KeyCode::Digit4;
    KeyCode CameraKey5 = KeyCode::Digit5;
    KeyCode CameraKey6 = KeyCode::Digit6;
    KeyCode CameraKey7 = KeyCode::Digit7;
    KeyCode CameraKey8 = KeyCode::Digit8;
    KeyCode CameraKey9 = KeyCode::Digit9;
    KeyCode CameraKey0 = KeyCode::Digit0;

    /// 0 is `Camera1` and 9 is `Camera0`. All the others are switched off.
    void SwitchCamera(int index);
    void ToggleMap();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    std::array<Ref<SceneObject>, 10> m_CameraObjects;
};

}  // namespace Vorn::Shared
