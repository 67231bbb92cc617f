/*
 * Carries out one blast and then keeps its object alive until the sound has ended. The first
 * unpaused frame spawns the effects and takes each eligible collider through shake, cover, push
 * and damage, in that order; later frames only watch the audio source. One closeness factor per
 * collider scales the shake, the push on controllers and the damage, while rigid bodies are given
 * force, centre and radius instead. The list of roots already damaged is shared by the colliders
 * of one blast and emptied after it.
 */
#include "game/play/grenades/explosion.h"

#include <algorithm>

#include "game/play/kit/core/layer.h"
#include "game/play/kit/core/time_utility.h"
#include "game/play/kit/damage/damage_handler.h"
#include "game/play/kit/events/target_event.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/describe.h"

namespace {

/// From a physical force to the units of the player's controller.
constexpr float kBlastImpactScale = 0.001f;
constexpr float kBlastGroundProbe = 1;
constexpr float kBlastCoverMargin = 1;

}  // namespace

void rk_Explosion::Describe(platform::Type<rk_Explosion>& type) {
    type.Fields(FIELD(Radius), FIELD(Force), FIELD(UpForce), FIELD(Damage), FIELD(AllowCover), FIELD(AllowMultiDamage),
                FIELD(CameraShake), FIELD(DamageMode), FIELD(DamageMessageName), FIELD(Sound), FIELD(SoundMinPitch),
                FIELD(SoundMaxPitch), FIELD(FXPrefabs));
    type.Methods(METHOD(SetSource));
}

void rk_Explosion::OnCreate() {
    // The explosion is its own source until SetSource names another. As the blast waits for
    // OnFrame, a source sent right after the spawn still reaches the damage.
    m_OriginalSource = &GetTransform();
    target_events::kSetSource.Register(Object(), *this, [this](Transform* source) { SetSource(source); });
}

void rk_Explosion::OnFrame() {
    if (platform::TimeScale() == 0) return;  // The push is divided by it.
    if (!m_HaveExploded) return Explode();
    const auto* audio = Object().GetComponent<platform::AudioSource>();
    // Without an audio source, or with one that plays nothing, the object goes in the next
    // unpaused frame after the blast.
    if (!audio || !audio->IsPlaying()) rk_Utility::Destroy(&Object());
}

void rk_Explosion::Explode() {
    m_HaveExploded = true;
    const Vec3 center = GetTransform().Position();
    for (const SceneObject* effect : FXPrefabs) rk_Utility::Instantiate(effect, center, GetTransform().Rotation());
    for (platform::Collider* collider : platform::OverlapSphere(center, Radius, rk_Layer::IgnoreWalkThru)) {
        // An explosion parented to something spares that whole hierarchy, because the roots are
        // compared and not the objects.
        if (!collider->IsStatic && &collider->Object().Root() != &Object().Root()) Hit(*collider);
    }
    m_RootTransformsHitByThisExplosion.clear();
    rk_AudioUtility::PlaySound(Object().GetComponent<platform::AudioSource>(), Sound, {SoundMinPitch, SoundMaxPitch});
}

void rk_Explosion::Hit(platform::Collider& collider) {
    // A large collider can reach into the blast from a transform that lies outside it.
    const Vec3 position = collider.GetTransform().Position();
    const float distance = Distance(GetTransform().Position(), position);
    // With a radius of 15, a collider 6 away gets 1 - 6 / 15 = 0.6, and one 20 away gets 0 instead
    // of a negative factor. The strict comparison also keeps a radius of 0 out of the division.
    const float closeness = distance < Radius ? 1 - distance / Radius : 0;
    const Target target{collider, collider.Object().Root(), position, closeness};

    // Sent ahead of the cover test, so cover does not spare the camera.
    AddVeskCameraShake(target);
    if (TargetInCover(target)) return;
    if (const auto* body = collider.AttachedBody(); body && !body->IsKinematic) {
        AddRigidbodyForce(target);
    } else {
        AddVeskForce(target);
    }
    TryDamage(target);
}

bool rk_Explosion::TargetInCover(const Target& target) const {
    if (!AllowCover) return false;
    const Vec3 center = GetTransform().Position();
    // The ray aims at the middle of the collider's bounds, which can differ from its transform.
    // Meeting another root first means cover; meeting nothing means none.
    const auto hit = platform::Raycast(center, target.Collider.WorldBounds().Center - center,
                                       Radius + kBlastCoverMargin, rk_Layer::IgnoreWalkThru);
    return hit && &hit->Object()->Root() != &target.Root;
}

void rk_Explosion::AddRigidbodyForce(const Target& target) const {
    const bool is_grounded = platform::Raycast(target.Position, -Vec3::Up(), kBlastGroundProbe).has_value();
    // Slow motion makes the push stronger: at a time scale of 0.5 a force of 1000 is 2000 before
    // the second division.
    const float force = Force / platform::TimeScale() / rk_TimeUtility::AdjustedTimeScale();
    target.Collider.AttachedBody()->AddExplosionForce(force, GetTransform().Position(), Radius,
                                                      is_grounded ? UpForce : 0);
}

void rk_Explosion::AddVeskForce(const Target& target) const {
    // A force of 1000 at a closeness of 0.6 gives a push of length 1000 * 0.001 * 0.6 = 0.6.
    const Vec3 away = (target.Position - GetTransform().Position()).Normalized();
    target_events::kForceImpact.Send(target.Root, away * Force * kBlastImpactScale * target.DistanceModifier);
}

void rk_Explosion::AddVeskCameraShake(const Target& target) const {
    target_events::kCameraBombShake.Send(target.Root, target.DistanceModifier * CameraShake);
}

void rk_Explosion::TryDamage(const Target& target) {
    if (!AllowMultiDamage) {
        // A collider behind cover does not get here, so it leaves its root's turn to the next one.
        // The first to arrive uses that turn up, even if it has no handler.
        if (std::ranges::count(m_RootTransformsHitByThisExplosion, &target.Root) > 0) return;
        m_RootTransformsHitByThisExplosion.push_back(&target.Root);
    }
    const float damage = target.DistanceModifier * Damage;
    if (rk_DamageInfo::UsesMessage(DamageMode)) target.Collider.Object().SendMessage(DamageMessageName, damage);
    if (!rk_DamageInfo::UsesHandler(DamageMode)) return;
    if (rk_DamageHandler* handler = rk_DamageHandler::GetDamageHandlerOfCollider(target.Collider)) {
        handler->Damage(rk_DamageInfo(damage, &GetTransform(), m_OriginalSource, rk_DamageInfo::DamageType::Explosion));
    }
}
