/*
 * Puts the daily reward and the challenge prize up against a server that is unreachable, silent,
 * late or talking nonsense, and checks that both are paid in the end and not twice. The fixture
 * leaves the opening of the menu to the tests, so that they can break the server or hold its
 * requests first. Three of the four tests end by coming back to the menu and finding nothing left
 * to claim.
 */
#include "online_test.h"

namespace {

using platform::CheckedStore;
using platform::PlainStore;

/// The player won yesterday's challenge, and has been away with 2 energy. The menu is yet to be started.
class BadServerTest : public OnlineTest {
protected:
    void SetUp() override {
        StartGame();
        FillTable(0, 3);
        CheckedStore().SetInt(profile::kEnergy, 2);
        // The table is filled before the day passes, so the win belongs to yesterday and its prize
        // is due.
        GetEngine().GetCalendar().Advance(24 * 3600);
    }

    void ExpectEverythingPaidOnce() {
        ComeBackAfter(0);
        EXPECT_FALSE(ClaimDailyReward());
        EXPECT_FALSE(ClaimPrize());
        // The new profile's 10 gems plus a prize of 100. A second payment would show as 210.
        EXPECT_EQ(Saved(profile::kGem), 110);
        EXPECT_EQ(Saved(profile::kEnergy), 10);
    }
};

enum class ServerFault { Unreachable, Silent, Nonsense };

class FaultyServerTest : public BadServerTest, public testing::WithParamInterface<ServerFault> {
protected:
    void BreakServer() {
        switch (GetParam()) {
            case ServerFault::Unreachable: Server().Address = "http://127.0.0.1:1"; return;
            case ServerFault::Silent: return HoldRequests();
            // Every path becomes a query for the bundles' manifest.
            case ServerFault::Nonsense: Server().Address += "/karvelo2018/Android/Android?"; return;
        }
    }
};

TEST_P(FaultyServerTest, TheGameGoesOnAndTheRewardsWait) {
    // A copy, because breaking the server changes its address in place.
    const platform::GameServer sound_server = Server();
    BreakServer();
    ComeBackAfter(0);
    EXPECT_FALSE(IsShown("Daily_Rewards_Dialog"));
    EXPECT_EQ(PlainStore().GetInt(profile::kDayOfMonth), 14);

    for (const char* button : {"btn_daily_reward", "btn_scores", "btn_winners"}) {
        OpenPistolChallenge();
        Click(button);
        RunFor(0.25f);
        EXPECT_FALSE(ClaimDailyReward());
        EXPECT_FALSE(ClaimPrize());
    }
    EnterMission();
    // Starting from 2, the mission costs 1, which also shows that no reward has refilled the
    // energy yet.
    EXPECT_EQ(Saved(profile::kEnergy), 1);
    ASSERT_TRUE(Fight());
    ReturnToMenu();
    EXPECT_EQ(Saved(profile::kLastMission), 2);

    Server() = sound_server;
    // Takes away what holds the requests in the silent case; restoring the address alone would not
    // do that.
    Network().Carrier = nullptr;
    // Read after the mission, so that only the reward's 1500 is measured.
    const int gold = Saved(profile::kGold);
    ComeBackAfter(0);
    EXPECT_TRUE(ClaimDailyReward());
    EXPECT_TRUE(ClaimPrize());
    ExpectEverythingPaidOnce();
    EXPECT_EQ(Saved(profile::kGold), gold + 1500);
}

INSTANTIATE_TEST_SUITE_P(Online, FaultyServerTest,
                         testing::Values(ServerFault::Unreachable, ServerFault::Silent, ServerFault::Nonsense));

TEST_F(BadServerTest, LateRepliesAndImpatientClicksPayOnce) {
    HoldRequests();
    ComeBackAfter(0);
    Click("btn_daily_reward");
    DeliverHeldRequests();
    RunFor(1);
    EXPECT_TRUE(ClaimDailyReward());

    HoldRequests();
    Click("btn_get_reward");
    // Both clicks are made before a reply arrives, so the prize must be paid for only one of them.
    Click("btn_get_reward");
    DeliverHeldRequests();
    ExpectEverythingPaidOnce();
    EXPECT_EQ(Saved(profile::kGold), 2500);
}

TEST_F(BadServerTest, APrizeGrantedAfterTheMenuWasLeftIsStillPaid) {
    ComeBackAfter(0);
    ASSERT_TRUE(ClaimDailyReward());
    HoldRequests();
    Click("btn_get_reward");
    EnterMission();
    DeliverHeldRequests();
    // The reply comes when the menu is gone, so the payment cannot depend on it.
    EXPECT_EQ(Saved(profile::kGem), 110);
}

TEST_F(BadServerTest, AClaimThatGetsNoProperAnswerCanBeMadeAgain) {
    ComeBackAfter(0);
    ASSERT_TRUE(ClaimDailyReward());
    // In turn: not JSON, JSON that is no object, a status other than the expected one, and a
    // status that is no string.
    for (const char* reply : {"claimable", R"(["claimable"])", R"({ "status": "error" })", R"({ "status": 7 })"}) {
        AnswerEverythingWith(reply);
        Click("btn_get_reward");
        Step(2);
        EXPECT_EQ(Saved(profile::kGem), 10) << reply;
    }
    Network().Carrier = nullptr;
    EXPECT_TRUE(ClaimPrize());
    ExpectEverythingPaidOnce();
}

}  // namespace
