#pragma once

#include "platform/platform.h"

enum class ScoreKind { HeadshotKill, HeadshotHit, Kill };

/// Counts a mission's kills and headshots, and turns them into gold at its end. It sits on "WeaponStats".
class ScoreCalculator : public platform::Component {
public:
    static constexpr int kTryOutReward = 2250;

    static void Describe(platform::Type<ScoreCalculator>& type);

    /// Null outside a mission.
    static ScoreCalculator* Find();

    int headshot_kill_count = 0;
    int headshot_damage_count = 0;  ///< Headshots that did not kill.
    int normal_kill_count = 0;
    int challenge_normal_score = 0;  ///< Bottles broken in the daily challenge.

    void AddToScore(ScoreKind kind);
    /// Only kind 0 scores.
    void ChallengeAddToScore(int kind);

    // Each call shows the breakdown and pays it.
    /// Expects the outcome to be stored and, after a win, the mission number to be advanced.
    void CalculateScores();
    void CalculateWeaponTryScore() { PayOut(kTryOutReward); }

private:
    void PayOut(int reward) const;
};
