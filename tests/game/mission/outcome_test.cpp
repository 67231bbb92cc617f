/*
 * Checks how a mission ends and what it pays, from the event that ends it to the gold, the mission
 * number and the failure flag in the store. OutcomeTest plays whole missions and also runs the
 * payment alone on a bare object. CountDownTest covers the timer that can end a mission: its
 * wording, the event it sends at zero, its precision and its setting from a server's clock.
 */
#include "game/meta/count_down_timer.h"
#include "mission_test.h"
#include "platform/scene/scenes.h"
#include "platform/services/web/web.h"
#include "platform/ui/elements/label.h"

namespace {

using platform::CheckedStore;
using testing::ElementsAre;

class OutcomeTest : public MissionTest {
protected:
    /// 12 + 4 + 5 gold.
    static void Earn21(ScoreCalculator& scores) {
        // Three of kind 0, two of kind 1, five of kind 2 and one of kind 3 together make the 21.
        for (const int kind : {0, 0, 0, 1, 1, 2, 2, 2, 2, 2, 3}) scores.AddToScore(static_cast<ScoreKind>(kind));
    }
};

TEST_F(OutcomeTest, AWinIsRecordedAndPaidOnceAndLeadsBackToTheMenu) {
    Begin();
    EXPECT_EQ(Saved(profile::kEnergy), 9);
    Earn21(Scores());
    // Only the first event may count. Gold goes from 1000 to 1000 + 350 + 21 = 1371; a second
    // payment would raise it again, and the late failure would set the flag checked below.
    for (const char* event : {"level_success", "level_failed", "level_success"}) EndMission(event);
    EXPECT_EQ(Saved(profile::kGold), 1371);
    EXPECT_EQ(Saved(profile::kCurrentMission), 2);
    EXPECT_FALSE(profile::IsFlagSet(profile::kLastMissionFailed));
    // The first entry spells out std::pair so that the list's element type can be deduced for the
    // plain braces after it. The four prices add up: 350 + 5 + 4 + 12 = 371.
    for (const auto& [name, text] : {std::pair("txt_result", "MISSION COMPLETE"),
                                     {"txt_mission_price", "350"},
                                     {"txt_normal_kill_price", "5"},
                                     {"txt_headshot_damage_price", "4"},
                                     {"txt_headshotkill_price", "12"},
                                     {"txt_total_price", "371"}}) {
        EXPECT_EQ(TextOf(name), text);
    }

    RunFor(2);
    EXPECT_EQ(platform::TimeScale(), 0);
    Click("btn_continue");
    Step();
    EXPECT_EQ(platform::Engine::State<platform::Scenes>().ActiveName(), "Demo1");
    EXPECT_EQ(platform::TimeScale(), 1);
}

TEST_F(OutcomeTest, GivingUpFromThePausePaysOnlyTheBonuses) {
    Begin();
    Earn21(Scores());
    Click("btn_pause");
    Step();
    Click("btn_give_up");
    RunFor(2);
    // 1000 + 21: the mission's 350 is missing, and the mission number stays at 1 so that it can be
    // played again.
    EXPECT_EQ(Saved(profile::kGold), 1021);
    EXPECT_EQ(Saved(profile::kCurrentMission), 1);
    EXPECT_TRUE(profile::IsFlagSet(profile::kLastMissionFailed));
    EXPECT_TRUE(CanReach("btn_continue"));
}

TEST_F(OutcomeTest, ASurvivalIsWonAfterTwoMinutes) {
    Begin();
    EndMission("survive");
    EXPECT_EQ(Saved(profile::kLevelType), 1);
    RunFor(119.5f, 0.25f);
    // Half a second is left of the 120, and the label drops fractions. The next 0.6 seconds cross
    // the end and pay the 350 without any bonus.
    EXPECT_EQ(TextOf("txt_survive"), "Survive : 0:00");
    EXPECT_EQ(Saved(profile::kGold), 1000);
    RunFor(0.6f);
    EXPECT_EQ(Saved(profile::kGold), 1350);
}

TEST_F(OutcomeTest, TheTouchControlsWalkAndShoot) {
    Begin();
    TapControl("Attack");
    TiltStick({0, 1});
    RunFor(1);
    EXPECT_EQ(TextOf("txt_ammo_count"), "6/300");
    EXPECT_GT(Position().z, 1);
}

TEST_F(OutcomeTest, TheProfileDecidesWhatIsPaidEvenWithoutAResultPanel) {
    // NextMission is the number after the one just won, so 2 pays the first mission's 350 plus 21,
    // and 21 pays 4600 plus 21. A failure pays only the 21. A flag that is neither yes nor no, or
    // a win with a number of 1 or 22, pays nothing, not even the bonuses.
    const struct {
        int NextMission;
        const char* Failed;
        int Paid;
    } cases[] = {{2, "no", 371},  {2, "", 371}, {21, "no", 4621}, {1, "yes", 21},
                 {2, "maybe", 0}, {1, "no", 0}, {22, "no", 0}};
    auto& scores = Make<ScoreCalculator>();
    Earn21(scores);
    for (const auto& each : cases) {
        // Gold starts from 0 in each case, while the score tally is kept: CalculateScores reads it
        // without using it up.
        CheckedStore().SetInt(profile::kGold, 0);
        CheckedStore().SetInt(profile::kCurrentMission, each.NextMission);
        CheckedStore().SetString(profile::kLastMissionFailed, each.Failed);
        scores.CalculateScores();
        EXPECT_EQ(Saved(profile::kGold), each.Paid) << each.NextMission << each.Failed;
    }

    platform::PlainStore().SetInt(profile::kCurrentMission, 20);
    scores.CalculateScores();
    scores.CalculateWeaponTryScore();
    // The last case left the gold at 0, so this is what the two calls add together.
    EXPECT_EQ(Saved(profile::kGold), 2250 + 21);

    platform::PlainStore().SetInt(profile::kGold, 5);
    scores.CalculateWeaponTryScore();
    EXPECT_EQ(Saved(profile::kGold), 5);
}

class CountDownTest : public MissionTest {
protected:
    // The timer finds its label through a field set here, and the machine is there to receive the
    // event that Listen records.
    CountDownTimer& Countdown(std::string name, double seconds) {
        auto& timer = Make<CountDownTimer>(std::move(name));
        timer.timerLabel = &timer.Object().AddComponent<platform::Label>();
        timer.Object().AddComponent<platform::StateMachine>();
        timer.myTimer = seconds;
        return timer;
    }
};

TEST_F(CountDownTest, TheObjectsNameChoosesTheWording) {
    const std::pair<const char*, const char*> cases[] = {
        {"other", "Survive : 2:05"},
        {"level_challenge", "Remaining Time : 2:05"},
        {"daily_challenge", "Ends In : 1:02:05"},
        {"Scores_Dialog", "Ends In : 1:02:05"},
        {"txt_challenge_ends_in_time", "1:02:05"},
        {"txt_count_3", "5"},
        {"txt_next_reward", "Next Reward Will Be Available In : 1:02:05"},
        {"txt_next_reward_daily", "Next Reward  : 1:02:05"}};
    for (const auto& [name, text] : cases) {
        // 3725.5 seconds are 1 hour, 2 minutes and 5.5 seconds. The spare half second keeps the 5
        // on display after one frame.
        Countdown(name, 3725.5);
        Step();
        EXPECT_EQ(TextOf(name), text);
    }
}

TEST_F(CountDownTest, ZeroSendsOneEventAndALongFrameNeverGoesBelowIt) {
    Countdown("mission", 0.15);
    Countdown("txt_count_3", 0.1).not_level_counter = true;
    CountDownTimer& reward = Countdown("reward", 0.15);
    reward.not_level_counter = true;
    reward.timerLabel = nullptr;
    const auto& mission_events = Listen("mission");
    const auto& start_events = Listen("txt_count_3");
    const auto& reward_events = Listen("reward");
    // The first frame of 0.2 already passes every timer's end, and four more would show a repeated
    // event. The timer without a label still counts down but sends nothing.
    Step(5, 0.2f);
    EXPECT_EQ(TextOf("mission"), "Survive : 0:00");
    EXPECT_THAT(mission_events, ElementsAre("level_success"));
    EXPECT_THAT(start_events, ElementsAre("start_challenge"));
    EXPECT_THAT(reward_events, ElementsAre());
    EXPECT_LT(reward.myTimer, 0.1);
}

TEST_F(CountDownTest, ManyHoursRunAtTheRightSpeed) {
    const CountDownTimer& timer = Countdown("daily_challenge", 80'000);
    // 600 frames of a sixtieth make 10 seconds. Near 80,000 a float moves in steps of 1/128, so
    // each frame would take off 0.015625 and the sum would be only 9.375.
    Step(600);
    EXPECT_NEAR(timer.myTimer, 79'990, 0.001);
}

TEST_F(CountDownTest, CountsToTheServersMidnightAndGivesUpAfterFourFailures) {
    auto& carrier = platform::Engine::State<platform::Web>().Carrier;
    CountDownTimer& timer = Countdown("daily_challenge", 120);
    const auto ask = [&] {
        timer.GetChallengeTimes();
        // Frames of zero length let the request and its retries proceed while the countdown itself
        // stands still.
        Step(12, 0);
        return timer.myTimer;
    };
    carrier = [](auto request) { request->Finish("2024-02-28T23:59:30"); };
    EXPECT_EQ(ask(), 120);
    carrier = [](auto request) { request->Finish("2024-02-28 23:59:30"); };
    // 23:59:30 is 30 seconds before midnight. The form with a T between day and time was refused
    // and left the 120 untouched.
    EXPECT_EQ(ask(), 30);

    std::vector<std::string> asked;
    carrier = [&](auto request) {
        asked.push_back(request->Url());
        request->Fail("down");
    };
    EXPECT_EQ(ask(), 30);
    EXPECT_EQ(asked, std::vector<std::string>(4, "/karvelo/time.php"));
    EXPECT_EQ(CountLogged("Error Loading World Clock. Retrying connection 3"), 1);
    EXPECT_EQ(CountLogged("Error Loading World Clock:down"), 1);
}

}  // namespace
