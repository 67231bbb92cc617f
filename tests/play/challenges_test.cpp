/*
 * Plays the two daily challenges from menu to menu and checks what they cost, pay and leave
 * behind. The pistol challenge is a timed round of bottle shooting whose score is posted to a
 * server; the weapon try-out lends the weapon of the day for a fight. The calendar is set by hand,
 * so the tests can cross midnight or choose the lent weapon by date. Score requests can be
 * recorded on their way to the server, or made to fail.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "game/meta/count_down_timer.h"
#include "game/meta/profile.h"
#include "game/meta/score_calculator.h"
#include "game/play/actors/breakable_object.h"
#include "game/play/cross_hair.h"
#include "game/play/kit/events/player_event_handler.h"
#include "game/play/kit/weapons/weapon_shooter.h"
#include "game/play/weapon_stats.h"
#include "platform/machines/state_machine.h"
#include "platform/math/date_time.h"
#include "platform/scene/scenes.h"
#include "platform/services/analytics.h"
#include "platform/services/digest.h"
#include "platform/services/storage/checked_settings.h"
#include "platform/services/web/http_client.h"
#include "platform/services/web/web.h"
#include "scripted_player.h"

namespace {

using platform::CheckedStore;
using platform::Engine;
using platform::FindObject;
using testing::ElementsAre;
using testing::EndsWith;

/// Starts on the 14th at noon, with a fresh profile.
class DailyChallengeTest : public ScriptedPlayer {
protected:
    void SetUp() override { StartGame(); }

    void GiveUp() {
        Click("btn_pause");
        Click("btn_give_up");
        EXPECT_FALSE(AwaitResult());
    }

    // The date is set before the menu loads, so the menu opens on the new day.
    void ComeBackOn(platform::DateTime time) {
        GetEngine().GetCalendar().Set(time);
        ASSERT_TRUE(Engine::State<platform::Scenes>().LoadNow("Demo1"));
        RunFor(1);
    }
};

class PistolChallengeTest : public DailyChallengeTest {
protected:
    /// The requests still go to the server.
    void WatchScorePosts() {
        Engine::State<platform::Web>().Carrier = [this](std::shared_ptr<platform::WebRequest> request) {
            if (request->Url().find("addgems.php") != std::string::npos) m_Posts.push_back(request->Url());
            // The client is polled until it is idle, so the request has ended before the carrier
            // returns and the game sees no delay.
            platform::HttpClient client;
            client.Start(std::move(request), {});
            for (client.Poll(); client.IsBusy(); client.Poll()) client.Wait();
        };
    }

    std::vector<std::string> ShownScores() {
        return {TextOf("txt_your_score"), TextOf("txt_your_daily_best"), TextOf("txt_todays_best")};
    }

    // Counts the bottles that are standing now; shot ones drop out once they are cleared away.
    static std::size_t BottleCount() { return platform::FindComponents<BreakableObject>().size(); }

    std::vector<std::string> m_Posts;
};

TEST_F(PistolChallengeTest, ARoundIsCountedInAndPostsItsSignedScoreAfterAMinute) {
    WatchScorePosts();
    const int gold = Saved(profile::kGold);
    ASSERT_NO_FATAL_FAILURE(EnterPistolChallenge());
    // Declared in the test, so the subscription belongs to an owner that lives through the whole
    // round.
    platform::Referable listener;
    std::vector<std::string> events;
    Get<platform::StateMachine>("txt_count_3").Received.Subscribe(listener, [&](const std::string& event) {
        events.push_back(event);
    });
    EXPECT_EQ(TextOf("txt_count_3"), "3");
    EXPECT_EQ(TextOf("txt_ammo_count"), "7/300");
    EXPECT_EQ(BottleCount(), 0u);

    // The first event of the counter marks the end of the count-in. Half a second later the minute
    // already reads 0:59.
    ASSERT_TRUE(RunUntil([&] { return !events.empty(); }));
    RunFor(0.5f);
    EXPECT_EQ(TextOf("Canvas/level_challenge"), "Remaining Time : 0:59");
    ShootBottles(7);
    // Seven hits alone post nothing; the score goes out when the round ends.
    EXPECT_THAT(m_Posts, ElementsAre());
    ASSERT_TRUE(AwaitResult());

    const std::string id = Engine::State<platform::Analytics>().UserId();
    // The signature is the MD5 of user id, score and key joined in that order, with the score as
    // the text "7".
    const std::string hash = platform::Md5(id + "7" + Engine::State<platform::GameServer>().ScoreKey);
    EXPECT_THAT(m_Posts, ElementsAre(EndsWith("&score=7&hash=" + hash)));
    EXPECT_THAT(ShownScores(), ElementsAre("7", "7", "7"));
    EXPECT_THAT(events, ElementsAre("start_challenge"));

    ReturnToMenu();
    // The round leaves gold, energy and mission progress as they were.
    EXPECT_EQ(Saved(profile::kGold), gold);
    EXPECT_EQ(Saved(profile::kEnergy), 10);
    EXPECT_EQ(Saved(profile::kLastMission), 1);
}

TEST_F(PistolChallengeTest, ShotBottlesScoreAreClearedAwayAndComeBack) {
    ASSERT_NO_FATAL_FAILURE(EnterPistolChallenge());
    ASSERT_TRUE(RunUntil([] { return BottleCount() > 0; }));
    const auto standing = platform::FindComponents<BreakableObject>();
    // Plain pointers would dangle once a bottle is destroyed. These references turn empty instead,
    // which is how the three shot ones are counted below.
    const std::vector<Ref<BreakableObject>> bottles(standing.begin(), standing.end());

    ShootBottles(3);
    EXPECT_EQ(TextOf("txt_score"), "SCORE : 3");
    EXPECT_TRUE(FindObject("fragments"));
    RunFor(2);
    EXPECT_EQ(std::ranges::count_if(bottles, [](const auto& bottle) { return !bottle; }), 3);
    EXPECT_FALSE(FindObject("fragments"));
    // The bottles are back about four seconds after the shots: 2 seconds above and 2.1 here.
    RunFor(2.1f);
    EXPECT_EQ(BottleCount(), bottles.size());
}

TEST_F(PistolChallengeTest, NoShotIsFiredAfterTheTimeIsUp) {
    ASSERT_NO_FATAL_FAILURE(EnterPistolChallenge());
    ShootBottles(1);
    // The trigger stays down while the timer is set to zero, so a shot after the end would lower
    // the ammo count.
    HoldControl("Attack");
    Get<CountDownTimer>("Canvas/level_challenge").myTimer = 0;
    // A few frames let the end of the round take effect before the rounds are counted.
    Step(3);
    const int rounds = Player().CurrentWeaponAmmoCount.Get();
    ASSERT_TRUE(AwaitResult());
    EXPECT_EQ(Player().CurrentWeaponAmmoCount.Get(), rounds);
}

TEST_F(PistolChallengeTest, ItIsFreeOnceADayAndThenCostsTwoGems) {
    CheckedStore().SetInt(profile::kGem, 3);
    // The first round is free and leaves 3 gems; the second costs 2 and leaves 1.
    for (const int gems_left : {3, 1}) {
        ASSERT_NO_FATAL_FAILURE(EnterPistolChallenge());
        EXPECT_EQ(Saved(profile::kGem), gems_left);
        GiveUp();
        ReturnToMenu();
    }

    // One minute before midnight is still the same day, and the 1 gem left does not cover the fee
    // of 2. Two minutes later the round is free again.
    ComeBackOn({2019, 3, 14, 23, 59});
    OpenMissions();
    Click("btn_daily_pistol");
    Click("btn_play_mission");
    RunFor(1);
    EXPECT_TRUE(FindObject("No_Gem_Dialog"));
    EXPECT_EQ(SceneName(), "Demo1");

    ComeBackOn({2019, 3, 15, 0, 1});
    EnterPistolChallenge();
    EXPECT_EQ(Saved(profile::kGem), 1);
}

TEST_F(PistolChallengeTest, PlayingAgainIsFreeAndKeepsTheBestScore) {
    ASSERT_NO_FATAL_FAILURE(EnterPistolChallenge());
    ShootBottles(2);
    GiveUp();
    Click("btn_restart");
    // The counter showing again means that the restarted round has begun.
    ASSERT_TRUE(RunUntil([] { return FindObject("txt_count_3") != nullptr; }));
    EXPECT_EQ(TextOf("txt_score"), "SCORE : 0");

    ShootBottles(1);
    // The round before was given up from the pause menu, so a time scale left at zero would show
    // here.
    EXPECT_EQ(platform::TimeScale(), 1);
    GiveUp();
    // This round's score is 1, while both best scores keep the 2 from the round before.
    EXPECT_THAT(ShownScores(), ElementsAre("1", "2", "2"));
    // Neither the first round nor the restart has taken any of the ten gems.
    EXPECT_EQ(Saved(profile::kGem), 10);
}

TEST_F(PistolChallengeTest, WithoutTheServerTheScoreIsStillShown) {
    ASSERT_NO_FATAL_FAILURE(EnterPistolChallenge());
    // Replaced after entering, so only requests from the round itself fail. The two best scores
    // then show a dash, and the player's own score remains.
    Engine::State<platform::Web>().Carrier = [](auto request) { request->Fail("unreachable"); };
    ShootBottles(1);
    GiveUp();
    EXPECT_THAT(ShownScores(), ElementsAre("1", "-", "-"));
    EXPECT_EQ(CountLogged("There was an error posting the high score: unreachable"), 1);
    EXPECT_EQ(CountLogged("ERROR: unreachable"), 1);
    // These errors are expected, so they are taken off the record once counted.
    TakeErrors();
}

using WeaponTryOutTest = DailyChallengeTest;

TEST_F(WeaponTryOutTest, TheDaysWeaponIsLentWithItsUpgradesAndAWinPaysOnceADay) {
    const profile::Loadout loadout = profile::ReadLoadout();
    const int gold = Saved(profile::kGold);
    ASSERT_NO_FATAL_FAILURE(EnterWeaponTryOut());
    EXPECT_EQ(Player().CurrentWeaponName.Get(), "8Ak47");
    EXPECT_EQ(TextOf("txt_ammo_count"), "48/800");
    // The rate is the time between shots: 10.8 shots a second make about 0.093 seconds.
    EXPECT_FLOAT_EQ(Get<rk_Shooter>("FPSCamera/8Ak47").ProjectileFiringRate, 1 / 10.8f);
    EXPECT_EQ(WeaponStats::Find()->GetWeaponDamage(), 50);
    EXPECT_EQ(Player().CurrentWeaponReloadDuration.Get(), 1.2f);
    EXPECT_EQ(Get<CrossHair>("AdvancedPlayer").stability, 140);

    ASSERT_TRUE(Fight());
    const ScoreCalculator& score = *ScoreCalculator::Find();
    EXPECT_EQ(score.headshot_kill_count + score.normal_kill_count, 24);
    // The win pays 2250 and the usual bonus. With 10 headshot kills, 12 headshot hits and 14
    // normal kills that is 2250 + 40 + 24 + 14 = 2328.
    const int pay = 2250 + 4 * score.headshot_kill_count + 2 * score.headshot_damage_count + score.normal_kill_count;
    EXPECT_EQ(TextOf("txt_total_price"), std::to_string(pay));

    ReturnToMenu();
    EXPECT_EQ(Saved(profile::kGold), gold + pay);
    // The lent weapon must not remain in the player's own loadout.
    EXPECT_EQ(profile::ReadLoadout(), loadout);
    EXPECT_EQ(Saved(profile::kEnergy), 10);
    EXPECT_EQ(Saved(profile::kLastMission), 1);
    OpenMissions();
    Click("btn_weapon_try");
    // The try-out is used up for this day, so the window has no play button.
    EXPECT_FALSE(FindObject("btn_play_mission"));
}

TEST_F(WeaponTryOutTest, EquippedItemsAreOfferedExceptForGrenades) {
    profile::WriteLoadout({"1Pistol", "0", "i_grenade", "i_ammobox"});
    // Both items are in stock, so a missing button is not due to an empty supply.
    for (const char* item : {"i_grenade", "i_ammobox"}) CheckedStore().SetInt(item, 1);
    ASSERT_NO_FATAL_FAILURE(EnterWeaponTryOut());
    EXPECT_FALSE(FindObject("Button-Item1"));
    Click("Button-Item2");
    // One use takes the single box from the stock.
    EXPECT_EQ(Saved("i_ammobox"), 0);
}

TEST_F(WeaponTryOutTest, ADeathPaysTooAndIsNoLostMission) {
    const int gold = Saved(profile::kGold);
    ASSERT_NO_FATAL_FAILURE(EnterWeaponTryOut());
    // Nobody shoots, so the result comes from the player's death.
    EXPECT_FALSE(AwaitResult());
    EXPECT_TRUE(Player().Dead.Active());
    ReturnToMenu();
    EXPECT_EQ(Saved(profile::kGold), gold + 2250);
    // A failure noted here would count as a lost mission, although none was played.
    EXPECT_NE(CheckedStore().GetString(profile::kLastMissionFailed), "yes");
}

TEST_F(WeaponTryOutTest, TheWeakestWeaponWinsItEvenAfterASurvivalMission) {
    // Leaves the level type behind as a survival mission would, to show that it does not disturb
    // the try-out.
    CheckedStore().SetInt(profile::kLevelType, 1);
    ComeBackOn({2019, 3, 16, 12});
    ASSERT_NO_FATAL_FAILURE(EnterWeaponTryOut());
    EXPECT_EQ(Player().CurrentWeaponName.Get(), "5M10");
    EXPECT_TRUE(Fight());
}

TEST_F(DailyChallengeTest, BothCanBePlayedInOneSitting) {
    PlayPistolChallenge(1);
    EXPECT_TRUE(PlayWeaponTryOut());
    EnterMission();
    // After both challenges the mission starts with the player's own pistol and its full ammo, not
    // with the lent weapon.
    EXPECT_EQ(Player().CurrentWeaponName.Get(), "1Pistol");
    EXPECT_EQ(TextOf("txt_ammo_count"), "7/300");
}

}  // namespace
