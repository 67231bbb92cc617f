#pragma once

#include "platform/platform.h"

namespace platform {
class Light;
}

/// Spins its object, in degrees a second about its own axes.
class Rotator : public platform::Component {
public:
    static void Describe(platform::Type<Rotator>& type);

    float rightSpeed = 10;
    float upSpeed = 10;

private:
    void OnFrame() override;
};

/// Dims the light beside it by chance.
class LightFlicker : public platform::Component {
public:
    static void Describe(platform::Type<LightFlicker>& type);

    bool enableFlicker = true;
    float intensity = 1;
    float frequency = 0.5f;        ///< Seconds between changes.
    bool randomFrequency = false;  ///< For scene data only.

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<platform::Light> light;  ///< The one beside it at start.
    Color origColor;
    float modValue = 0;
    float timer = 0;
};

/// Keeps a marker on whatever is just in front of a camera.
class Raycast_Test : public platform::Component {
public:
    static void Describe(platform::Type<Raycast_Test>& type);

    Ref<Transform> odBall;
    Ref<Transform> thisCam;

private:
    void OnPhysicsStep() override;
};
