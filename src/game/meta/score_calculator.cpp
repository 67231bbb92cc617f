/*
 * Counts kills and headshots and turns them into gold when a mission has ended. `AddToScore` fills
 * the counters, `CalculateScores` gets the mission's reward by way of the profile, and `PayOut`
 * shows each earning and adds their sum to the player's gold. When the profile leaves the outcome
 * unclear, nothing is shown or paid.
 */
#include "game/meta/score_calculator.h"

#include <optional>
#include <string>
#include <utility>

#include "game/meta/menu/menu_object.h"
#include "game/meta/profile.h"
#include "game/play/weapon_stats.h"
#include "platform/scene/describe.h"
#include "platform/services/storage/checked_settings.h"

namespace {

constexpr int kGoldPerHeadshotKill = 4;
constexpr int kGoldPerHeadshotHit = 2;
constexpr int kGoldPerKill = 1;

/// Nothing when the profile does not say how, or which, mission ended.
std::optional<int> RewardOfEndedMission() {
    const std::optional<int> next_mission = profile::VerifiedInt(profile::kCurrentMission);
    if (!next_mission) return std::nullopt;

    const std::string failed = platform::CheckedStore().GetString(profile::kLastMissionFailed);
    // A failed mission has a reward of 0 rather than none, so its kills and headshots are still
    // paid.
    if (failed == "yes") return 0;
    if (failed != "no" && failed.size() >= 2) return std::nullopt;

    // After a win the current mission is the one that follows, while the table counts from 0: a
    // value of 2 reads entry 0, for mission 1. The upper bound leaves room for the value that
    // follows the last mission.
    if (*next_mission < 2 || *next_mission > WeaponStats::kMissionCount + 1) return std::nullopt;
    const auto [difficulty, reward] = WeaponStats::Mission_Difficulty_Reward[*next_mission - 2];
    return reward;
}

}  // namespace

void ScoreCalculator::Describe(platform::Type<ScoreCalculator>& type) {
    type.Fields(FIELD(headshot_kill_count), FIELD(headshot_damage_count), FIELD(normal_kill_count),
                FIELD(challenge_normal_score));
    type.Methods(METHOD(AddToScore), METHOD(ChallengeAddToScore), METHOD(CalculateScores),
                 METHOD(CalculateWeaponTryScore));
}

ScoreCalculator* ScoreCalculator::Find() { return platform::FindComponentOn<ScoreCalculator>(kWeaponStatsObjectName); }

void ScoreCalculator::AddToScore(ScoreKind kind) {
    if (kind == ScoreKind::HeadshotKill) ++headshot_kill_count;
    if (kind == ScoreKind::HeadshotHit) ++headshot_damage_count;
    if (kind == ScoreKind::Kill) ++normal_kill_count;
}

void ScoreCalculator::ChallengeAddToScore(int kind) {
    // Kind 0 has a counter of its own here, which `PayOut` does not turn into gold.
    if (kind == 0) ++challenge_normal_score;
}

void ScoreCalculator::CalculateScores() {
    if (const std::optional<int> reward = RewardOfEndedMission()) PayOut(*reward);
}

void ScoreCalculator::PayOut(int reward) const {
    const std::pair<std::string_view, int> earnings[] = {
        {"txt_mission_price", reward},
        {"txt_normal_kill_price", kGoldPerKill * normal_kill_count},
        {"txt_headshot_damage_price", kGoldPerHeadshotHit * headshot_damage_count},
        {"txt_headshotkill_price", kGoldPerHeadshotKill * headshot_kill_count},
    };
    // For a reward of 500, 10 kills, 3 headshot hits and 2 headshot kills, the total is 500 + 10 +
    // 6 + 8 = 524.
    int total = 0;
    for (const auto& [name, gold] : earnings) {
        MenuObject::Named(name).SetNumber(gold);
        total += gold;
    }
    MenuObject::Named("txt_total_price").SetNumber(total);
    profile::Add(profile::kGold, total);
}
