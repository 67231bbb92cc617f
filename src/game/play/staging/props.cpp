/*
 * Three small scene props that share nothing: a spinner, a flickering light and a marker placed by
 * a ray. Each does its work in its own frame or physics callback.
 */
#include "game/play/staging/props.h"

#include "platform/physics/queries.h"
#include "platform/render/light.h"
#include "platform/scene/describe.h"

namespace {

constexpr float kTestRayLength = 5;

}  // namespace

void Rotator::Describe(platform::Type<Rotator>& type) { type.Fields(FIELD(rightSpeed), FIELD(upSpeed)); }

void Rotator::OnFrame() {
    GetTransform().Rotate(Vec3::Right() * rightSpeed * platform::FrameTime());
    // Turns about the up axis as the rotation before has left it, so the order of the two matters.
    GetTransform().Rotate(Vec3::Up() * upSpeed * platform::FrameTime());
}

void LightFlicker::Describe(platform::Type<LightFlicker>& type) {
    type.Fields(FIELD(enableFlicker), FIELD(intensity), FIELD(frequency), FIELD(randomFrequency));
}

void LightFlicker::OnStart() {
    light = Object().GetComponent<platform::Light>();
    if (light) origColor = light->Tint;
    timer = frequency;
}

void LightFlicker::OnFrame() {
    if (!light) return;
    if (!enableFlicker) {
        // Puts the colour back, as flickering may have been switched off while the light was
        // dimmed.
        light->Tint = origColor;
        return;
    }
    if (timer <= 0) {
        modValue = platform::Rng().Value() * intensity;
        // Scales the colour from the start, not the present one, so changes do not pile up.
        light->Tint = origColor * modValue;
        timer = frequency;
    }
    timer -= platform::FrameTime();
}

void Raycast_Test::Describe(platform::Type<Raycast_Test>& type) { type.Fields(FIELD(odBall), FIELD(thisCam)); }

void Raycast_Test::OnPhysicsStep() {
    if (!odBall || !thisCam) return;
    // When the ray hits nothing the marker stays at its last place.
    if (const auto hit = platform::Raycast(thisCam->Position(), thisCam->Forward(), kTestRayLength)) {
        odBall->SetPosition(hit->Point);
    }
}
