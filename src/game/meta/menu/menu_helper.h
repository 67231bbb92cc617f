#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace platform {
class InputField;
class Label;
class Slider;
}  // namespace platform

/// The menu's logic, which buttons and state machines call one step at a time. It has no state of its own: that lies
/// in the saved profile, the scene's objects and the machines' variables. It sits on "AllWeapons" and on some windows
/// of the menu, and on "WeaponStats" in a mission. Whatever object it misses, it skips.
///
/// A `type` is a `WeaponStats::PriceColumn`, a `kind` one of `profile::kUpgradeKinds`.
class MenuHelper : public platform::Component {
public:
    static void Describe(platform::Type<MenuHelper>& type);

    /// The one on "AllWeapons"; null outside the menu.
    static MenuHelper* Find();

    /// Shows the currencies, the energy and the experience in the menu's top bar.
    void SetCoins();

    // Missions and daily challenges. A challenge is "daily_pistol" or "weapon_try".
    void SetMissionDefinitions();
    /// Selects the highest unlocked mission.
    void SetMissionDefinionsOnLoad();
    void nextMission();
    void previousMission();
    void SetChallengeDefinitions(std::string_view challenge);
    void CheckDailyChallengeStatus(std::string_view challenge);
    /// The weapon summary; the scenes of the challenges have weapons of their own.
    void SetPlayMenuWeaponUpgradeStatus(std::string_view level_kind);
    /// Answers the play button's machine with "load_level", "download_level", "no_energy" or "no_gem".
    void LevelLoadEnergyCheck();
    /// Takes the gems when there are enough.
    bool CheckisGemEnough(int needed);
    void SetLevelType(int level_type);

    // In a mission's scene.
    /// Keeps only the selected mission's child of "Levels", and spends one energy.
    void ActivateCurrentMission();
    /// Records a win.
    void SetNextMissionParameters();
    /// 1 for a lost mission.
    void SetMissionFailStatus(int status);
    void SetMissionReturnToTrue();
    void SetMissionReturnToFalse();
    /// Fills the two item buttons.
    void ActivateItemImages();

    // Back in the menu.
    void CheckMissionReturn();
    void CheckFailStatus();
    void CheckAdRules();

    // Level loading.
    void LoadLevel();
    void LevelDownloadorGetFromCache();
    /// Asks no fee.
    void Restart_Level_Challenge();
    void Analytics_SendLevelData(std::string_view level_name);
    platform::Routine DownloadLevel(std::string bundle, std::string scene);
    platform::Routine DownloadAsset(std::string bundle, std::string scene);
    platform::Routine InitializeAssetManager();

    // The weapon shop and the upgrades.
    /// At the saved levels ("normal"; 0 for a weapon that is not owned) or at the last ones ("weapon_try").
    float CalculateWeaponcurrentPower(std::string_view weapon_id, std::string_view power_type) const;
    bool IsPurchasedWeapon(std::string_view weapon_id) const;
    int GetCurrentUpgradeLevel(std::string_view weapon_id, std::string_view kind) const;
    void ShowOnlyPurchasedWeapons();
    /// The entry of this window's list that has the same name; null without one.
    SceneObject* ActivateWeaponForUpgrade(SceneObject* weapon) const;
    SceneObject* ActivateWeaponForUpgradeByName(std::string_view weapon_id) const;
    /// The weapon in slot 0 or 1.
    std::string SetActiveWeaponNameFromPlayMenuUpgradeButtons(int slot) const;
    void SetWeaponNameLabel(std::string_view weapon_id, platform::Label* label);
    /// Writes the price on this window's buy button.
    void GetWeaponPrice(std::string_view weapon_id, int type);
    bool CanPurchaseWeapon(std::string_view weapon_id, int type);
    /// Checks neither the balance nor whether it is owned. The silver column grants the weapon for nothing.
    void PurchaseWeapon(std::string_view weapon_id, int type);
    void SetUpgradeLevelText(std::string_view weapon_id);
    /// Whether there is a next level, whatever the balance. Shows its price and its preview.
    bool CanPurchaseWeaponUpgrade(std::string_view weapon_id, int type, std::string_view kind);
    bool PurchaseWeaponUpgrade(std::string_view weapon_id, int type, std::string_view kind);
    /// The mode is "purchase" for the open window's whole panel, or a kind for the preview of its next level.
    void SetWeaponPurchaseBars(std::string_view weapon_id, std::string_view mode);

    // The item shop.
    void SetItemCounts();
    void SetItemDefinitions(std::string_view item_id);
    /// Shows that column's buy button with its price.
    void GetItemPrice(std::string_view item_id, int type);
    bool CanPurchaseItem(std::string_view item_id, int type);
    /// Checks no balance.
    void PurchaseItem(std::string_view item_id, int type);

    // The loadout and the previews.
    /// The slot is "0" to "3".
    void Activate3DWeaponObject(std::string_view slot);
    void Disable_Previous_Background();
    void Activate3dWeaponObjectAfterReward(SceneObject* preview);
    void Disable_All_3D_Items();
    bool IsEquippedWeapon(std::string_view id) const;
    /// Empties the slots whose item has run out.
    void RefreshEquippedItems();

    // Crates and rewards. Slots count from 1, and `katsayi` is a multiplier.
    void UseEquippedItem(std::string_view item_id);
    void OpenMilitaryCrate(std::string_view crate_id);
    /// Shows and pays one piece of a crate's loot.
    void RandomReward(int random_no, int slot, int katsayi);
    /// Only shows a reward that was paid elsewhere; `random_no` is a `ShownReward`.
    void GiveReward(int random_no, int slot, int katsayi);
    void CheckEnergyDrinkExits();

    // The settings.
    void Focus_Inputfield(platform::InputField* field);
    void get_player_name(platform::Label* label);
    void set_player_name(platform::InputField* field);
    void get_look_sensitivty(platform::Slider* slider);
    void change_look_sensitivty(platform::Slider* slider);
    void on_sensitivty_change(platform::Slider* slider);

protected:
    void OnStart() override { SetCoins(); }

private:
    void StartPistolChallenge();
    void ConsumeEnergyItem(std::string_view item_id);
};
