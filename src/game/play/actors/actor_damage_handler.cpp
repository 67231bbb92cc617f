/*
 * Gives the game's actors one way to fall: a sound, an animation, then a "dead" event for the
 * state machine. The object that holds the scores is looked up once, on creation, and Score
 * reports to it.
 */
#include "game/play/actors/actor_damage_handler.h"

#include "game/play/health_bars.h"
#include "game/play/names.h"
#include "platform/animation/animator.h"
#include "platform/machines/state_machine.h"
#include "platform/scene/describe.h"

void ActorDamageHandler::Describe(platform::Type<ActorDamageHandler>& type) {
    type.Extends<rk_DamageHandler>();
    type.Fields(FIELD(is_crawling));
}

void ActorDamageHandler::OnCreate() {
    rk_DamageHandler::OnCreate();
    wpStats = platform::FindObject(kWeaponStatsObjectName);
}

platform::Animator* ActorDamageHandler::Animator() const { return _animator.On(Object()); }

void ActorDamageHandler::Die() {
    if (!IsActiveAndEnabled()) return;
    // Players of other animations ask HasFallen first, and the flag that Fall sets stays up until
    // Reset.
    Fall("die1");
    HideSurvivorHealth();
}

void ActorDamageHandler::Reset() {
    rk_DamageHandler::Reset();
    m_HasFallen = false;
}

void ActorDamageHandler::Fall(std::string_view animation) {
    m_HasFallen = true;
    PlayDeathSound();
    if (Animator()) Animator()->Play(animation);
    platform::SendEvent(&Object(), "dead");
}

void ActorDamageHandler::Score(ScoreKind kind) const {
    // Without that object, or without a calculator on it, the hit goes unscored.
    if (auto* scores = wpStats ? wpStats->GetComponent<ScoreCalculator>() : nullptr) scores->AddToScore(kind);
}
