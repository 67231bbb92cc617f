// A mission's start and end in its own scene, and what the menu makes of the outcome.

#include <algorithm>

#include "game/meta/ad_manager.h"
#include "game/meta/menu/menu_helper.h"
#include "game/meta/menu/menu_object.h"
#include "game/meta/menu/progress.h"
#include "game/play/weapon_stats.h"
#include "platform/services/storage/checked_settings.h"

using platform::CheckedStore;

namespace {

// Compared with the highest mission reached, so adverts can begin when that is 4.
constexpr int kLastMissionWithoutAdverts = 3;
constexpr float kFreeAdvertInterval = 230;  ///< Seconds.

}  // namespace

// Leaves only the selected mission's set piece in the scene and takes one energy for playing it. A
// mission number that fails verification shows no set piece and costs nothing.
void MenuHelper::ActivateCurrentMission() {
    const MenuObject levels = MenuObject::Named("Levels");
    const auto set_piece = [&](int mission) { return levels["Level" + std::to_string(mission)]; };
    const int selected = menu::SelectedMission();
    // The object is tested before its children are counted, because Get() is null in a scene
    // without "Levels".
    for (int mission = 1; levels && mission <= std::ssize(levels.Get()->Children()); ++mission) {
        if (mission != selected) platform::Destroy(set_piece(mission).Get());
    }

    if (!CheckedStore().VerifyInt(profile::kCurrentMission)) return;
    set_piece(selected).Show();
    // The floor keeps energy from going below 0: 5 becomes 4, and both 0 and -3 become 0.
    if (const auto energy = profile::VerifiedInt(profile::kEnergy)) menu::StoreEnergy(std::max(*energy, 1) - 1);
}

void MenuHelper::SetNextMissionParameters() {
    if (!CheckedStore().VerifyInt(profile::kCurrentMission)) return;
    // After the last mission too: its reward is looked up from the number that follows it.
    const int next = menu::SelectedMission() + 1;
    // Only ever raised: winning mission 4 again with 9 reached selects 5 and leaves 9.
    if (CheckedStore().GetInt(profile::kLastMission) < next) CheckedStore().SetInt(profile::kLastMission, next);
    CheckedStore().SetInt(profile::kCurrentMission, next);
    SetMissionReturnToTrue();
}

// A status other than 1 clears the flag.
void MenuHelper::SetMissionFailStatus(int status) { profile::SetFlag(profile::kLastMissionFailed, status == 1); }

void MenuHelper::SetMissionReturnToTrue() { profile::SetFlag(profile::kReturnFromMissionComplete, true); }

void MenuHelper::SetMissionReturnToFalse() { profile::SetFlag(profile::kReturnFromMissionComplete, false); }

// Leaves the flag set, so the missions are shown on each call until SetMissionReturnToFalse clears
// it.
void MenuHelper::CheckMissionReturn() {
    if (profile::IsFlagSet(profile::kReturnFromMissionComplete)) MenuObject(*this).Send("show_missions");
}

// After a failed mission, points the player to firepower if a carried weapon falls short of the
// mission's difficulty. One weak weapon is enough.
void MenuHelper::CheckFailStatus() {
    const int mission = menu::SelectedMission();
    if (mission < 1 || !profile::IsFlagSet(profile::kLastMissionFailed)) return;

    const auto difficulty = static_cast<float>(WeaponStats::Mission_Difficulty_Reward[mission - 1][0]);
    const auto is_too_weak = [&](const std::string& weapon) {
        // An empty slot is not weak, and firepower equal to the difficulty is sufficient.
        return !menu::IsEmptySlot(weapon) && CalculateWeaponcurrentPower(weapon, "normal") < difficulty;
    };
    const profile::Loadout loadout = profile::ReadLoadout();
    if (is_too_weak(loadout[0]) || is_too_weak(loadout[1])) {
        MenuObject::Named("mission_return_status").Send("show_firepower_panel");
    }
}

void MenuHelper::CheckAdRules() {
    if (CheckedStore().GetInt(profile::kLastMission) <= kLastMissionWithoutAdverts) return;
    // No advert straight after a failure, however long ago the last one was.
    if (profile::IsFlagSet(profile::kLastMissionFailed)) return;
    // The stored time may be an earlier run's, which only puts the advert off.
    if (platform::GameTime() - CheckedStore().GetFloat(profile::kLastAdShowTime) <= kFreeAdvertInterval) return;
    if (auto* adverts = platform::FindComponentOn<AdManager>("QuilloAds")) adverts->show_for_Free();
}
