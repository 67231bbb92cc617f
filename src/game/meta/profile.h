#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// The saved profile: the only game state that outlives a scene. Its keys are listed here and nowhere else.
/// An operation verifies the entries that it is about to use, and skips its write or display when one fails.
namespace profile {

// Ints of the checked store. Each item id is the key of that item's count, too.
inline constexpr std::string_view kGold = "Gold";
inline constexpr std::string_view kSilver = "Silver";
inline constexpr std::string_view kGem = "Gem";
inline constexpr std::string_view kEnergy = "Energy";
inline constexpr std::string_view kCurrentMission = "Current_Mission";  ///< The one selected; 21 once all are won.
inline constexpr std::string_view kLastMission = "Last_Mission";        ///< The highest one unlocked.
inline constexpr std::string_view kLevelType = "level_type";            ///< 1 for a survival level.
inline constexpr std::string_view kCheckpointActiveEnemyCount = "checkpoint_active_enemy_count";

// Floats.
inline constexpr std::string_view kLookSensitivity = "look_sensitivty";
inline constexpr std::string_view kLastAdShowTime = "last_ad_show_time";  ///< Seconds since the application started.

// Strings: names, flags, and local dates in their round-trip form.
inline constexpr std::string_view kPlayerName = "player_name";
inline constexpr std::string_view kLastCheckpointName = "last_checkpoint_name";
inline constexpr std::string_view kLastMissionFailed = "last_mission_failed";
inline constexpr std::string_view kReturnFromMissionComplete = "return_from_mission_complete";
inline constexpr std::string_view kDailyLastPlayTime = "daily_last_play_time";
inline constexpr std::string_view kDailyWeaponTryLastPlayTime = "daily_weapontry_last_play_time";

// String arrays.
inline constexpr std::string_view kEquippedWeapons = "EquippedWeapons";
inline constexpr std::string_view kPurchasedWeapons = "PurchasedWeapons";  ///< In the order bought.

// The kinds of upgrade. Each names an int array of levels, parallel to the purchased weapons.
inline constexpr std::string_view kDamage = "Damage";
inline constexpr std::string_view kGrip = "Grip";
inline constexpr std::string_view kBody = "Body";
inline constexpr std::string_view kMuzzle = "Muzzle";
inline constexpr std::string_view kScope = "Scope";
inline constexpr std::string_view kClip = "Clip";
inline constexpr std::array kUpgradeKinds = {kDamage, kGrip, kBody, kMuzzle, kScope, kClip};

// The plain store: three ints, and two dates.
inline constexpr std::string_view kEnergyNotificationId = "energy_notif_id";
inline constexpr std::string_view kDayOfMonth = "dayofmonth";
inline constexpr std::string_view kLastDailyReward = "DailyLastReward";  ///< Its day in the cycle, from 1.
inline constexpr std::string_view kLastDailyRewardTime = "DailyLastRewardTime";
inline constexpr std::string_view kEnergyRefillTime = "TimedRewardsTime";  ///< When the running hour began.

inline constexpr std::string_view kEmptySlot = "0";
inline constexpr std::string_view kFirstWeapon = "1Pistol";
inline constexpr float kDefaultLookSensitivity = 5;

/// Weapon 1, weapon 2, item 1, item 2.
using Loadout = std::array<std::string, 4>;

/// Slots that the stored array lacks are empty.
Loadout ReadLoadout();
std::optional<Loadout> VerifiedLoadout();
void WriteLoadout(const Loadout& loadout);
/// The id in item slot 1 or 2; an empty slot for any other number, or when the loadout fails its check.
std::string EquippedItem(int slot);

std::optional<int> VerifiedInt(std::string_view key);
/// False, and nothing written, when the entry fails its check.
bool Add(std::string_view key, int amount);

/// A flag that was never written is not set.
bool IsFlagSet(std::string_view key);
void SetFlag(std::string_view key, bool set);

/// -1 for a weapon that has not been bought.
int PurchasePosition(std::string_view weapon_id);

}  // namespace profile
