/*
 * Buys weapons, upgrades and items by clicking through the menu's shops. Each step chooses the
 * goods on their tab, pays the catalogue's price and checks the outcome in the saved profile. Pay
 * compares the gold before and after, so a wrong charge fails the test even if the goods arrive.
 */
#include "shopping_steps.h"

#include <cctype>

#include "game/meta/profile.h"
#include "game/play/weapon_stats.h"
#include "platform/services/storage/checked_settings.h"

namespace {

const WeaponStats& Catalogue() { return *WeaponStats::Find(); }

std::string UpgradeButton(std::string_view kind) {
    // Lowers just the first letter, so "FireRate" would give "btn_fireRate". The kind must not be
    // empty, as front() needs a character.
    return "btn_" + (static_cast<char>(std::tolower(kind.front())) + std::string(kind.substr(1)));
}

}  // namespace

void ShoppingSteps::BuyWeapon(const std::string& weapon) {
    Choose("tab_weapons", weapon);
    Pay(Catalogue().GetWeaponPrice(weapon, WeaponStats::Gold), {"buy_with_gold", "btn_confirm"});
    EquipChosen(1);
    EXPECT_EQ(profile::ReadLoadout()[0], weapon);
}

void ShoppingSteps::Upgrade(const std::string& weapon, std::string_view kind, int level) {
    Choose("tab_upgrades", weapon);
    Click(UpgradeButton(kind));
    // Counts for itself instead of reading the level again, so the loop ends even when a purchase
    // fails. The price is looked up anew for each level.
    for (int reached = Catalogue().GetCurrentUpgradeLevel(weapon, kind); reached < level; ++reached)
        Pay(Catalogue().GetWeaponUpgradePrice(weapon, kind, WeaponStats::Gold), {"buy_with_gold"});
    EXPECT_EQ(Catalogue().GetCurrentUpgradeLevel(weapon, kind), level) << kind << " of " << weapon;
}

void ShoppingSteps::StockUp(const std::string& item, int count, int slot) {
    Choose("tab_items", item);
    for (int owned = Saved(item); owned < count; ++owned)
        Pay(Catalogue().GetItemPrice(item, WeaponStats::Gold), {"buy_with_gold", "btn_confirm"});
    if (profile::EquippedItem(slot) != item) EquipChosen(slot);
    EXPECT_GE(Saved(item), count);
    EXPECT_EQ(profile::EquippedItem(slot), item);
}

void ShoppingSteps::Choose(std::string_view tab, const std::string& id) {
    CloseDialogs();
    Click(tab);
    Click("content/" + id);
}

void ShoppingSteps::Pay(int price, std::initializer_list<std::string_view> buttons) {
    const int gold = Saved(profile::kGold);
    // A failed assertion leaves Pay before any click, but the calling step goes on to its own
    // checks.
    ASSERT_GE(gold, price) << "not earned yet";
    for (const std::string_view button : buttons) Click(button);
    EXPECT_EQ(Saved(profile::kGold), gold - price);
}

void ShoppingSteps::EquipChosen(int slot) {
    Click("btn_equip");
    Click("Dialog/item" + std::to_string(slot));
}
