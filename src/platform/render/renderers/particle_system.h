#pragma once

#include <vector>

#include "platform/render/renderers/renderer.h"

namespace platform {

/// Unlit specks thrown along the object's forward axis: soft dots, unless the material has a texture.
/// They never draw from the game's random generator.
class ParticleSystem : public Renderer {
public:
    struct Particle {
        Vec3 Position;  ///< In the world.
        Vec3 Velocity;
        float Size = 0;
        float Lifetime = 0;
        float Age = 0;
    };

    static constexpr std::size_t kMaxParticles = 1000;

    static void Describe(Type<ParticleSystem>& type);

    float Duration = 1;  ///< Seconds of emission in one run.
    bool Loop = false;
    bool PlayOnEnable = true;
    int Burst = 0;   ///< Particles at the start of each run.
    float Rate = 0;  ///< Particles a second.

    // Each particle draws these between x and y.
    Vec2 Lifetime{1, 1};
    Vec2 Speed{1, 1};
    Vec2 Size{0.1f, 0.1f};

    float Spread = 25;  ///< Degrees off the forward axis; 180 is every way.
    Vec3 Area;          ///< The size of the box in which particles start.
    float Gravity = 0;  ///< Downward acceleration; smoke has a negative one.
    float Drag = 0;     ///< The part of its speed that a particle loses in a second.
    float Growth = 1;   ///< The size at the end of a life, over that at its start.
    /// What the material's colour turns into over a life; without one it only fades out.
    std::optional<Color> EndColor;

    // These two act on the systems of the object's descendants too.
    /// Starts a new run.
    void Play();
    /// Ends the emission; particles in the air live on.
    void Stop();
    bool IsPlaying() const { return m_IsPlaying; }

    const std::vector<Particle>& Particles() const { return m_Particles; }
    Bounds WorldBounds() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

private:
    void BeginRun();
    void MoveParticles(float seconds);
    void RunEmission(float seconds);
    void Emit();

    std::vector<Particle> m_Particles;
    float m_RunTime = 0;
    float m_Owed = 0;  ///< Particles that are due, with the fraction carried between frames.
    bool m_IsPlaying = false;
};

}  // namespace platform
