/*
 * Switches the scene's fog and sky when the camera dips below the water and puts the earlier ones
 * back when it surfaces. `Init` stores the values to return to, so it has to run before any
 * switch. After that either the height test in `Update` or the trigger calls passed on by
 * `VornWorldCamera` decide, depending on `UseWaterZone`, and both ways end in `SetUnderwater`.
 */
#include "world/environment/underwater.h"

#include "platform/physics/collider.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"

namespace Vorn::World {

void UnderwaterCameraEffect::Describe(platform::Type<UnderwaterCameraEffect>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(UseWaterZone), FIELD(WaterLevel), FIELD(WaterLevelMaximum), FIELD(FogEnabled), FIELD(FogColor),
                FIELD(FogDensity), FIELD(UnderwaterBackgroundColor), FIELD(UnderwaterSkybox));
}

void UnderwaterCameraEffect::Init(VornWorldBehaviour* component) {
    VornOwnerObject::Init(component);
    if (!component) return;

    const platform::Atmosphere& scene = platform::Atmosphere::Current();
    m_DefaultFogEnabled = scene.FogEnabled;
    m_DefaultFogColor = scene.FogColor;
    m_DefaultFogDensity = scene.FogDensity;
    m_DefaultSkybox = scene.Skybox;

    m_Camera = component->Object().GetComponent<platform::Camera>();
    if (!m_Camera) m_Camera = platform::Camera::Main();
    if (m_Camera) m_Camera->BackgroundColor = UnderwaterBackgroundColor;

    // Dropping the old subscription first keeps a repeated `Init` from running `Update` twice a
    // frame, and ends the height test once `UseWaterZone` is set.
    component->OnUpdate.Unsubscribe(*this);
    if (!UseWaterZone) component->OnUpdate.Subscribe(*this, &UnderwaterCameraEffect::Update);
}

void UnderwaterCameraEffect::Update() {
    if (UseWaterZone || !OwnerComponent()) return;
    // Strictly below counts: with a level of 7, a camera at 6.9 is under water and one at 7 is
    // not.
    if (const platform::Camera* camera = MainCamera()) SetUnderwater(camera->GetTransform().Position().y < WaterLevel);
}

void UnderwaterCameraEffect::CheckColliderEnterOrStay(const platform::Collider* collider) {
    if (IsWaterZone(collider)) SetUnderwater(true);
}

void UnderwaterCameraEffect::CheckColliderExit(const platform::Collider* collider) {
    if (IsWaterZone(collider)) SetUnderwater(false);
}

void UnderwaterCameraEffect::SetUnderwater(bool underwater) {
    // Stay triggers and the frame step repeat the same answer over and over; only a change of
    // state writes to the scene.
    if (underwater == m_IsUnderwater) return;
    platform::Atmosphere& scene = platform::Atmosphere::Current();
    scene.FogEnabled = underwater ? FogEnabled : m_DefaultFogEnabled;
    scene.FogColor = underwater ? FogColor : m_DefaultFogColor;
    scene.FogDensity = underwater ? FogDensity : m_DefaultFogDensity;
    scene.Skybox = underwater ? UnderwaterSkybox : m_DefaultSkybox;
    m_IsUnderwater = underwater;
}

platform::Camera* UnderwaterCameraEffect::MainCamera() const {
    if (!m_Camera) m_Camera = OwnerComponent() ? Owner()->GetComponent<platform::Camera>() : platform::Camera::Main();
    return m_Camera;
}

bool UnderwaterCameraEffect::IsWaterZone(const platform::Collider* collider) const {
    return UseWaterZone && collider && collider->Object().Layer() == platform::kWaterLayer;
}

void VornWorldCamera::Describe(platform::Type<VornWorldCamera>& type) {
    type.Extends<VornWorldBehaviour>();
    type.Fields(FIELD(m_UnderwaterEffect));
}

}  // namespace Vorn::World
