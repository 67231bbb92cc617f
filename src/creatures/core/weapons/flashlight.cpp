/*
 * Switches a light by command or by the brightness of the world, and wraps that in an item. Each
 * switch goes through `SetIsActive`, whose result `IsActive` reads back from the light itself, so
 * no separate flag can drift from it. The item sets the light up at its start and updates it each
 * frame.
 */
#include "creatures/core/weapons/flashlight.h"

#include "platform/render/light.h"
#include "platform/scene/describe.h"
#include "world/environment/world_environment.h"

namespace Vorn::Creatures {

void FlashlightObject::Describe(platform::Type<FlashlightObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(m_Light), FIELD(UseActivateByLightIntensity), FIELD(LightIntensityLimit));
}

void FlashlightObject::Init(VornWorldBehaviour* component) {
    VornOwnerObject::Init(component);
    // Only while playing, so that a scene being edited keeps its light as it is.
    if (platform::IsPlaying()) SetIsActive(false);
}

platform::Light* FlashlightObject::Light() const {
    // A failed search is not remembered: it runs again at the next call, so a light added later is
    // still found.
    if (!m_Light && Owner()) m_Light = Owner()->GetComponentInChildren<platform::Light>();
    return m_Light;
}

void FlashlightObject::SetLight(platform::Light* light) { m_Light = light; }

bool FlashlightObject::IsActive() const { return Light() && Light()->IsEnabled(); }

void FlashlightObject::SetIsActive(bool active) {
    if (platform::Light* light = Light()) light->SetEnabled(active && Enabled);
}

void FlashlightObject::Update() {
    if (!Enabled) return SetIsActive(false);
    if (!UseActivateByLightIntensity) return;
    // At the default limit of 0.6, a brightness of 0.6 switches the light on and 0.61 switches it
    // off. Without a world environment it stays as it was.
    if (const auto* world = VornWorldEnvironment::Instance()) SetIsActive(world->LightIntensity <= LightIntensityLimit);
}

void VornCreatureFlashlight::Describe(platform::Type<VornCreatureFlashlight>& type) {
    type.Extends<VornCreatureItem>();
    type.Fields(FIELD(m_Flashlight));
    type.Methods(METHOD(FlashlightOn), METHOD(FlashlightOff), METHOD(FlashlightToggle));
}

void VornCreatureFlashlight::OnRegisterBehaviourEvents() {
    if (!Flashlight().Enabled) return;
    RegisterBehaviourEvent("FlashlightOn");
    RegisterBehaviourEvent("FlashlightOff");
    RegisterBehaviourEvent("FlashlightToggle");
}

void VornCreatureFlashlight::OnStart() {
    VornCreatureItem::OnStart();
    Flashlight().Init(this);
}

void VornCreatureFlashlight::OnFrame() {
    VornCreatureItem::OnFrame();
    Flashlight().Update();
}

}  // namespace Vorn::Creatures
