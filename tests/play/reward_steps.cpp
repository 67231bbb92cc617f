/*
 * Moves the calendar on, reloads the menu scene and collects rewards through the dialogs that it
 * then shows.
 */
#include "reward_steps.h"

#include "game/meta/menu/menu_scene.h"
#include "platform/math/date_time.h"
#include "platform/scene/scenes.h"

void RewardSteps::ComeBackAfter(double hours) {
    GetEngine().GetCalendar().Advance(hours * 3600);
    ASSERT_TRUE(platform::Engine::State<platform::Scenes>().LoadNow(std::string(menu::kScene)));
    RunFor(0.25f);
}

bool RewardSteps::ClaimDailyReward() { return ClaimAndCollect("Dialog/btn_claim", "Video_Reward_Dialog"); }

bool RewardSteps::ClaimPrize() { return ClaimAndCollect("Dialog/btn_get_reward", "Purchase_Reward_Dialog"); }

bool RewardSteps::ClaimAndCollect(const std::string& claim_button, const std::string& reward_dialog) {
    // A missing button is an ordinary answer and gives false. Once it is clicked, a reward dialog
    // that never appears is a test failure, though the result is still true.
    if (!platform::FindObject(claim_button)) return false;
    Click(claim_button);
    EXPECT_TRUE(RunUntil([&] { return platform::FindObject(reward_dialog) != nullptr; })) << "no reward is shown";
    Click(reward_dialog + "/Dialog/btn_close");
    return true;
}
