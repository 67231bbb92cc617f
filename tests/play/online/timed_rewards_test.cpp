/*
 * Checks the two rewards that the menu gives for time passed: the seven-day cycle of daily rewards
 * and the energy that refills by one point an hour. Tests set the stored progress, move the
 * calendar and reload the menu, which works out anew what is due; some then let the menu run on to
 * see a countdown end. Values written through CheckedStore count as genuine. The same keys written
 * through PlainStore stand for altered entries, which are not paid into.
 */
#include "game/meta/rewards/daily_rewards.h"
#include "game/meta/rewards/energy_rewards.h"
#include "online_test.h"
#include "platform/services/notifications.h"
#include "platform/ui/elements/bar.h"

namespace {

using platform::CheckedStore;
using platform::DateTime;
using platform::Engine;
using platform::PlainStore;
using testing::ElementsAre;
using testing::StartsWith;

class DailyRewardTest : public OnlineTest {
protected:
    DailyRewardsModified& Daily() { return Get<DailyRewardsModified>("DailyRewards"); }

    // Turns a point in time into the hours that ComeBackAfter takes, so that a test can name the
    // exact second of a return.
    void ComeBackAt(DateTime time) { ComeBackAfter((time - GetEngine().GetCalendar().Now()).TotalHours()); }

    // Gathers every lit day instead of stopping at the first, so a second highlight by mistake
    // fails the comparison too.
    std::vector<int> HighlightedDays() {
        std::vector<int> days;
        for (int day = 1; day <= 7; ++day) {
            if (IsShown("day" + std::to_string(day) + "/blink")) days.push_back(day);
        }
        return days;
    }

    // Hidden slots are skipped, so the result has one text for each reward shown, in the order of
    // the slots.
    std::vector<std::string> ShownRewards() {
        std::vector<std::string> texts;
        for (const std::string slot : {"rew1", "rew2", "rew3", "rew4"}) {
            const std::string label = "scroll_reward/content_reward/" + slot + "/img_reward/txt_reward";
            if (IsShown(label)) texts.push_back(TextOf(label));
        }
        return texts;
    }
};

TEST_F(DailyRewardTest, ANewPlayerIsOfferedTheFirstDay) {
    // These amounts are the base of the sums in the other tests: 1000 gold, 10 silver and 10 gems.
    EXPECT_THAT((std::vector{TextOf("txt_gold"), TextOf("txt_silver"), TextOf("txt_gem")}),
                ElementsAre("1000", "10", "10"));
    EXPECT_EQ(Get<platform::Bar>("bar_energy").Value(), 10);
    EXPECT_EQ(Get<platform::Bar>("bar_exp_level").Value(), 9);
    EXPECT_EQ(PlainStore().GetInt(profile::kDayOfMonth), 14);
    EXPECT_THAT(HighlightedDays(), ElementsAre(1));
    EXPECT_FALSE(IsShown("txt_next_reward_daily"));

    Click("btn_claim");
    EXPECT_FALSE(IsShown("Daily_Rewards_Dialog"));
    EXPECT_EQ(TextOf("txt_gold"), "2500");
    EXPECT_THAT(ShownRewards(), ElementsAre("1500 Golds"));
    EXPECT_EQ(Engine::State<platform::Analytics>().Events().back(),
              (platform::AnalyticsEvent{"daily_reward", {{"reward_no", 1}}}));

    // Six reminders follow a claim, one for each of the next days. Reminder n has the id 15000 + n
    // and a delay of n times 86401 seconds, a day and a second: the third comes after 259203.
    std::vector<std::pair<int, int>> reminders;
    for (const auto& [id, notice] : Engine::State<platform::Notifications>().Pending()) {
        reminders.emplace_back(id, notice.Delay);
        EXPECT_EQ(notice.Text, "Your Daily Reward is Ready!");
    }
    const std::vector<std::pair<int, int>> expected = {{15001, 86401},  {15002, 172802}, {15003, 259203},
                                                       {15004, 345604}, {15005, 432005}, {15006, 518406}};
    EXPECT_EQ(reminders, expected);

    // Claims past the closed dialog. The gold stays at 1000 + 1500, and the attempt is only
    // logged.
    Daily().ClaimPrize();
    EXPECT_EQ(Saved(profile::kGold), 2500);
    EXPECT_EQ(CountLogged("claim the same reward twice"), 1);
}

TEST_F(DailyRewardTest, SevenClaimsPayTheWholeCycleWhichThenStartsAgain) {
    const std::vector<std::string> shown_by_day[] = {{"1500 Golds"},
                                                     {"2000 Golds"},
                                                     {"10 Gems"},
                                                     {"1 X FIRST AID KIT"},
                                                     {"2500 Golds"},
                                                     {"1 X BRONZE CRATE"},
                                                     {"2 X GRENADE", "1 X MAGNUM REVOLVER"}};
    // The subscription shows that each claim is announced once and with its own day number, apart
    // from what the dialogs show.
    platform::Referable listener;
    std::vector<int> claimed;
    DailyRewardsModified::onClaimPrize().Subscribe(listener, [&](int day) { claimed.push_back(day); });
    for (int day = 1; day <= 7; ++day) {
        EXPECT_THAT(HighlightedDays(), ElementsAre(day));
        Click("btn_claim");
        EXPECT_EQ(ShownRewards(), shown_by_day[day - 1]);
        // Missed days keep the streak.
        ComeBackAfter(day == 3 ? 240 : 24);
    }
    EXPECT_THAT(claimed, ElementsAre(1, 2, 3, 4, 5, 6, 7));
    // Gold comes from days 1, 2 and 5: 1000 + 1500 + 2000 + 2500 = 7000. Day 3 adds 10 gems to the
    // first 10, and silver is never paid.
    EXPECT_EQ(Saved(profile::kGold), 7000);
    EXPECT_EQ(Saved(profile::kGem), 20);
    EXPECT_EQ(Saved(profile::kSilver), 10);
    EXPECT_EQ(Saved("i_firstaidkit"), 1);
    EXPECT_EQ(Saved("i_bronzebox"), 1);
    EXPECT_EQ(Saved("i_grenade"), 2);
    EXPECT_THAT(HighlightedDays(), ElementsAre(1));

    // Puts the player before day 7 once more, to win a revolver that is already owned. The reward
    // is shown again, but the weapon stays listed once, and each list of upgrades keeps one entry
    // for each of the two weapons.
    PlainStore().SetInt("DailyLastReward", 6);
    ComeBackAfter(0);
    Click("btn_claim");
    EXPECT_EQ(ShownRewards(), shown_by_day[6]);
    EXPECT_THAT(CheckedStore().GetStringArray(profile::kPurchasedWeapons), ElementsAre("1Pistol", "2Revolver"));
    for (const auto kind : profile::kUpgradeKinds) EXPECT_THAT(CheckedStore().GetIntArray(kind), ElementsAre(0, 0));
}

TEST_F(DailyRewardTest, TheNextRewardIsDueADayAfterTheMinuteOfTheClaim) {
    // The claim falls at about 10:00:45. The stored time is 10:00:00, so the seconds are cut off
    // and not rounded, which would give 10:01.
    ComeBackAt(DateTime(2019, 3, 15, 10, 0, 1));
    RunFor(44.5f, 0.5f);
    ASSERT_TRUE(ClaimDailyReward());
    EXPECT_EQ(PlainStore().GetString("DailyLastRewardTime"), "2019-03-15T10:00:00.0000000");

    ComeBackAt(DateTime(2019, 3, 16, 9, 58, 30));
    EXPECT_FALSE(IsShown("Daily_Rewards_Dialog"));
    Click("btn_daily_reward");
    Step(2);
    EXPECT_FALSE(IsShown("btn_claim"));
    EXPECT_THAT(HighlightedDays(), ElementsAre(1));
    // The countdown starts from two minutes, the distance from 09:58 to 10:00, and not from the 90
    // seconds that remain at 09:58:30. So the button is still hidden after 119 seconds and there
    // three seconds later.
    EXPECT_EQ(TextOf("txt_next_reward_daily"), "Next Reward  : 0:01:59");
    RunFor(119, 0.25f);
    EXPECT_FALSE(IsShown("btn_claim"));
    RunFor(3);
    EXPECT_TRUE(IsShown("btn_claim"));

    // One second past 10:00 is enough for the second day, although the claim itself was made some
    // 45 seconds after the full minute.
    ComeBackAt(DateTime(2019, 3, 16, 10, 0, 1));
    EXPECT_THAT(HighlightedDays(), ElementsAre(2));
}

TEST_F(DailyRewardTest, OddStoredClaimsStillLeadToAnOffer) {
    // An unreadable time or a day outside the cycle of 1 to 7 starts it again at day 1. A claim
    // dated in the future, six days after the test's clock, does not lock the player out: day 4
    // follows day 3 at once.
    const struct {
        int Day;
        const char* Time;
        int Offered;
    } cases[] = {{3, "last week", 1},
                 {8, "2019-03-01T10:00:00.0000000", 1},
                 {-2, "2019-03-01T10:00:00.0000000", 1},
                 {3, "2019-03-20T10:00:00.0000000", 4}};
    for (const auto& [day, time, offered] : cases) {
        PlainStore().SetInt("DailyLastReward", day);
        PlainStore().SetString("DailyLastRewardTime", time);
        ComeBackAfter(0);
        EXPECT_THAT(HighlightedDays(), ElementsAre(offered)) << day << " at " << time;
    }
}

TEST_F(DailyRewardTest, AnAlteredEntryIsNotPaidButTheClaimCounts) {
    // Written past CheckedStore, so the entry counts as altered. The 1500 gold are withheld and no
    // reward is shown, but the day is used up.
    PlainStore().SetInt(profile::kGold, 5);
    Click("btn_claim");
    EXPECT_EQ(Saved(profile::kGold), 5);
    EXPECT_EQ(PlainStore().GetInt("DailyLastReward"), 1);
    EXPECT_FALSE(IsShown("Video_Reward_Dialog"));
    EXPECT_FALSE(IsShown("Daily_Rewards_Dialog"));

    // Day 7 has two rewards, and only the one with the altered entry is dropped: the grenades stay
    // at 9 and the revolver is still given, as the second weapon at position 1.
    PlainStore().SetInt("DailyLastReward", 6);
    PlainStore().SetInt("i_grenade", 9);
    ComeBackAfter(24);
    Click("btn_claim");
    EXPECT_EQ(Saved("i_grenade"), 9);
    EXPECT_THAT(ShownRewards(), ElementsAre("1 X MAGNUM REVOLVER"));
    EXPECT_EQ(profile::PurchasePosition("2Revolver"), 1);
}

class EnergyRefillTest : public OnlineTest {
protected:
    EnergyRewards& Refill() { return Get<EnergyRewards>("EnergyRewards"); }
    // Long steps of ten seconds keep the simulated hours cheap, at the price of a countdown that
    // is only exact to such a step.
    void Wait(float seconds) { RunFor(seconds, 10); }
};

TEST_F(EnergyRefillTest, HoursAwayAndHoursInTheMenuEachPayOnePoint) {
    CheckedStore().SetInt(profile::kEnergy, 2);
    // Three full hours pay three points, 2 + 3 = 5. The half hour left over is not lost, but
    // shortens the wait for the next point to 1800 seconds.
    ComeBackAfter(3.5);
    EXPECT_EQ(Saved(profile::kEnergy), 5);
    EXPECT_EQ(Get<platform::Bar>("bar_energy").Value(), 5);
    EXPECT_NEAR(Refill().SecondsLeft(), 1800, 2);

    ComeBackAfter(0.25);
    EXPECT_NEAR(Refill().SecondsLeft(), 900, 2);
    // Ten seconds short of the 900, nothing is paid. After 3600 seconds in all, one point has come
    // at 900 and the next is due at 4500, so 900 seconds are left again.
    Wait(890);
    EXPECT_EQ(Saved(profile::kEnergy), 5);
    Wait(2710);
    EXPECT_EQ(Saved(profile::kEnergy), 6);
    EXPECT_EQ(Get<platform::Bar>("bar_energy").Value(), 6);

    ComeBackAfter(0);
    EXPECT_EQ(Saved(profile::kEnergy), 6);
    EXPECT_NEAR(Refill().SecondsLeft(), 900, 25);
}

TEST_F(EnergyRefillTest, ItFillsTheBarButNeverLowersIt) {
    // Five hours would lift 8 to 13, but the bar ends at 10. An amount already above that, such as
    // 12, is kept and not cut down, and a reset changes none of them.
    for (const auto& [before, after] : {std::pair{8, 10}, {10, 10}, {12, 12}}) {
        CheckedStore().SetInt(profile::kEnergy, before);
        ComeBackAfter(5);
        EXPECT_EQ(Saved(profile::kEnergy), after);
        Get<EnergyRewardInterface>("EnergyRewards").OnResetClick();
        Step(4);
        EXPECT_EQ(Saved(profile::kEnergy), after);
    }
}

TEST_F(EnergyRefillTest, BadDataPaysNothing) {
    CheckedStore().SetInt(profile::kEnergy, 2);
    // With no readable time there is nothing to count from, so five hours pay nothing and a full
    // hour starts anew.
    PlainStore().SetString("TimedRewardsTime", "long ago");
    ComeBackAfter(5);
    EXPECT_EQ(Saved(profile::kEnergy), 2);
    EXPECT_NEAR(Refill().SecondsLeft(), 3600, 1);

    GetEngine().GetCalendar().Advance(7200);
    // This copy does not use the world clock, and neither the two hours just passed nor the two
    // seconds it runs may pay a point.
    Load(R"({ "name": "EnergyRewards", "components": {
              "EnergyRewards": { "UsesWorldClock": false, "maxTime": 0.5 },
              "EnergyRewardInterface": {}, "EnergyReward": {} } })");
    RunFor(2);
    EXPECT_EQ(Saved(profile::kEnergy), 2);

    PlainStore().SetInt(profile::kEnergy, 3);
    ComeBackAfter(5);
    EXPECT_EQ(Saved(profile::kEnergy), 3);
}

TEST_F(EnergyRefillTest, APlayerWithoutEnergyIsToldWhenTheNextPointComes) {
    CheckedStore().SetInt(profile::kEnergy, 0);
    // After 45 minutes away, a quarter of an hour is left, shown as 0:14:5x once a few seconds
    // have run.
    ComeBackAfter(0.75);
    OpenMissions();
    Click("btn_play_mission");
    RunFor(2);
    ASSERT_TRUE(IsShown("txt_next_reward"));
    EXPECT_THAT(TextOf("txt_next_reward"), StartsWith("Next Reward Will Be Available In : 0:14:5"));

    Wait(890);
    // Short steps carry the countdown over its end, so that the label is read only a few seconds
    // into the next hour and still begins with 0:59:5.
    RunFor(12, 0.25f);
    EXPECT_EQ(Saved(profile::kEnergy), 1);
    EXPECT_THAT(TextOf("txt_next_reward"), StartsWith("Next Reward Will Be Available In : 0:59:5"));
}

}  // namespace
