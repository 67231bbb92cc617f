/*
 * Hands the component classes of the menu, the scores, the online tables and the rewards to the
 * type registry. A class is registered by being named in one of the template argument lists below,
 * and its header has to be included for that.
 */
#include "game/meta/register_types.h"

#include "game/meta/ad_manager.h"
#include "game/meta/count_down_timer.h"
#include "game/meta/get_last_inventory.h"
#include "game/meta/level_bundle_manager.h"
#include "game/meta/menu/loadout_window.h"
#include "game/meta/menu/menu_helper.h"
#include "game/meta/online/hs_controller.h"
#include "game/meta/online/leaderboards.h"
#include "game/meta/rewards/daily_rewards.h"
#include "game/meta/rewards/energy_rewards.h"
#include "game/meta/score_calculator.h"
#include "platform/scene/type_registry.h"

void RegisterMetaTypes(platform::TypeRegistry& registry) {
    registry.Add<GetLastInventory, MenuHelper, MenuItemsWindowGetWeaponList, LevelBundleManager, AdManager, Ads>();
    registry.Add<ScoreCalculator, CountDownTimer>();
    registry.Add<HSController, Leaderboards, LeaderboardEntry>();
    registry.Add<DailyRewardsModified, EnergyRewards, EnergyRewardInterface, EnergyReward>();
}
