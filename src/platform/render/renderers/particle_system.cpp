/*
 * Emits particles in timed runs and moves them in world space. BeginRun resets the clock and adds
 * the burst to m_Owed, RunEmission adds the rate's share and emits the whole particles due, and
 * MoveParticles ages them and removes the dead. Stopping ends just the emission, while disabling
 * also clears the particles.
 */
#include "platform/render/renderers/particle_system.h"

#include <algorithm>

#include "platform/scene/describe.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

// A type of its own gives the particles their own generator under Engine::State.
struct ParticleDice : Random {};

/// Even over the part of a sphere within `degrees` of +z.
Vec3 DirectionInCone(float degrees, Random& random) {
    // Equal slices of z cover equal areas of a sphere, so an even z spreads directions evenly;
    // drawing the angle instead would crowd them around the axis. At 180 degrees z runs from -1 to
    // 1.
    const float z = random.Range(std::cos(degrees * kDegToRad), 1.0f);
    const float turn = random.Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(Clamp01(1 - z * z));
    return {radius * std::cos(turn), radius * std::sin(turn), z};
}

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Extends<Renderer>();
    type.Fields(FIELD(Duration), FIELD(Loop), FIELD(PlayOnEnable), AMOUNT_FIELD(Burst), FIELD(Rate),
                AMOUNT_FIELD(Lifetime), FIELD(Speed), FIELD(Size), FIELD(Spread), FIELD(Area), FIELD(Gravity),
                AMOUNT_FIELD(Drag), FIELD(Growth), FIELD(EndColor));
    type.Methods(METHOD(Play), METHOD(Stop));
}

void ParticleSystem::Play() {
    for (ParticleSystem* each : Object().GetComponentsInChildren<ParticleSystem>()) each->BeginRun();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* each : Object().GetComponentsInChildren<ParticleSystem>()) each->m_IsPlaying = false;
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds{GetTransform().Position(), {}};
    for (const Particle& each : m_Particles) {
        // A particle that grows counts at its final size, one that shrinks at its first.
        bounds.Encapsulate(Bounds::FromSize(each.Position, Vec3::One() * each.Size * std::max(Growth, 1.0f)));
    }
    return bounds;
}

void ParticleSystem::OnEnable() {
    if (PlayOnEnable) BeginRun();
}

void ParticleSystem::OnDisable() {
    m_IsPlaying = false;
    m_Particles.clear();
}

void ParticleSystem::OnAfterFrame() {
    // Moving comes first, so that new particles are not aged in the frame of their birth.
    MoveParticles(FrameTime());
    if (m_IsPlaying) RunEmission(FrameTime());
}

void ParticleSystem::BeginRun() {
    m_IsPlaying = true;
    m_RunTime = 0;
    // Keeps the fraction but drops whole particles still due, so 0.4 and a burst of 10 make 10.4,
    // and a second Play before the next frame does not double the burst.
    m_Owed = Repeat(m_Owed, 1) + static_cast<float>(Burst);
}

void ParticleSystem::MoveParticles(float seconds) {
    // Clamped so that a long frame with strong drag stops a particle and does not turn it round.
    const float speed_kept = Clamp01(1 - Drag * seconds);
    for (Particle& each : m_Particles) {
        each.Age += seconds;
        each.Velocity = each.Velocity * speed_kept + Vec3::Down() * Gravity * seconds;
        each.Position += each.Velocity * seconds;
    }
    std::erase_if(m_Particles, [](const Particle& each) { return each.Age >= each.Lifetime; });
}

void ParticleSystem::RunEmission(float seconds) {
    // A single run emits just for the time it has left: at 0.95 of a 1 second run, a frame of 0.1
    // counts as 0.05. A loop counts the whole frame, as the next run follows at once.
    m_Owed += Rate * (Loop ? seconds : Clamp(Duration - m_RunTime, 0, seconds));
    for (; m_Owed >= 1 && m_Particles.size() < kMaxParticles; --m_Owed) Emit();
    // Whole particles left over at the limit are dropped, or they would pour out once there is
    // room.
    m_Owed = Repeat(m_Owed, 1);

    m_RunTime += seconds;
    if (m_RunTime < Duration) return;
    m_IsPlaying = false;
    // The new run starts at 0 without the overshoot, and its burst comes out in the next frame.
    if (Loop) BeginRun();
}

void ParticleSystem::Emit() {
    Random& random = Engine::State<ParticleDice>();
    const auto draw = [&](Vec2 range) { return random.Range(range.x, range.y); };
    const Transform& transform = GetTransform();
    const Vec3 in_box{random.Value() - 0.5f, random.Value() - 0.5f, random.Value() - 0.5f};
    const Vec3 direction = transform.TransformDirection(DirectionInCone(Spread, random));
    m_Particles.push_back({transform.Position() + transform.TransformDirection(Scale(in_box, Area)),
                           direction * draw(Speed), draw(Size), draw(Lifetime)});
}

}  // namespace platform
