/*
 * Looks prices up, compares them with the player's balance, takes them from it and writes them
 * into the menu. The column that a price was looked up with stays in it and selects both the
 * currency key and the buy button. The lookups return nothing when the scene has no WeaponStats or
 * the table holds one of its two marker amounts, so an existing Price carries a real amount.
 */
#include "game/meta/menu/shop.h"

#include "game/meta/menu/menu_scene.h"
#include "game/meta/profile.h"
#include "game/play/weapon_stats.h"

namespace menu {
namespace {

// By price column.
constexpr std::string_view kCurrencyKeys[] = {profile::kGold, profile::kGem, profile::kSilver};
// One entry shorter than the currency keys, as silver has no buy button. Check IsPayable before
// indexing it.
constexpr std::string_view kBuyButtons[] = {"buy_with_gold", "buy_with_gem"};

std::optional<Price> ListedPrice(int amount, int column) {
    if (amount == WeaponStats::kNotForSale || amount == WeaponStats::kFullyUpgraded) return std::nullopt;
    return Price{amount, column};
}

}  // namespace

std::optional<Price> Price::OfWeapon(std::string_view weapon_id, int column) {
    const WeaponStats* stats = WeaponStats::Find();
    return stats ? ListedPrice(stats->GetWeaponPrice(weapon_id, column), column) : std::nullopt;
}

std::optional<Price> Price::OfItem(std::string_view item_id, int column) {
    const WeaponStats* stats = WeaponStats::Find();
    return stats ? ListedPrice(stats->GetItemPrice(item_id, column), column) : std::nullopt;
}

std::optional<Price> Price::OfUpgrade(std::string_view weapon_id, std::string_view kind, int column) {
    const WeaponStats* stats = WeaponStats::Find();
    return stats ? ListedPrice(stats->GetWeaponUpgradePrice(weapon_id, kind, column), column) : std::nullopt;
}

bool Price::IsPayable() const { return Column != WeaponStats::Silver; }

// A balance that fails its check counts as too little. A balance equal to the price is enough.
bool Price::IsAffordable() const {
    const std::optional<int> balance = profile::VerifiedInt(kCurrencyKeys[Column]);
    return balance && *balance >= Amount;
}

bool Price::Pay() const { return IsPayable() && profile::Add(kCurrencyKeys[Column], -Amount); }

MenuObject Price::WriteOnButton(MenuObject buttons) const {
    // Silver gets an empty MenuObject, because its column would index past the end of kBuyButtons.
    const MenuObject button = IsPayable() ? buttons[kBuyButtons[Column]] : MenuObject(nullptr);
    button["txt_price"].SetNumber(Amount);
    return button;
}

void Price::WriteInBuyDialog() const { Dialog("Buy_Dialog")["Dialog/txt_title/txt_price"].SetNumber(Amount); }

void HideBuyButtons(MenuObject buttons) {
    for (const std::string_view button : kBuyButtons) buttons[button].Hide();
}

bool IsCrate(std::string_view item_id) {
    return item_id == kBronzeCrateId || item_id == kSilverCrateId || item_id == kGoldCrateId;
}

}  // namespace menu
