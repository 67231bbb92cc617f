/*
 * Plays the pistol challenge and the weapon try-out from the menu and back by clicks and touch
 * controls. Both go in through EnterChallenge, whose fatal assertion leaves just that method, so
 * the callers look for a fatal failure before they shoot or fight. The pistol round takes bottle
 * after bottle and counts hits by the game's own score, while the try-out is left to Fight.
 */
#include "game/meta/score_calculator.h"
#include "game/play/actors/breakable_object.h"
#include "game/play/kit/events/player_event_handler.h"
#include "platform/physics/collider.h"
#include "scripted_player.h"

namespace {

/// Degrees.
constexpr float kBottleAimTolerance = 0.2f;

/// A broken one has no collider.
const platform::Collider* FirstWholeBottle() {
    for (const auto* bottle : platform::FindComponents<BreakableObject>()) {
        if (const auto* collider = bottle->Object().GetComponent<platform::Collider>()) return collider;
    }
    return nullptr;
}

}  // namespace

void ScriptedPlayer::PlayPistolChallenge(int bottles) {
    ASSERT_NO_FATAL_FAILURE(EnterPistolChallenge());
    ShootBottles(bottles);
    ASSERT_TRUE(AwaitResult());
    ReturnToMenu();
}

bool ScriptedPlayer::PlayWeaponTryOut() {
    EnterWeaponTryOut();
    // An ASSERT macro returns without a value, so a method that returns bool has to ask for the
    // failure itself.
    if (HasFatalFailure()) return false;
    const bool has_won = Fight();
    ReturnToMenu();
    return has_won;
}

void ScriptedPlayer::EnterPistolChallenge() { EnterChallenge("btn_daily_pistol", "level_challenge"); }

void ScriptedPlayer::EnterWeaponTryOut() { EnterChallenge("btn_weapon_try", "level_weapon_try"); }

void ScriptedPlayer::EnterChallenge(std::string_view card, std::string_view scene) {
    OpenMissions();
    Click(card);
    Click("btn_play_mission");
    ASSERT_TRUE(AwaitScene(scene)) << scene << " does not load";
    RunFor(0.5f);
}

void ScriptedPlayer::ShootBottles(int count) {
    // Held by reference, so that the loop sees the score rise as bottles break.
    const int& score = ScoreCalculator::Find()->challenge_normal_score;
    // Relative to the present score: from 3, a count of 5 sets the goal at 8.
    const int goal = score + count;
    const float deadline = platform::GameTime() + kPatience;
    for (; score < goal && !ShowsResult() && platform::GameTime() < deadline; Step()) {
        const platform::Collider* bottle = FirstWholeBottle();
        if (!bottle) continue;
        const Vec3 mark = bottle->WorldBounds().Center;
        ReloadBelow(1);
        AimAt(mark);
        // Asked after the reload and the swipe, since the pointer is not captured before the round
        // starts and no shot is due during a reload.
        const bool is_ready = platform::GetInput().IsPointerCaptured() && !Player().Reload.Active();
        if (is_ready && AimError(mark) < kBottleAimTolerance) TapControl("Attack");
    }
    EXPECT_EQ(score, goal) << "the round ends too soon";
}
