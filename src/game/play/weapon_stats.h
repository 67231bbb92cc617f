#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/play/names.h"
#include "platform/platform.h"

/// The catalogue of weapons, items and missions, and the one place where a weapon's numbers come from: its lookups
/// join the tables with the saved upgrade levels. Every scene has one, on the object "WeaponStats".
class WeaponStats : public platform::Component {
public:
    static constexpr int kWeaponCount = 20;
    static constexpr int kItemCount = 10;
    static constexpr int kMissionCount = 20;
    static constexpr int kTryOutCount = 11;
    static constexpr int kMaxLevel = 9;
    static constexpr int kTryOutFireRateLevel = 6;  ///< Everything else is tried at the last level.
    static constexpr int kNotForSale = 10'000'000;  ///< The price of whatever the tables lack.
    static constexpr int kFullyUpgraded = -1;       ///< The price of an upgrade past the last level.

    enum PriceColumn { Gold, Gem, Silver };
    using Price = std::array<int, 3>;  ///< By `PriceColumn`.

    template <std::size_t Count>
    using Texts = std::array<std::string_view, Count>;
    /// By upgrade level, then by weapon index.
    template <class T>
    using Grid = std::array<std::array<T, kWeaponCount>, kMaxLevel + 1>;
    using PriceGrid = Grid<Price>;

    static void Describe(platform::Type<WeaponStats>& type);

    /// Null in a scene without one.
    static WeaponStats* Find();
    static bool IsTryOut();
    /// The id of the day's try-out; nothing when the stored day is negative.
    static std::optional<std::string_view> TryOutWeapon();

    // -1 for an id that the tables lack.
    static int WeaponIndex(std::string_view weapon_id);
    static int ItemIndex(std::string_view item_id);
    /// Nothing for a weapon that is unknown or not bought, and for a level that is missing or out of range.
    static std::optional<int> SavedUpgradeLevel(std::string_view weapon_id, std::string_view kind);

    bool is_epic_enabled = false;  ///< Triples the damage.

    static const Texts<kWeaponCount> WeaponNames;  ///< The ids.
    static const Texts<kWeaponCount> WeaponDefs;
    static const Texts<kWeaponCount> WeaponDefs_Short;
    static const Texts<kItemCount> ItemNames;  ///< The ids.
    static const Texts<kItemCount> ItemDefs;
    static const Texts<kTryOutCount> weapon_try_list;
    static const Texts<kMissionCount> Mission_Definitions;
    static const Texts<kItemCount + 1> Item_Definitions;
    /// The firepower that a mission asks for, and the gold that it pays.
    static const std::array<std::array<int, 2>, kMissionCount> Mission_Difficulty_Reward;

    static const Grid<float> Weapon_Damage;
    static const Grid<int> Weapon_Clip_Size;
    static const Grid<float> Weapon_Reload_Rate;  ///< Seconds.
    static const Grid<float> Weapon_Fire_Rate;    ///< Shots a second.
    static const Grid<float> Weapon_Zoom_Rate;
    static const Grid<int> Weapon_Stability;

    // The price of reaching each level.
    static const PriceGrid Weapon_Stock_Price;
    static const PriceGrid Weapon_Clip_Price;
    static const PriceGrid Weapon_Body_Price;
    static const PriceGrid Weapon_Muzzle_Price;
    static const PriceGrid Weapon_Scope_Price;
    static const PriceGrid Weapon_Damage_Price;
    static const std::array<Price, kWeaponCount> Weapon_Price;
    static const std::array<Price, kItemCount> Item_Price;

    // Empty for an unknown id.
    std::string GetWeaponName(std::string_view weapon_id) const;
    std::string GetWeaponShortName(std::string_view weapon_id) const;
    std::string GetItemName(std::string_view item_id) const;

    int GetWeaponPrice(std::string_view weapon_id, int column) const;
    int GetItemPrice(std::string_view item_id, int column) const;
    /// 0 when the profile holds no usable level.
    int GetCurrentUpgradeLevel(std::string_view weapon_id, std::string_view kind) const;
    /// Of the next level.
    int GetWeaponUpgradePrice(std::string_view weapon_id, std::string_view kind, int column) const;

    // At the saved levels, in the try-out too.
    /// 0 in a scene without a player.
    int GetWeaponClipSize(std::string_view weapon_id) const;
    int GetWeaponStability(std::string_view weapon_id) const;
    float GetWeaponReloadRate(std::string_view weapon_id) const;
    float GetWeaponFireRate(std::string_view weapon_id) const;
    float GetWeaponZoomRate(std::string_view weapon_id) const;
    /// Of the weapon in the player's hands, with the epic factor and the try-out's level.
    float GetWeaponDamage() const;

    // What the weapon has in this scene: the same, but at the try-out's fixed levels there.
    int ClipSizeInPlay(std::string_view weapon_id) const;
    int StabilityInPlay(std::string_view weapon_id) const;
    float ReloadRateInPlay(std::string_view weapon_id) const;
    float FireRateInPlay(std::string_view weapon_id) const;
};
