#include "world/effects/fire.h"

#include "platform/math/noise.h"
#include "platform/render/light.h"
#include "platform/scene/describe.h"

namespace Vorn::World::inline Objects {

namespace {

constexpr float kFlickerNoiseWidth = 150;

}  // namespace

void FireObject::Describe(platform::Type<FireObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(IntensityMin), FIELD(IntensityMax), FIELD(FireLight));
}

void FireObject::Init(VornWorldBehaviour* component) {
    VornOwnerObject::Init(component);
    if (!FireLight && Owner()) FireLight = Owner()->GetComponentInChildren<platform::Light>();
}

void FireObject::Copy(const FireObject* source) {
    if (!source || source == this) return;
    VornInfoDataObject::Copy(source);
    IntensityMin = source->IntensityMin;
    IntensityMax = source->IntensityMax;
    FireLight = source->FireLight;
}

bool FireObject::IsActive() const { return FireLight && Enabled && FireLight->IsEnabled(); }

void FireObject::SetIsActive(bool active) {
    if (FireLight && Enabled) FireLight->SetEnabled(active);
}

void FireObject::Update() {
    if (!FireLight || !Enabled) return;
    // A new place in the noise every frame makes the light jump rather than drift.
    const float flicker = platform::PerlinNoise(platform::Rng().Range(0.0f, kFlickerNoiseWidth), platform::GameTime());
    FireLight->Intensity = platform::Lerp(IntensityMin, IntensityMax, flicker);
}

}  // namespace Vorn::World::inline Objects
