/*
 * Two separate ways to shake things. One moves its own object every frame by adding smooth noise
 * to a fixed starting position. The other passes jolts to the local player's camera or starts
 * shakes in the engine's shared shaker, keeping a handle only for the lasting one.
 */
#include "game/play/staging/shakes.h"

#include "game/play/kit/player/fp_camera.h"
#include "platform/math/noise.h"
#include "platform/render/camera_effects.h"
#include "platform/scene/describe.h"

namespace {

constexpr Vec3 kTouchdownJolt{0.25f, 0, 0.25f};
constexpr float kFlightMagnitude = 0.41f;
constexpr float kFlightRoughness = 4.65f;
constexpr float kBlowMagnitude = 4.62f;
constexpr float kBlowRoughness = 10;
constexpr float kHelicopterFade = 1;

platform::CameraShakes& Shaker() { return platform::Engine::State<platform::CameraShakes>(); }

}  // namespace

// Random starting coordinates give each instance its own path through the noise, so the axes do
// not move in step.
Noise::Noise(float speed) : seed{platform::Rng().Value(), platform::Rng().Value()}, speed(speed) {}

float Noise::Step() {
    seed += Vec2::One() * speed * platform::FrameTime();
    // Stretches noise from 0 to 1 over -1 to 1: 0.5 becomes 0, and 0.75 becomes 0.5.
    return 2 * platform::PerlinNoise(seed.x, seed.y) - 1;
}

void CameraShake2::Describe(platform::Type<CameraShake2>& type) {
    type.Fields(FIELD(bigRadius), FIELD(bigSpeed), FIELD(smallRadius), FIELD(smallSpeed));
}

void CameraShake2::OnStart() {
    myTransform = &GetTransform();
    initPos = myTransform->Position();
    // The speeds are copied here, so later changes to them have no effect, while the radii are
    // read every frame.
    noiseBigX.emplace(bigSpeed);
    noiseBigY.emplace(bigSpeed);
    noiseSmallX.emplace(smallSpeed);
    noiseSmallY.emplace(smallSpeed);
}

void CameraShake2::OnFrame() {
    if (!myTransform) return;
    const Vec3 drift{noiseBigX->Step(), noiseBigY->Step(), 0};
    const Vec3 jitter{noiseSmallX->Step(), noiseSmallY->Step(), 0};
    // Measured from the starting place, so offsets never add up. With radii 3 and 0.5 the object
    // stays within 3.5 on each axis.
    myTransform->SetPosition(initPos + drift * bigRadius + jitter * smallRadius);
}

void Helicopter_Shaker::Describe(platform::Type<Helicopter_Shaker>& type) {
    type.Methods(METHOD(ground_shake), METHOD(HeliShake_1), METHOD(HeliShake_2), METHOD(HeliShake_stop));
}

void Helicopter_Shaker::ground_shake() {
    m_Camera = rk_LocalPlayer::Camera();
    if (m_Camera) m_Camera->AddForce2(kTouchdownJolt);
}

void Helicopter_Shaker::HeliShake_1() {
    // Only the latest handle is kept, so stop one flight shake before starting another.
    shake = Shaker().StartLasting(kFlightMagnitude, kFlightRoughness, kHelicopterFade);
}

void Helicopter_Shaker::HeliShake_2() {
    Shaker().StartBrief(kBlowMagnitude, kBlowRoughness, kHelicopterFade, kHelicopterFade);
}

void Helicopter_Shaker::HeliShake_stop() {
    // There is no handle until HeliShake_1 has run.
    if (shake) shake->FadeOut(kHelicopterFade);
}
