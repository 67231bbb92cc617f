/*
 * Prepares the saved profile when the component starts. An empty loadout is the sign that a
 * profile has to be created; the missing name is checked separately, so an existing profile can
 * still get one. Most starting values are written only where the stored one fails its check.
 */
#include "game/meta/get_last_inventory.h"

#include "game/meta/profile.h"
#include "game/play/weapon_stats.h"
#include "platform/scene/describe.h"
#include "platform/services/analytics.h"
#include "platform/services/screen_sleep.h"
#include "platform/services/storage/checked_settings.h"

using platform::CheckedStore;

namespace {

constexpr std::pair<std::string_view, int> kFirstRunInts[] = {
    {profile::kGold, 1000},     {profile::kSilver, 10}, {profile::kGem, 10},     {profile::kCurrentMission, 1},
    {profile::kLastMission, 1}, {profile::kEnergy, 10}, {profile::kLevelType, 0}};

void SetUnlessSound(std::string_view key, int value) {
    if (!CheckedStore().VerifyInt(key)) CheckedStore().SetInt(key, value);
}

void GiveDefaultPlayerName() {
    constexpr std::size_t kSuffixLength = 7;
    const std::string run_id = platform::Engine::State<platform::Analytics>().SessionId();
    // An id that is too short leaves the player unnamed and keeps the subtraction below from
    // wrapping around. The id "abc1234567" gives "Player_1234567".
    if (run_id.size() < kSuffixLength) return;
    CheckedStore().SetString(profile::kPlayerName, "Player_" + run_id.substr(run_id.size() - kSuffixLength));
}

}  // namespace

void GetLastInventory::Describe(platform::Type<GetLastInventory>& type) { type.Fields(FIELD(EquippedWeapons)); }

void GetLastInventory::CreateProfile() {
    const std::string weapon(profile::kFirstWeapon);
    const std::string empty(profile::kEmptySlot);
    // The loadout is written without a check: the first weapon and three empty slots.
    profile::WriteLoadout({weapon, empty, empty, empty});
    // Weapons and upgrades are reset together, so one owned weapon goes with a single zero in each
    // upgrade list.
    if (!CheckedStore().VerifyArray(profile::kPurchasedWeapons)) {
        CheckedStore().SetStringArray(profile::kPurchasedWeapons, {weapon});
        for (const std::string_view kind : profile::kUpgradeKinds) CheckedStore().SetIntArray(kind, {0});
    }
    for (const auto& [key, value] : kFirstRunInts) SetUnlessSound(key, value);
    for (const std::string_view item : WeaponStats::ItemNames) SetUnlessSound(item, 0);
    // These two are overwritten even if the rest of the profile was kept.
    CheckedStore().SetFloat(profile::kLookSensitivity, profile::kDefaultLookSensitivity);
    CheckedStore().SetFloat(profile::kLastAdShowTime, 0);
}

void GetLastInventory::OnStart() {
    platform::Engine::State<platform::ScreenSleep>().KeepAwake = true;
    EquippedWeapons = CheckedStore().GetStringArray(profile::kEquippedWeapons);
    if (EquippedWeapons.empty()) CreateProfile();
    if (CheckedStore().GetString(profile::kPlayerName).empty()) GiveDefaultPlayerName();
}
