#pragma once

#include <memory>
#include <optional>

#include "platform/platform.h"

class rk_FPCamera;

namespace platform {
class CameraShake;
}

/// A smooth wander between -1 and 1.
class Noise {
public:
    explicit Noise(float speed);

    /// Moves on by one frame.
    float Step();

private:
    Vec2 seed;
    float speed;
};

/// Wobbles its object about the place where it started: a slow, wide drift with a quick, small one on top.
class CameraShake2 : public platform::Component {
public:
    static void Describe(platform::Type<CameraShake2>& type);

    float bigRadius = 3;
    float bigSpeed = 0.5f;
    float smallRadius = 0.5f;
    float smallSpeed = 2;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Transform> myTransform;
    Vec3 initPos;
    std::optional<Noise> noiseBigX;
    std::optional<Noise> noiseBigY;
    std::optional<Noise> noiseSmallX;
    std::optional<Noise> noiseSmallY;
};

/// The shakes of a helicopter ride, for its animation to call.
class Helicopter_Shaker : public platform::Component {
public:
    static void Describe(platform::Type<Helicopter_Shaker>& type);

    /// The jolt of touching down.
    void ground_shake();
    /// The hum of the flight, until `HeliShake_stop`.
    void HeliShake_1();
    /// One heavy blow.
    void HeliShake_2();
    void HeliShake_stop();

private:
    Ref<rk_FPCamera> m_Camera;  ///< The one the last touchdown found.
    std::shared_ptr<platform::CameraShake> shake;
};
