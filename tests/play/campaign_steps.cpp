/*
 * Takes a scripted player through a range of missions, shopping before each one and checking the
 * books after it. The shopping plan is keyed by mission, so the purchases build on each other and
 * a range started in the middle lacks the earlier ones. A win has to leave the exact reward and
 * bonus in gold and unlock the next mission.
 */
#include "campaign_steps.h"

#include "game/meta/menu/menu_helper.h"
#include "game/meta/profile.h"
#include "game/meta/score_calculator.h"
#include "game/play/weapon_stats.h"

using namespace profile;

namespace {

struct PlannedUpgrade {
    int Mission;
    std::string Weapon;  ///< Bought first if it is not owned.
    std::string_view Kind;
    int Level;
};

/// One way to have the firepower that each mission asks for.
const PlannedUpgrade kShoppingPlan[] = {
    {2, "1Pistol", kDamage, 1},    {4, "6Mp5ka4", kClip, 1},    {6, "6Mp5ka4", kDamage, 1},
    {7, "6Mp5ka4", kDamage, 2},    {11, "6Mp5ka4", kDamage, 3}, {12, "6Mp5ka4", kDamage, 4},
    {13, "2Revolver", kDamage, 4}, {13, "2Revolver", kClip, 3}, {14, "2Revolver", kDamage, 5},
    {15, "2Revolver", kMuzzle, 4}, {16, "2Revolver", kGrip, 4}, {18, "2Revolver", kDamage, 6},
};

std::string_view SceneOfMission(int mission) {
    if (mission <= 5 || mission == 20) return "level1";
    return mission <= 10 ? "level6" : "level_market";
}

}  // namespace

void CampaignSteps::PlayMissions(int first, int last) {
    for (int mission = first; mission <= last && !HasFailure(); ++mission) {
        SCOPED_TRACE("mission " + std::to_string(mission));
        ShopFor(mission);
        Win(mission);
    }
}

void CampaignSteps::ShopFor(int mission) {
    // Entries for one mission are carried out in table order: at 13 the revolver is bought, then
    // raised to damage 4 and clip 3.
    for (const PlannedUpgrade& plan : kShoppingPlan) {
        if (plan.Mission != mission) continue;
        if (PurchasePosition(plan.Weapon) < 0) BuyWeapon(plan.Weapon);
        Upgrade(plan.Weapon, plan.Kind, plan.Level);
    }
    StockUp("i_firstaidkit", 1, 1);
}

void CampaignSteps::Win(int mission) {
    // The table starts with mission 1 at index 0.
    const auto [difficulty, reward] = WeaponStats::Mission_Difficulty_Reward[mission - 1];
    EXPECT_GE(MenuHelper::Find()->CalculateWeaponcurrentPower(ReadLoadout()[0], "normal"), difficulty);
    // Read after the shopping, so that only the fight changes it.
    const int gold = Saved(kGold);

    ASSERT_NO_FATAL_FAILURE(EnterMission());
    EXPECT_EQ(SceneName(), SceneOfMission(mission));
    EXPECT_TRUE(platform::FindObject("Level" + std::to_string(mission)));
    ASSERT_TRUE(Fight());
    // The score is read before the return to the menu replaces the level. With 3 headshot kills, 5
    // headshot hits and 10 normal kills the bonus is 12 + 10 + 10 = 32.
    const ScoreCalculator& score = *ScoreCalculator::Find();
    const int bonus = 4 * score.headshot_kill_count + 2 * score.headshot_damage_count + score.normal_kill_count;

    ReturnToMenu();
    EXPECT_EQ(Saved(kGold), gold + reward + bonus);
    EXPECT_EQ(Saved(kLastMission), mission + 1);
}
