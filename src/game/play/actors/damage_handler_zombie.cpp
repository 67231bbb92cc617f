/*
 * Carries a zombie from a hit to its death and deals its blows. Damage lets the kit lower the
 * health, then adds the cry, the stagger and the score; Die adds the death cry, counts the death
 * towards the next checkpoint and starts the fall. The blows reach for the player first and then
 * for a survivor, and refresh the health bars. Walking waits for is_started_moving, which is
 * checked along with the animation variables.
 */
#include "game/play/actors/damage_handler_zombie.h"

#include <string>

#include "creatures/behaviour/interaction/interaction.h"
#include "creatures/core/components/creature_character.h"
#include "game/play/actors/checkpoints.h"
#include "game/play/actors/voice.h"
#include "game/play/health_bars.h"
#include "game/play/weapon_stats.h"
#include "platform/audio/audio_source.h"
#include "platform/machines/state_machine.h"
#include "platform/scene/describe.h"

namespace {

using Vorn::Creatures::VornCreatureCharacter;

constexpr std::string_view kFemaleHitCries[] = {"sounds/zombie_female_hit_2", "sounds/zombie_female_hit_3"};
constexpr std::string_view kFemaleDeathCries[] = {"sounds/zombie_female_die_3", "sounds/zombie_female_die_4"};
constexpr std::string_view kMaleHitCries[] = {"sounds/male_zombie_hit_1"};
constexpr std::string_view kMaleDeathCries[] = {"sounds/male_zombie_dead_2"};
constexpr std::string_view kPlayerHitCries[] = {"sounds/player_hit_1", "sounds/player_hit_2", "sounds/player_hit_3"};
constexpr float kZombieCryVolume = 0.6f;

constexpr int kDeathAnimationCount = 3;
constexpr int kCrawlerDeathAnimation = 3;

// A first rule with exactly the wide range is given the narrow one when the zombie starts to walk.
constexpr float kWideSelectionRange = 3000;
constexpr float kNarrowSelectionRange = 1;

struct ZombieCries {
    Voice Hit;
    Voice Death;
};

ZombieCries CriesOf(const SceneObject& zombie) {
    // The object's name decides: "female" in lower case anywhere in it gives the female cries, any
    // other name the male ones.
    const bool is_female = zombie.Name().find("female") != std::string::npos;
    if (is_female) return {{kFemaleHitCries, kZombieCryVolume}, {kFemaleDeathCries, kZombieCryVolume}};
    return {{kMaleHitCries, kZombieCryVolume}, {kMaleDeathCries, kZombieCryVolume}};
}

/// Only the bullet knows which collider it met, so a headshot is told by its doubled damage.
bool IsHeadshot(float damage) {
    const WeaponStats* stats = WeaponStats::Find();
    // With a weapon damage of 10, a hit of exactly 20 is a headshot. Without WeaponStats no hit is
    // one.
    return stats && damage == 2 * stats->GetWeaponDamage();
}

void ReactToBlow(const SceneObject& player) {
    const auto* handler = player.GetComponent<rk_DamageHandler>();
    // A player with no health left gives no hit cry, but the bar is refreshed either way.
    if (handler && handler->CurrentHealth > 0) {
        Voice{kPlayerHitCries}.PlayIfSilent(player.GetComponent<platform::AudioSource>());
    }
    ShowPlayerHealth(player);
}

}  // namespace

void DamageHandler_Zombie::Describe(platform::Type<DamageHandler_Zombie>& type) {
    type.Extends<WalkerDamageHandler>();
    type.Fields(FIELD(is_started_moving));
    type.Methods(METHOD(check_started_moving));
}

void DamageHandler_Zombie::Damage(const rk_DamageInfo& info) {
    // Hits on a dead zombie end here, so they bring no further cry or score.
    if (!IsAlive()) return;
    rk_DamageHandler::Damage(info);
    // Health is read again after the kit has lowered it: a zombie that lives cries out here, one
    // that dies has its own cry in Die.
    if (IsAlive()) CriesOf(Object()).Hit.PlayIfSilent(m_Audio);
    Stagger();
    ScoreHit(info.Damage);
}

void DamageHandler_Zombie::ScoreHit(float damage) const {
    if (IsHeadshot(damage)) {
        platform::SendEvent(platform::FindObject("Canvas_In_Game_Text"),
                            IsAlive() ? "show_head_damage" : "show_headshot");
        Score(IsAlive() ? ScoreKind::HeadshotHit : ScoreKind::HeadshotKill);
    } else if (!IsAlive()) {
        Score(ScoreKind::Kill);
    }
}

void DamageHandler_Zombie::Die() {
    CriesOf(Object()).Death.PlayOn(m_Audio);
    SetPatrolling(Object(), false);
    checkpoints::CountDeath();
    // The cry and the count come before this check, so a zombie whose handler is switched off
    // still lowers the checkpoint's count, though it plays no fall.
    if (!IsActiveAndEnabled()) return;

    if (auto* character = Object().GetComponent<VornCreatureCharacter>()) character->SetEnabled(false);
    // Range leaves out its upper bound, so 1 to 4 draws "die1", "die2" or "die3"; a crawler gets
    // "die3" without a draw.
    const int animation = IsCrawling() ? kCrawlerDeathAnimation : platform::Rng().Range(1, kDeathAnimationCount + 1);
    Fall("die" + std::to_string(animation));
}

void DamageHandler_Zombie::check_started_moving() {
    if (!is_started_moving) return;
    // A zombie that already has forward speed is not set off again, as this runs at every check of
    // the animation variables.
    if (IsStanding()) MoveAgain();
    NarrowFirstRule();
}

void DamageHandler_Zombie::NarrowFirstRule() const {
    const auto* character = Object().GetComponent<VornCreatureCharacter>();
    if (!character) return;
    const auto& interactors = character->Creature().Interaction().Interactors();
    if (interactors.empty() || !interactors.front()) return;
    const auto& rules = interactors.front()->Rules();
    if (rules.empty() || !rules.front()) return;

    float& range = rules.front()->Selectors().SelectionRange;
    // The range is a reference into the creature's own rule. Once it is 1 the test fails, so
    // repeated calls change nothing more, and a range other than 3000 is kept.
    if (range == kWideSelectionRange) range = kNarrowSelectionRange;
}

void DamageHandler_Zombie::CheckAnimationVariables() {
    WalkerDamageHandler::CheckAnimationVariables();
    // The base class steps forward only for a player within reach; with no player in the scene the
    // step is taken here.
    if (!FindPlayer()) StepForward();
    check_started_moving();
}

void DamageHandler_Zombie::AddDamageToPlayer() {
    // Missing the player does not break off the attack here; a survivor out of reach does, in the
    // base method.
    if (SceneObject* player = FindPlayer(); player && Strike(*player)) ReactToBlow(*player);
    AddDamageToSurvivor();
}

void DamageHandler_Zombie::AddDamageToSurvivor() {
    WalkerDamageHandler::AddDamageToSurvivor();
    if (const SceneObject* survivor = FindSurvivor()) ShowSurvivorHealth(*survivor);
}
