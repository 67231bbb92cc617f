/*
 * Turns hits and collisions into lost health and, once none is left, into the death of the object.
 * Damage reaches ScheduleDeath, which sends "Die" at once or through rk_Timer, and Die then either
 * hides the object for its rk_Respawner or destroys it. The sources noted by Damage stay in the
 * handler until Reset, so that Die can still pass the original one to the objects it spawns.
 * Handlers share one table from collider ids to handlers, which is emptied when a scene has
 * loaded.
 */
#include "game/play/kit/damage/damage_handler.h"

#include <algorithm>
#include <unordered_map>

#include "game/play/kit/core/gameplay.h"
#include "game/play/kit/core/layer.h"
#include "game/play/kit/core/timer.h"
#include "game/play/kit/damage/respawner.h"
#include "game/play/kit/events/target_event.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"

using platform::Engine;

namespace {

constexpr float kImpactPerSquaredSpeed = 0.1f;

struct DamageHandlersByCollider {
    std::unordered_map<int, Ref<rk_DamageHandler>> Instances;  ///< By the collider's instance id.
};

void WarnOfHandler(const rk_DamageHandler& handler, const std::string& problem) {
    platform::LogWarning("Warning (" + rk_Utility::TextOf(handler) + ") " + problem);
}

}  // namespace

void rk_DamageHandler::Describe(platform::Type<rk_DamageHandler>& type) {
    type.Fields(FIELD(MaxHealth), FIELD(DeathSpawnObjects), FIELD(MinDeathDelay), FIELD(MaxDeathDelay),
                FIELD(CurrentHealth), FIELD(DeathSound), FIELD(ImpactDamageThreshold), FIELD(ImpactDamageMultiplier),
                FIELD(Respawns), FIELD(MinRespawnTime), FIELD(MaxRespawnTime), FIELD(RespawnCheckRadius),
                FIELD(RespawnSound), FIELD(DeathEffect));
    type.Methods(OVERLOAD(Damage, float), OVERLOAD(Damage, const rk_DamageInfo&), METHOD(DieBySources),
                 METHOD(DieBySource), METHOD(Die), METHOD(Reset));
}

rk_DamageHandler* rk_DamageHandler::GetDamageHandlerOfCollider(const platform::Collider& collider) {
    // The entry is made empty before the search, and `is_new` tells a first request from a
    // remembered miss. A collider without a handler is therefore searched for only once, and
    // answers null from then on.
    const auto [entry, is_new] = Engine::State<DamageHandlersByCollider>().Instances.try_emplace(collider.InstanceId());
    if (is_new) entry->second = collider.Object().GetComponentInParents<rk_DamageHandler>();
    return entry->second;
}

rk_Respawner* rk_DamageHandler::Respawner() const { return m_Respawner.On(Object()); }

void rk_DamageHandler::OnCreate() {
    m_Audio = Object().GetComponent<platform::AudioSource>();
    CurrentHealth = MaxHealth;
    CheckForObsoleteSettings();
    if (const auto* collider = Object().GetComponent<platform::Collider>()) {
        // Registers the handler ahead of the first request, which saves the search through the
        // parents. An entry already present is left as it is.
        Engine::State<DamageHandlersByCollider>().Instances.try_emplace(collider->InstanceId(), this);
    }
}

void rk_DamageHandler::OnEnable() {
    // Every enabled handler subscribes, so the table may be cleared several times for one load;
    // the later clears find it empty. Answers are looked up again on demand.
    Engine::State<platform::Scenes>().Loaded.Subscribe(
        *this, [](const std::string&) { Engine::State<DamageHandlersByCollider>().Instances.clear(); });
}

void rk_DamageHandler::OnDisable() { Engine::State<platform::Scenes>().Loaded.Unsubscribe(*this); }

void rk_DamageHandler::CheckForObsoleteSettings() {
    if (DeathEffect) WarnOfHandler(*this, "'DeathEffect' is obsolete. Use 'DeathSpawnObjects' instead.");

    // A number counts as used when it differs from kNotSet, so an explicit 0 is still reported and
    // handed over. With Respawns and RespawnSound set, the warning lists "Respawns, RespawnSound".
    const std::pair<std::string_view, bool> settings[] = {{"Respawns", Respawns},
                                                          {"MinRespawnTime", MinRespawnTime != kNotSet},
                                                          {"MaxRespawnTime", MaxRespawnTime != kNotSet},
                                                          {"RespawnCheckRadius", RespawnCheckRadius != kNotSet},
                                                          {"RespawnSound", RespawnSound != nullptr}};
    std::string in_use;
    for (const auto& [name, is_used] : settings) {
        if (is_used) in_use.append(in_use.empty() ? "" : ", ").append(name);
    }
    if (in_use.empty()) return;
    WarnOfHandler(*this, "These settings are obsolete: " + in_use + ". A temporary rk_Respawner stands in for them.");

    // Moves a value that was set and marks the old field as unset again. A field at kNotSet leaves
    // the respawner's own value alone.
    const auto hand_over = [](float& from, float& to) {
        if (from != kNotSet) to = std::exchange(from, kNotSet);
    };
    auto& respawner = Object().GetOrAddComponent<rk_Respawner>();
    hand_over(MinRespawnTime, respawner.MinRespawnTime);
    hand_over(MaxRespawnTime, respawner.MaxRespawnTime);
    hand_over(RespawnCheckRadius, respawner.ObstructionRadius);
    respawner.SpawnSound = std::exchange(RespawnSound, nullptr);
    Respawns = false;
}

void rk_DamageHandler::Damage(float damage) { Damage(rk_DamageInfo(damage, nullptr)); }

void rk_DamageHandler::Damage(const rk_DamageInfo& info) {
    // Health at or below zero means that death is already under way. Refusing further hits here
    // keeps them from scheduling a second "Die" during the death delay.
    if (!IsActiveAndEnabled() || CurrentHealth <= 0) return;
    // A hit without a source does not erase an earlier one, so the death is still credited to the
    // last known cause.
    if (info.Source) m_Source = info.Source;
    if (info.OriginalSource) m_OriginalSource = info.OriginalSource;
    // A bullet whose source is this very object costs it no health.
    if (info.Type == rk_DamageInfo::DamageType::Bullet && info.Source == &GetTransform()) return;

    LastDamageTime = platform::GameTime();
    // Only the upper end is capped, as negative damage heals: with a maximum of 1, health 0.8 and
    // damage -0.5, the sum of 1.3 becomes 1. Health may fall below zero, which is why the checks
    // use <= 0.
    CurrentHealth = std::min(CurrentHealth - info.Damage, MaxHealth);
    if (const rk_Gameplay& game = rk_Gameplay::Get(); game.IsMultiplayer) {
        game.TransmitDamage(Object().Root().GetTransform(), OriginalSource(), info.Damage);
    }
    if (CurrentHealth <= 0) ScheduleDeath();
}

// The timer call is owned by this handler, so it is dropped if the handler is destroyed during the
// delay. Even a delay of 0 goes through the timer; only m_InstaKill sends "Die" before Damage
// returns.
void rk_DamageHandler::ScheduleDeath() {
    const auto die = [this] { Object().SendMessage("Die"); };
    if (m_InstaKill) return die();
    rk_Timer::In(platform::Rng().Range(MinDeathDelay, MaxDeathDelay), {*this, die});
}

void rk_DamageHandler::OnCollisionEnter(const platform::Collision& collision) {
    // Grows with the square of the speed: at 10 the impact is 100 * 0.1 = 10, which does not yet
    // exceed the default threshold of 10. At 20 it is 40, and a multiplier of 0.05 makes that 2
    // points of damage. With the default multiplier of 0 collisions do no damage.
    const float impact = collision.RelativeVelocity.LengthSquared() * kImpactPerSquaredSpeed;
    const float damage = impact * ImpactDamageMultiplier;
    if (impact <= ImpactDamageThreshold || damage <= 0) return;
    // Has to be set before the call to Damage, since ScheduleDeath reads it inside that call.
    if (CurrentHealth - damage <= 0) m_InstaKill = true;
    Damage(rk_DamageInfo(damage, &collision.Other.GetTransform(), rk_DamageInfo::DamageType::Impact));
}

// Expects the source first and the original source second. It calls Die directly, without touching
// health or waiting for the death delay; any other number of entries only logs a warning.
void rk_DamageHandler::DieBySources(const std::vector<Ref<Transform>>& sources) {
    if (sources.size() != 2) return WarnOfHandler(*this, "'DieBySources' argument must contain 2 transforms.");
    m_Source = sources[0];
    m_OriginalSource = sources[1];
    Die();
}

void rk_DamageHandler::DieBySource(Transform* source) { DieBySources({source, source}); }

void rk_DamageHandler::Die() {
    if (!IsActiveAndEnabled()) return;
    PlayDeathSound();
    const std::vector<SceneObject*> spawned = SpawnDeathObjects();
    // Without a recorded source the spawned objects are told nothing, because OriginalSource would
    // then fall back to this object's own transform.
    if (m_Source) {
        for (const SceneObject* each : spawned) target_events::kSetSource.Send(*each, &OriginalSource());
    }

    if (rk_Respawner* respawner = Respawner()) {
        // The object will be used again, so its debris children are removed before it is hidden
        // and do not come back with it.
        RemoveBulletHoles();
        Object().SetActive(false);
        respawner->ScheduleRespawn();
    } else {
        rk_Utility::Destroy(&Object());
    }
    // The next life starts with the normal death delay again.
    m_InstaKill = false;
    TransmitKill();
}

void rk_DamageHandler::PlayDeathSound() {
    if (!m_Audio) return;
    // Makes the sound follow slow motion: at a time scale of 0.5 it plays at half pitch.
    m_Audio->Pitch = platform::TimeScale();
    m_Audio->PlayOneShot(DeathSound);
}

std::vector<SceneObject*> rk_DamageHandler::SpawnDeathObjects() {
    std::vector<SceneObject*> spawned;
    for (const SceneObject* original : DeathSpawnObjects) {
        if (!original) continue;
        spawned.push_back(rk_Utility::Instantiate(original, GetTransform().Position(), GetTransform().Rotation()));
    }
    return spawned;
}

void rk_DamageHandler::TransmitKill() {
    const rk_Gameplay& game = rk_Gameplay::Get();
    if (game.IsMultiplayer) game.TransmitKill(Object().Root().GetTransform());
}

// Positive health is what lets Damage accept hits again. With the sources cleared, Source and
// OriginalSource answer the own transform until the next hit that names one.
void rk_DamageHandler::Reset() {
    CurrentHealth = MaxHealth;
    m_Source = nullptr;
    m_OriginalSource = nullptr;
}

void rk_DamageHandler::RemoveBulletHoles() {
    // Looks at direct children only; debris further down the hierarchy stays.
    for (SceneObject* child : Object().Children()) {
        if (child->Layer() == rk_Layer::Debris) rk_Utility::Destroy(child);
    }
}
