#pragma once

#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"

namespace platform {

// Colour filters sit on a camera's object. While enabled they act on the picture as it is after that camera.

/// Twists and darkens the picture outside a clear hole in its middle.
class SwirlFilter : public Component {
public:
    static void Describe(Type<SwirlFilter>& type);

    float HoleSize = 0.65f;  ///< The hole's radius, where 1 reaches the corners.
};

/// Runs bands of colour over the picture.
class RainbowFilter : public Component {};

/// Pulses the picture's edges in one colour.
class FlashColorFilter : public Component {
public:
    static void Describe(Type<FlashColorFilter>& type);

    Color Tint{1, 0.6f, 0.1f};
};

/// One running shake.
class CameraShake {
public:
    /// Fades from the present strength to nothing, which ends the shake.
    void FadeOut(float seconds);
    /// From 0 to 1.
    float Strength() const { return m_Strength; }
    bool IsOver() const { return m_IsFadingOut && m_Strength <= 0; }

    float Magnitude = 0;  ///< Degrees, about.
    float Frequency = 0;  ///< Swings a second, about.

private:
    friend class CameraShakes;

    void Advance(float seconds);

    float m_FadeIn = 0;
    float m_FadeOut = 0;
    float m_Strength = 0;
    float m_Phase = 0;
    bool m_IsSustained = false;
    bool m_IsFadingOut = false;
};

/// Shakes the main camera's picture, and never its transform; reached as `Engine::State<CameraShakes>()`.
/// Shakes end with the scene.
class CameraShakes : public System {
public:
    /// Lasts until it is faded out.
    std::shared_ptr<CameraShake> StartLasting(float magnitude, float frequency, float fade_in);
    /// Fades out as soon as it has faded in.
    std::shared_ptr<CameraShake> StartBrief(float magnitude, float frequency, float fade_in, float fade_out);

    const std::vector<std::shared_ptr<CameraShake>>& Shakes() const { return m_Shakes; }
    /// The sum of the shakes, as Euler angles.
    Vec3 Angles() const;

    void Animate() override;
    void SceneLoaded() override { m_Shakes.clear(); }

private:
    std::vector<std::shared_ptr<CameraShake>> m_Shakes;
};

}  // namespace platform
