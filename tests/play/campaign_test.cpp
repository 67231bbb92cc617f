/*
 * Plays the whole campaign as a new player would, over two days, and checks single missions by
 * jumping straight to them. The long test uses up the first day's energy on ten missions, spends
 * the rest of that day on the challenges, and returns 24 hours later for the other ten.
 */
#include "campaign_steps.h"
#include "game/meta/count_down_timer.h"
#include "game/meta/profile.h"
#include "game/play/actors/damage_handler_zombie.h"
#include "platform/services/storage/checked_settings.h"

namespace {

using namespace profile;

class CampaignTest : public CampaignSteps {
protected:
    void SetUp() override { StartGame(); }

    /// As if the missions before it had been won, and nothing bought.
    void SkipTo(int mission) {
        platform::CheckedStore().SetInt(kLastMission, mission);
        // Coming back to the menu lets it pick up the mission number that was just stored.
        ComeBackAfter(0);
        EnterMission();
    }
};

TEST_F(CampaignTest, ANewPlayerWinsEveryMissionInTwoDays) {
    ASSERT_TRUE(ClaimDailyReward());
    PlayMissions(1, 10);
    ASSERT_FALSE(HasFailure());

    // Ten missions at one energy each leave nothing of the ten, so an eleventh is refused.
    ASSERT_EQ(Saved(kEnergy), 0);
    OpenMissions();
    Click("btn_play_mission");
    ASSERT_TRUE(platform::FindObject("No_Energy_Dialog"));
    PlayPistolChallenge(7);
    EXPECT_TRUE(PlayWeaponTryOut());

    ComeBackAfter(24);
    EXPECT_EQ(Saved(kEnergy), 10);
    ASSERT_TRUE(ClaimDailyReward());
    const int gems = Saved(kGem);
    ASSERT_TRUE(ClaimPrize());
    EXPECT_EQ(Saved(kGem), gems + 100);

    PlayMissions(11, 20);
    EXPECT_EQ(TextOf("txt_mission_no"), "MISSION 20/20");
}

TEST_F(CampaignTest, ThePlainPistolSavesNeitherOfTheLaterSurvivors) {
    for (const int mission : {8, 14}) {
        ASSERT_NO_FATAL_FAILURE(SkipTo(mission));
        EXPECT_FALSE(Fight()) << mission;
        // The fight must be lost through the survivor's death, not in some other way.
        EXPECT_LE(Get<rk_DamageHandler>("survivor").CurrentHealth, 0) << mission;
        ReturnToMenu();
    }
}

TEST_F(CampaignTest, TheSeventhMissionLastsAsLongAsItsTextSays) {
    ASSERT_NO_FATAL_FAILURE(SkipTo(7));
    EXPECT_NEAR(Get<CountDownTimer>("txt_survive").myTimer, 140, 1);
}

}  // namespace
