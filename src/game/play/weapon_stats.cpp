/*
 * Looks up names, prices, upgrade levels and figures for weapons and items. An id becomes an index
 * into the catalogue tables, while saved upgrade levels are found by the weapon's position among
 * the purchases, so the two indices must not be mixed. The plain getters for upgraded figures use
 * the saved level; the ones ending in InPlay use a fixed level in the try-out scene instead. Saved
 * levels are range-checked and their array verified before they choose a figure.
 */
#include "game/play/weapon_stats.h"

#include <algorithm>

#include "game/meta/profile.h"
#include "game/play/kit/events/player_event_handler.h"
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"
#include "platform/services/storage/checked_settings.h"

using platform::CheckedStore;

namespace {

constexpr float kEpicDamageFactor = 3;
constexpr float kFallbackDamage = 1;

/// A figure that one kind of upgrade drives, and what stands in for it when the profile cannot be used.
template <class T>
struct UpgradedStat {
    std::string_view Kind;
    // Indexed by level first and by weapon second.
    const WeaponStats::Grid<T>& Levels;
    // For a weapon in the catalogue that has not been bought.
    T NotBought;
    // For an unknown weapon, a missing or out-of-range level, or a saved array that fails its
    // check.
    T Unverified;
};

constexpr UpgradedStat<int> kClipSizeStat{profile::kClip, WeaponStats::Weapon_Clip_Size, 1, 1};
constexpr UpgradedStat<int> kStabilityStat{profile::kBody, WeaponStats::Weapon_Stability, 10, 1};
constexpr UpgradedStat<float> kReloadRateStat{profile::kGrip, WeaponStats::Weapon_Reload_Rate, 10, 10};
// The two fallbacks differ widely here: 0.1 for a weapon not bought, and 10 for a level that
// cannot be used.
constexpr UpgradedStat<float> kFireRateStat{profile::kMuzzle, WeaponStats::Weapon_Fire_Rate, 0.1f, 10};
constexpr UpgradedStat<float> kZoomRateStat{profile::kScope, WeaponStats::Weapon_Zoom_Rate, 0.1f, 0.1f};

// Ties each upgrade kind to its price table. The kinds are matched by name, so the order of the
// rows does not matter.
constexpr std::pair<std::string_view, const WeaponStats::PriceGrid*> kPricesByUpgradeKind[] = {
    {profile::kDamage, &WeaponStats::Weapon_Damage_Price}, {profile::kGrip, &WeaponStats::Weapon_Stock_Price},
    {profile::kBody, &WeaponStats::Weapon_Body_Price},     {profile::kMuzzle, &WeaponStats::Weapon_Muzzle_Price},
    {profile::kScope, &WeaponStats::Weapon_Scope_Price},   {profile::kClip, &WeaponStats::Weapon_Clip_Price}};

// Gives -1 for an unknown id, which has to be tested before the result is used as an index.
int IndexOfId(std::span<const std::string_view> ids, std::string_view id) {
    const auto found = std::ranges::find(ids, id);
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

// Expects `texts` in the same order as the ids that gave the index. An unknown id gives an empty
// text.
std::string CatalogueText(std::span<const std::string_view> texts, int index) {
    return std::string(index < 0 ? "" : texts[index]);
}

int CataloguePrice(std::span<const WeaponStats::Price> prices, int index, int column) {
    // Both indices are checked before the table is read, since the column comes from the caller.
    const bool is_listed = index >= 0 && column >= WeaponStats::Gold && column <= WeaponStats::Silver;
    return is_listed ? prices[index][column] : WeaponStats::kNotForSale;
}

template <class T>
T StatAtSavedLevel(const UpgradedStat<T>& stat, std::string_view weapon_id) {
    const int weapon = WeaponStats::WeaponIndex(weapon_id);
    // Tested first, because a weapon not bought has no saved level either and would otherwise get
    // the unverified figure.
    if (weapon >= 0 && profile::PurchasePosition(weapon_id) < 0) return stat.NotBought;
    const std::optional<int> level = WeaponStats::SavedUpgradeLevel(weapon_id, stat.Kind);
    // A level is found only for a known weapon, so `weapon` is a valid column here. The array is
    // verified only once there is a level to use.
    return level && CheckedStore().VerifyArray(stat.Kind) ? stat.Levels[*level][weapon] : stat.Unverified;
}

// In the try-out scene neither the purchase nor the saved level counts. An unknown weapon still
// goes on to the saved path, and ends with the unverified figure.
template <class T>
T StatInPlay(const UpgradedStat<T>& stat, std::string_view weapon_id, int try_out_level = WeaponStats::kMaxLevel) {
    const int weapon = WeaponStats::WeaponIndex(weapon_id);
    if (weapon >= 0 && WeaponStats::IsTryOut()) return stat.Levels[try_out_level][weapon];
    return StatAtSavedLevel(stat, weapon_id);
}

}  // namespace

void WeaponStats::Describe(platform::Type<WeaponStats>& type) {
    type.Fields(FIELD(is_epic_enabled));
    type.Methods(METHOD(GetWeaponName), METHOD(GetWeaponShortName), METHOD(GetItemName), METHOD(GetWeaponPrice),
                 METHOD(GetItemPrice), METHOD(GetCurrentUpgradeLevel), METHOD(GetWeaponUpgradePrice));
}

WeaponStats* WeaponStats::Find() { return platform::FindComponentOn<WeaponStats>(kWeaponStatsObjectName); }

bool WeaponStats::IsTryOut() { return platform::Engine::State<platform::Scenes>().ActiveName() == kWeaponTryOutScene; }

std::optional<std::string_view> WeaponStats::TryOutWeapon() {
    const int day = platform::PlainStore().GetInt(profile::kDayOfMonth);
    // The remainder of a negative number is negative or zero in C++, and a negative one would
    // index before the list.
    if (day < 0) return std::nullopt;
    // The remainder keeps the index below kTryOutCount, so the list starts over when the days
    // outrun it.
    return weapon_try_list[day % kTryOutCount];
}

int WeaponStats::WeaponIndex(std::string_view weapon_id) { return IndexOfId(WeaponNames, weapon_id); }

int WeaponStats::ItemIndex(std::string_view item_id) { return IndexOfId(ItemNames, item_id); }

// Levels are stored in the order of purchase: the weapon at purchase position 2 has its level in
// the third entry, wherever it stands in the catalogue. There is no level if the weapon is unknown
// or not bought, or if the array ends before its position.
std::optional<int> WeaponStats::SavedUpgradeLevel(std::string_view weapon_id, std::string_view kind) {
    const int position = profile::PurchasePosition(weapon_id);
    const std::vector<int>& levels = CheckedStore().GetIntArray(kind);
    if (WeaponIndex(weapon_id) < 0 || position < 0 || position >= std::ssize(levels)) return std::nullopt;
    const int level = levels[position];
    // The level goes on to index tables, so a stored number outside them counts as no level.
    return level >= 0 && level <= kMaxLevel ? std::optional(level) : std::nullopt;
}

std::string WeaponStats::GetWeaponName(std::string_view weapon_id) const {
    return CatalogueText(WeaponDefs, WeaponIndex(weapon_id));
}

std::string WeaponStats::GetWeaponShortName(std::string_view weapon_id) const {
    return CatalogueText(WeaponDefs_Short, WeaponIndex(weapon_id));
}

std::string WeaponStats::GetItemName(std::string_view item_id) const {
    return CatalogueText(ItemDefs, ItemIndex(item_id));
}

int WeaponStats::GetWeaponPrice(std::string_view weapon_id, int column) const {
    return CataloguePrice(Weapon_Price, WeaponIndex(weapon_id), column);
}

int WeaponStats::GetItemPrice(std::string_view item_id, int column) const {
    return CataloguePrice(Item_Price, ItemIndex(item_id), column);
}

int WeaponStats::GetCurrentUpgradeLevel(std::string_view weapon_id, std::string_view kind) const {
    // A missing level reads as 0, just like a saved level 0. Use SavedUpgradeLevel where the
    // difference matters.
    return SavedUpgradeLevel(weapon_id, kind).value_or(0);
}

// Gives the price of the next level, not of the present one: a weapon at level 1 is priced from
// row 2. An unknown kind or a missing level gives kNotForSale.
int WeaponStats::GetWeaponUpgradePrice(std::string_view weapon_id, std::string_view kind, int column) const {
    const std::optional<int> level = SavedUpgradeLevel(weapon_id, kind);
    for (const auto& [priced_kind, prices] : kPricesByUpgradeKind) {
        if (priced_kind != kind || !level) continue;
        // Must come before the lookup, as there is no row after the last level.
        if (*level == kMaxLevel) return kFullyUpgraded;
        return CataloguePrice((*prices)[*level + 1], WeaponIndex(weapon_id), column);
    }
    return kNotForSale;
}

int WeaponStats::GetWeaponClipSize(std::string_view weapon_id) const {
    // Gives 0 while the scene has no player object, whatever the saved level.
    return platform::FindObject(kPlayerObjectName) ? StatAtSavedLevel(kClipSizeStat, weapon_id) : 0;
}

int WeaponStats::GetWeaponStability(std::string_view weapon_id) const {
    return StatAtSavedLevel(kStabilityStat, weapon_id);
}

float WeaponStats::GetWeaponReloadRate(std::string_view weapon_id) const {
    return StatAtSavedLevel(kReloadRateStat, weapon_id);
}

float WeaponStats::GetWeaponFireRate(std::string_view weapon_id) const {
    return StatAtSavedLevel(kFireRateStat, weapon_id);
}

float WeaponStats::GetWeaponZoomRate(std::string_view weapon_id) const {
    return StatAtSavedLevel(kZoomRateStat, weapon_id);
}

float WeaponStats::GetWeaponDamage() const {
    const auto* player = platform::FindComponentOn<rk_FPPlayerEventHandler>(kPlayerObjectName);
    const std::string weapon_id = player ? player->CurrentWeaponName.Get() : "";
    const int weapon = WeaponIndex(weapon_id);
    const bool has_levels = !CheckedStore().GetIntArray(profile::kDamage).empty();
    // All levels share one check, so this applies in the try-out scene too: without a saved,
    // verified damage array the fallback is used there as well.
    if (weapon < 0 || !has_levels || !CheckedStore().VerifyArray(profile::kDamage)) return kFallbackDamage;

    // The try-out scene takes the highest level, whether or not the weapon was bought.
    const std::optional<int> level = IsTryOut() ? kMaxLevel : SavedUpgradeLevel(weapon_id, profile::kDamage);
    if (!level) return kFallbackDamage;
    // The epic factor applies to table figures only: 20 becomes 60, but the fallback stays 1.
    return Weapon_Damage[*level][weapon] * (is_epic_enabled ? kEpicDamageFactor : 1);
}

// Does not ask for a player object, as GetWeaponClipSize does.
int WeaponStats::ClipSizeInPlay(std::string_view weapon_id) const { return StatInPlay(kClipSizeStat, weapon_id); }

int WeaponStats::StabilityInPlay(std::string_view weapon_id) const { return StatInPlay(kStabilityStat, weapon_id); }

float WeaponStats::ReloadRateInPlay(std::string_view weapon_id) const { return StatInPlay(kReloadRateStat, weapon_id); }

float WeaponStats::FireRateInPlay(std::string_view weapon_id) const {
    // Fire rate has a try-out level of its own, where the other figures take the highest.
    return StatInPlay(kFireRateStat, weapon_id, kTryOutFireRateLevel);
}
