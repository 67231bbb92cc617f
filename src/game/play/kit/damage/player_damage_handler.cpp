/*
 * Gives players a death that can be undone: the object is neither hidden nor destroyed, but loses
 * its colliders, inventory and activities until Reset gives them back. Falls come in as a message
 * and go through the same Damage path as other hits. The first-person handler builds on this with
 * head knocks, a death cry, a lock on gameplay input and a return from slow motion. The Dead
 * activity, started by Die and stopped by Reset, is the state that the fall and slow-motion code
 * go by.
 */
#include "game/play/kit/damage/player_damage_handler.h"

#include "game/play/kit/core/time_utility.h"
#include "game/play/kit/events/player_event_handler.h"
#include "game/play/kit/inventory/inventory.h"
#include "game/play/kit/player/fp_camera.h"
#include "platform/machines/state_machine.h"
#include "platform/physics/collider.h"
#include "platform/scene/describe.h"

namespace {

constexpr std::array<std::string_view, 2> kPlayerDeathCries = {"sounds/player_dead_1", "sounds/player_dead_3"};
constexpr float kTimeRecoveryAfterDeath = 0.05f;
constexpr float kFullKnockAngle = 30;  ///< A hit from nearer to straight ahead knocks the head less.
// Over the full 30 degrees this gives 0.99, so the knock grows almost seamlessly into the factor
// of 1 used beyond that angle.
constexpr float kKnockPerDegree = 0.033f;

}  // namespace

void rk_PlayerDamageHandler::Describe(platform::Type<rk_PlayerDamageHandler>& type) {
    type.Extends<rk_DamageHandler>();
    type.Fields(FIELD(AllowFallDamage), FIELD(FallDamageThreshold), FIELD(DeathOnFallImpactThreshold));
    type.Methods(METHOD(OnMessage_FallImpact));
    type.Properties(PROPERTY(OnValue_Health), PROPERTY(OnValue_MaxHealth));
}

rk_PlayerEventHandler* rk_PlayerDamageHandler::Player() const { return m_Player.On(Object()); }

rk_Inventory* rk_PlayerDamageHandler::Inventory() const { return m_Inventory.On(Object()); }

void rk_PlayerDamageHandler::OnEnable() {
    rk_DamageHandler::OnEnable();
    if (Player()) Player()->Register(this);
}

void rk_PlayerDamageHandler::OnStart() {
    // Remembered so that Reset does not switch on an inventory that was off from the beginning.
    if (Inventory()) m_InventoryWasEnabledAtStart = Inventory()->IsEnabled();
}

void rk_PlayerDamageHandler::OnDisable() {
    rk_DamageHandler::OnDisable();
    if (Player()) Player()->Unregister(this);
}

// Replaces the base death without calling it, so no respawner is scheduled from here and the
// object stays active.
void rk_PlayerDamageHandler::Die() {
    if (!IsActiveAndEnabled()) return;
    PlayDeathSound();
    SpawnDeathObjects();
    EnableColliders(false);
    if (Inventory()) Inventory()->SetEnabled(false);
    if (Player()) EndActivities(*Player());
    TransmitKill();
    platform::SendEvent(&Object(), "dead");
}

void rk_PlayerDamageHandler::EndActivities(rk_PlayerEventHandler& player) {
    // The argument must be in place before the activity starts.
    player.SetWeapon.SetArgument(0);
    player.SetWeapon.Start();
    player.Dead.Start();
    for (rk_Activity<>* activity : {&player.Run, &player.Jump, &player.Crouch, &player.Zoom, &player.Attack,
                                    &player.Reload, &player.Climb, &player.Interact}) {
        activity->Stop();
    }
}

void rk_PlayerDamageHandler::Reset() {
    rk_DamageHandler::Reset();
    if (Player()) {
        Player()->Dead.Stop();
        Player()->Stop.Send();
    }
    EnableColliders(true);
    if (Inventory() && m_InventoryWasEnabledAtStart) Inventory()->SetEnabled(true);
    rk_AudioUtility::PlaySound(m_Audio, RespawnSound);
}

void rk_PlayerDamageHandler::EnableColliders(bool enabled) {
    // The colliders are collected on first use and kept, so that the same set is switched off and
    // on again. Some may have been destroyed since, hence the null check below.
    if (m_Colliders.empty()) {
        const auto found = Object().GetComponentsInChildren<platform::Collider>();
        m_Colliders.assign(found.begin(), found.end());
    }
    for (platform::Collider* collider : m_Colliders) {
        if (collider) collider->SetEnabled(enabled);
    }
}

void rk_PlayerDamageHandler::OnMessage_FallImpact(float impact) {
    if (!AllowFallDamage || !Player() || Player()->Dead.Active() || impact <= FallDamageThreshold) return;
    // The impact is a fraction of full health: with MaxHealth 10, an impact of 0.3 costs 3. With
    // DeathOnFallImpactThreshold any impact over the threshold costs all of MaxHealth, which is
    // fatal because Damage never lets health rise above that.
    const float damage = DeathOnFallImpactThreshold ? MaxHealth : MaxHealth * impact;
    // The absolute value keeps a fall from healing. Damage is virtual, so a first-person player
    // goes through its own override.
    Damage(rk_DamageInfo(std::abs(damage), &GetTransform(), rk_DamageInfo::DamageType::Fall));
}

void rk_FPPlayerDamageHandler::Describe(platform::Type<rk_FPPlayerDamageHandler>& type) {
    type.Extends<rk_PlayerDamageHandler>();
    type.Fields(FIELD(CameraShakeFactor));
}

rk_FPPlayerEventHandler* rk_FPPlayerDamageHandler::FPPlayer() const { return m_FPPlayer.On(Object()); }

void rk_FPPlayerDamageHandler::OnFrame() {
    const float scale = platform::TimeScale();
    // Acts only on a dead player in slow motion. A scale of 0 is left alone, so a halted game is
    // not set running, and at 1 there is nothing left to recover.
    if (!FPPlayer() || !FPPlayer()->Dead.Active() || scale == 0 || scale >= 1) return;
    rk_TimeUtility::FadeTimeScale(1, kTimeRecoveryAfterDeath);
}

// The base version wraps the amount in an rk_DamageInfo without a source and calls the other
// overload, which then skips its directional knock. With no direction known, the head is knocked
// to a random side here instead.
void rk_FPPlayerDamageHandler::Damage(float damage) {
    if (!IsActiveAndEnabled()) return;
    rk_PlayerDamageHandler::Damage(damage);
    const float side = platform::Rng().Value() < 0.5f ? 1 : -1;
    if (FPPlayer()) FPPlayer()->HeadImpact.Send(side * CameraShakeFactor * damage);
}

void rk_FPPlayerDamageHandler::Damage(const rk_DamageInfo& info) {
    if (!IsActiveAndEnabled()) return;
    rk_PlayerDamageHandler::Damage(info);
    if (info.Source) KnockHeadAwayFrom(info.Source->Position(), info.Damage);
}

void rk_FPPlayerDamageHandler::KnockHeadAwayFrom(const Vec3& source, float damage) {
    const rk_FPCamera* camera = m_FPCamera.Around(Object());
    if (!camera || !FPPlayer()) return;
    // Heights are dropped from both vectors, so only the compass direction of the hit counts.
    const Vec3 to_source = source - camera->GetTransform().Position();
    const float angle = SignedAngle(camera->Forward().WithY(0), to_source.WithY(0), Vec3::Up());
    // A hit from 15 degrees off gives 15 * 0.033 = 0.495, one from 45 degrees gives 1, and one
    // from straight ahead gives 0, so it does not knock the head sideways. The sign of the angle
    // then picks the side.
    const float factor = std::abs(angle) > kFullKnockAngle ? 1 : std::abs(angle) * kKnockPerDegree;
    FPPlayer()->HeadImpact.Send(damage * CameraShakeFactor * (angle < 0 ? factor : -factor));
}

void rk_FPPlayerDamageHandler::Die() {
    const std::string_view cry =
        kPlayerDeathCries[platform::Rng().Range(0, static_cast<int>(kPlayerDeathCries.size()))];
    if (m_Audio) {
        m_Audio->Clip = platform::LoadAsset<platform::AudioClip>(cry);
        m_Audio->Volume = 1;
        m_Audio->Play();
    }
    rk_PlayerDamageHandler::Die();
    // The base Die does nothing on an inactive handler, so input is locked only under the same
    // condition. Reset allows it again.
    if (IsActiveAndEnabled() && FPPlayer()) FPPlayer()->InputAllowGameplay.Set(false);
}

void rk_FPPlayerDamageHandler::Reset() {
    rk_PlayerDamageHandler::Reset();
    if (FPPlayer()) {
        FPPlayer()->InputAllowGameplay.Set(true);
        FPPlayer()->HUDDamageFlash.Send(std::nullopt);
    }
    RefreshColliders();
}
