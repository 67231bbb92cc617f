/*
 * Turns keys into camera changes. The ten camera fields are gathered into an array at the start,
 * and each frame the position of a held key in the matching key list picks the slot to switch on.
 * The map camera is toggled separately.
 */
#include "framework/demo/camera_switch.h"

#include <algorithm>

#include "framework/components/world_singleton.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"

namespace Vorn::Shared {
namespace {

/// Also one that has been switched off.
platform::Camera* SwitchableCameraOf(const SceneObject* object) {
    // Inactive ones must count, since switching off deactivates the object and its camera could
    // not be found again otherwise.
    return object ? object->GetComponentInChildren<platform::Camera>(platform::Inactive::Include) : nullptr;
}

void SwitchWithObject(platform::Camera& camera, SceneObject& object, bool on) {
    camera.SetEnabled(on);
    object.SetActive(on);
}

}  // namespace

void VornCameraSwitch::Describe(platform::Type<VornCameraSwitch>& type) {
    type.Fields(FIELD(MapCamera), FIELD(MapCameraKey), FIELD(DefaultCamera));
    type.Fields(FIELD(Camera1), FIELD(Camera2), FIELD(Camera3), FIELD(Camera4), FIELD(Camera5), FIELD(Camera6),
                FIELD(Camera7), FIELD(Camera8), FIELD(Camera9), FIELD(Camera0));
    type.Fields(FIELD(CameraKey1), FIELD(CameraKey2), FIELD(CameraKey3), FIELD(CameraKey4), FIELD(CameraKey5),
                FIELD(CameraKey6), FIELD(CameraKey7), FIELD(CameraKey8), FIELD(CameraKey9), FIELD(CameraKey0));
    type.Methods(METHOD(SwitchCamera), METHOD(ToggleMap));
}

VornCameraSwitch* VornCameraSwitch::Instance() { return World::VornWorldSingleton::FindInstance<VornCameraSwitch>(); }

void VornCameraSwitch::OnStart() {
    m_CameraObjects = {Camera1, Camera2, Camera3, Camera4, Camera5, Camera6, Camera7, Camera8, Camera9, Camera0};
}

void VornCameraSwitch::OnFrame() {
    // Must keep the order of `m_CameraObjects`, as the position is the slot.
    const std::array keys{CameraKey1, CameraKey2, CameraKey3, CameraKey4, CameraKey5,
                          CameraKey6, CameraKey7, CameraKey8, CameraKey9, CameraKey0};
    // The first held key wins: with the second and fifth down, slot 1 is chosen, again on each
    // frame they stay down.
    if (const auto held = std::ranges::find_if(keys, platform::KeyHeld); held != keys.end()) {
        SwitchCamera(static_cast<int>(held - keys.begin()));
    } else if (platform::KeyWentDown(MapCameraKey)) {
        ToggleMap();
    }
}

void VornCameraSwitch::SwitchCamera(int index) {
    // Visits all slots, so an index outside 0 to 9 switches every camera off. Empty slots are
    // skipped, and an object in two slots ends as the later one says.
    for (int slot = 0; slot < std::ssize(m_CameraObjects); ++slot) {
        SceneObject* object = m_CameraObjects[slot];
        if (platform::Camera* camera = SwitchableCameraOf(object)) {
            SwitchWithObject(*camera, *object, slot == index);
        } else if (object) {
            platform::LogWarning("Sorry! VornCameraSwitch.SwitchCamera can't find Camera on '" + object->Name() + "'");
        }
    }
}

void VornCameraSwitch::ToggleMap() {
    platform::Camera* camera = SwitchableCameraOf(MapCamera);
    if (camera) SwitchWithObject(*camera, *MapCamera, !camera->IsEnabled());
}

}  // namespace Vorn::Shared
