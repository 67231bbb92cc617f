#pragma once

#include <optional>
#include <string_view>

#include "game/meta/menu/menu_object.h"

namespace menu {

/// A price in one currency, as the two shops and the upgrades ask it.
struct Price {
    // Nothing for what the tables lack, and for an upgrade past the last level or of a weapon that is not owned.
    static std::optional<Price> OfWeapon(std::string_view weapon_id, int column);
    static std::optional<Price> OfItem(std::string_view item_id, int column);
    static std::optional<Price> OfUpgrade(std::string_view weapon_id, std::string_view kind, int column);

    int Amount;
    int Column;

    /// Silver is shown and compared, but never taken.
    bool IsPayable() const;
    bool IsAffordable() const;
    /// Takes it whatever the balance. False, and nothing taken, in silver or when the currency fails its check.
    bool Pay() const;

    /// Writes it on the buy button of its currency among those children, and gives that button.
    MenuObject WriteOnButton(MenuObject buttons) const;
    void WriteInBuyDialog() const;
};

void HideBuyButtons(MenuObject buttons);

inline constexpr std::string_view kBronzeCrateId = "i_bronzebox";
inline constexpr std::string_view kSilverCrateId = "i_silverbox";
inline constexpr std::string_view kGoldCrateId = "i_goldbox";
inline constexpr std::string_view kEnergyDrinkId = "i_energydrink";
inline constexpr std::string_view kCannedFishId = "i_cannedfish";

bool IsCrate(std::string_view item_id);

}  // namespace menu
