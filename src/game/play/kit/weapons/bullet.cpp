/*
 * Turns one ray cast into the results of a shot. Each time the bullet is enabled, a routine waits
 * for the end of the frame and casts. A hit moves the bullet to the spot, then plays the sound,
 * pushes the body and deals the damage, in that order; a miss removes the bullet a frame later.
 * m_Ray and m_Hit carry the cast to those steps, so the steps may only run after TryHit has found
 * something.
 */
#include "game/play/kit/weapons/bullet.h"

#include "game/play/kit/core/time_utility.h"
#include "game/play/kit/core/timer.h"
#include "game/play/kit/damage/damage_handler.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/renderers/renderer.h"
#include "platform/scene/describe.h"

void rk_Bullet::Describe(platform::Type<rk_Bullet>& type) {
    type.Fields(FIELD(Range), FIELD(Force), FIELD(Damage), FIELD(DamageMode), FIELD(DamageMethodName), FIELD(ScanType));
    type.Methods(METHOD(SetSource));
}

void rk_Bullet::SetRequireDamageHandler(bool required) {
    DamageMode = required ? rk_DamageInfo::DamageMode::DamageHandler : rk_DamageInfo::DamageMode::Message;
}

void rk_Bullet::OnCreate() {
    m_Renderer = Object().GetComponent<platform::Renderer>();
    m_Audio = Object().GetComponent<platform::AudioSource>();
}

void rk_Bullet::OnEnable() {
    // The first enabling comes before OnStart, which starts the routine itself; without the flag
    // the first shot would be cast twice. Later enablings start it here.
    if (m_Initialized) StartRoutine(HitAtEndOfFrame());
}

void rk_Bullet::OnStart() {
    m_Initialized = true;
    StartRoutine(HitAtEndOfFrame());
}

platform::Routine rk_Bullet::HitAtEndOfFrame() {
    // The wait gives the code that spawned the bullet the rest of the frame to set its source and
    // turn it, and TryHit reads both.
    co_await platform::EndOfFrame();
    if (TryHit()) co_return;
    co_await platform::NextFrame();
    rk_Utility::Destroy(&Object());
}

bool rk_Bullet::TryHit() {
    m_Ray = {GetTransform().Position(), GetTransform().Forward()};
    const bool is_players = m_Source && m_Source->Object().Layer() == rk_Layer::LocalPlayer;
    LayerMask = is_players ? rk_Layer::BulletBlockers : rk_Layer::IgnoreWalkThru;
    const std::optional<platform::RayHit> hit = ScanType == HitScanType::Raycast
                                                    ? platform::Raycast(m_Ray, Range, LayerMask)
                                                    : platform::Linecast(m_Ray.Origin, m_Ray.PointAt(Range), LayerMask);
    if (!hit) return false;
    m_Hit = *hit;
    DoHit();
    return true;
}

void rk_Bullet::DoHit() {
    TrySpawnFX();
    TryPlaySound();
    TryAddForce();
    TryDamage();
    TryDestroy();
}

void rk_Bullet::TrySpawnFX() { GetTransform().SetPose(m_Hit.Point, Quat::LookRotation(m_Hit.Normal)); }

void rk_Bullet::TryPlaySound() {
    if (!m_Audio || !m_Audio->Clip) return;
    // The sound slows down with the game: a time scale of 0.5 plays it at half pitch.
    m_Audio->Pitch = platform::TimeScale();
    m_Audio->Stop();
    m_Audio->Play();
}

void rk_Bullet::TryAddForce() {
    platform::RigidBody* body = m_Hit.HitCollider ? m_Hit.HitCollider->AttachedBody() : nullptr;
    if (!body || body->IsKinematic) return;
    const float strength = Force * platform::TimeScale() * rk_TimeUtility::AdjustedTimeScale();
    // The direction is the ray's, since TrySpawnFX has already turned the bullet to face out of
    // the surface.
    body->AddForceAtPoint(m_Ray.Direction * strength, m_Hit.Point);
}

void rk_Bullet::TryDamage() {
    if (rk_DamageInfo::UsesMessage(DamageMode) && m_Hit.HitCollider) {
        m_Hit.Object()->SendMessage(DamageMethodName, Damage);
    }
    if (!rk_DamageInfo::UsesHandler(DamageMode) || !m_Hit.HitCollider) return;
    if (auto* target = rk_DamageHandler::GetDamageHandlerOfCollider(*m_Hit.HitCollider)) DoVeskDamage(*target);
}

void rk_Bullet::DoVeskDamage(rk_DamageHandler& target) { target.Damage(rk_DamageInfo(Damage, m_Source)); }

void rk_Bullet::TryDestroy() {
    constexpr float kListenInterval = 1;
    if (m_Renderer && m_Renderer->IsEnabled()) return;  // A visible bullet is its own bullet hole.
    // Destroying the bullet now would cut its sound off, so this asks again every second: a sound
    // of 1.5 seconds keeps the bullet for about 2.
    if (m_Audio && m_Audio->IsPlaying()) return rk_Timer::In(kListenInterval, {*this, [this] { TryDestroy(); }});
    if (m_Renderer) m_Renderer->SetEnabled(true);
    rk_Utility::Destroy(&Object());
}
