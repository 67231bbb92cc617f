// The operations themselves are in operations/, one file for each topic.

#include "game/meta/menu/menu_helper.h"

#include "game/meta/menu/menu_scene.h"
#include "game/meta/profile.h"
#include "platform/scene/describe.h"
#include "platform/services/storage/checked_settings.h"
#include "platform/ui/elements/label.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/slider.h"

using platform::CheckedStore;

namespace {

// Scales the last mission's number to the value of the experience bar.
constexpr int kExperiencePerMission = 9;

// Pairs each profile key with its label's path below the top bar.
constexpr std::pair<std::string_view, std::string_view> kCurrencyTexts[] = {
    {profile::kGold, "Gold/txt_gold"}, {profile::kSilver, "Silver/txt_silver"}, {profile::kGem, "Gem/txt_gem"}};

}  // namespace

// Lists every public method that is not static, in groups that follow the sections of the header.
// Describe and Find are left out, as are OnStart and the private helpers. A new method that should
// be reachable through the type description has to be added here as well as in the class.
void MenuHelper::Describe(platform::Type<MenuHelper>& type) {
    type.Methods(METHOD(SetCoins));
    type.Methods(METHOD(SetMissionDefinitions), METHOD(SetMissionDefinionsOnLoad), METHOD(nextMission),
                 METHOD(previousMission), METHOD(SetChallengeDefinitions), METHOD(CheckDailyChallengeStatus),
                 METHOD(SetPlayMenuWeaponUpgradeStatus), METHOD(LevelLoadEnergyCheck), METHOD(CheckisGemEnough),
                 METHOD(SetLevelType));
    type.Methods(METHOD(ActivateCurrentMission), METHOD(SetNextMissionParameters), METHOD(SetMissionFailStatus),
                 METHOD(SetMissionReturnToTrue), METHOD(SetMissionReturnToFalse), METHOD(ActivateItemImages));
    type.Methods(METHOD(CheckMissionReturn), METHOD(CheckFailStatus), METHOD(CheckAdRules));
    type.Methods(METHOD(LoadLevel), METHOD(LevelDownloadorGetFromCache), METHOD(Restart_Level_Challenge),
                 METHOD(Analytics_SendLevelData), METHOD(DownloadLevel), METHOD(DownloadAsset),
                 METHOD(InitializeAssetManager));
    type.Methods(METHOD(CalculateWeaponcurrentPower), METHOD(IsPurchasedWeapon), METHOD(GetCurrentUpgradeLevel),
                 METHOD(ShowOnlyPurchasedWeapons), METHOD(ActivateWeaponForUpgrade),
                 METHOD(ActivateWeaponForUpgradeByName), METHOD(SetActiveWeaponNameFromPlayMenuUpgradeButtons),
                 METHOD(SetWeaponNameLabel), METHOD(GetWeaponPrice), METHOD(CanPurchaseWeapon), METHOD(PurchaseWeapon),
                 METHOD(SetUpgradeLevelText), METHOD(CanPurchaseWeaponUpgrade), METHOD(PurchaseWeaponUpgrade),
                 METHOD(SetWeaponPurchaseBars));
    type.Methods(METHOD(SetItemCounts), METHOD(SetItemDefinitions), METHOD(GetItemPrice), METHOD(CanPurchaseItem),
                 METHOD(PurchaseItem));
    type.Methods(METHOD(Activate3DWeaponObject), METHOD(Disable_Previous_Background),
                 METHOD(Activate3dWeaponObjectAfterReward), METHOD(Disable_All_3D_Items), METHOD(IsEquippedWeapon),
                 METHOD(RefreshEquippedItems));
    type.Methods(METHOD(UseEquippedItem), METHOD(OpenMilitaryCrate), METHOD(RandomReward), METHOD(GiveReward),
                 METHOD(CheckEnergyDrinkExits));
    type.Methods(METHOD(Focus_Inputfield), METHOD(get_player_name), METHOD(set_player_name),
                 METHOD(get_look_sensitivty), METHOD(change_look_sensitivty), METHOD(on_sensitivty_change));
}

// The component is looked up on each call and not stored, so no pointer is carried from one scene
// to the next.
MenuHelper* MenuHelper::Find() { return menu::Previews().Component<MenuHelper>(); }

void MenuHelper::SetCoins() {
    // OnStart calls this wherever the component sits, in a mission too, where there is no top bar
    // to fill.
    if (!menu::IsSceneLoaded(menu::kScene)) return;
    const MenuObject top_bar = MenuObject::Named("HalvikManager")["MenuCanvas/TopMenu"];
    for (const auto& [key, text] : kCurrencyTexts) {
        // A currency without a verified value keeps the text its label already has; the others are
        // still updated.
        if (const std::optional<int> amount = profile::VerifiedInt(key)) top_bar[text].SetNumber(*amount);
    }
    if (const std::optional<int> energy = profile::VerifiedInt(profile::kEnergy)) {
        // A negative balance is repaired in the profile as well as on screen: -2 is saved as 0.
        // The local value is still -2 afterwards, which is why the bar needs its own lower limit.
        if (*energy < 0) CheckedStore().SetInt(profile::kEnergy, 0);
        top_bar["bar_energy"].SetBar(std::max(*energy, 0));
    }
    // Held as a double so that the multiplication below cannot overflow an int. A last mission of
    // 12 sets the bar to 12 * 9 = 108.
    const double missions = CheckedStore().GetInt(profile::kLastMission);
    top_bar["bar_exp_level"].SetBar(platform::TruncateToInt(missions * kExperiencePerMission));
}
