// Buying weapons and their upgrades.

#include "game/meta/menu/firepower.h"
#include "game/meta/menu/menu_helper.h"
#include "game/meta/menu/shop.h"
#include "game/meta/profile.h"
#include "game/play/weapon_stats.h"
#include "platform/services/analytics.h"
#include "platform/services/storage/checked_settings.h"
#include "platform/ui/elements/label.h"

using platform::CheckedStore;

namespace {

// Looked up both from WeaponSelect_Window and from this component's own object, so the two need
// the same layout below them.
constexpr std::string_view kWeaponListPath = "panel/Weapons_For_Sale/scroll/content";
constexpr std::string_view kWeaponButtonsPath = "panel/right_menu";

// The upgrade levels are arrays parallel to the list of owned weapons: a weapon's position in the
// list is its index in the level array of each kind. Adding a weapon must therefore extend them
// all. A third weapon takes position 2 and gets level 0 at index 2 of each.
void AddToOwnedWeapons(std::string_view weapon_id) {
    std::vector<std::string> owned = CheckedStore().GetStringArray(profile::kPurchasedWeapons);
    owned.emplace_back(weapon_id);
    CheckedStore().SetStringArray(profile::kPurchasedWeapons, owned);
    for (const std::string_view kind : profile::kUpgradeKinds) {
        std::vector<int> levels = CheckedStore().GetIntArray(kind);
        levels.push_back(0);
        CheckedStore().SetIntArray(kind, levels);
    }
}

}  // namespace

float MenuHelper::CalculateWeaponcurrentPower(std::string_view weapon_id, std::string_view power_type) const {
    // "weapon_try" gives the firepower at the last level, owned or not. Any other type goes by the
    // saved levels and gives 0 when there are none.
    if (power_type != "weapon_try") return menu::SavedFirepower(weapon_id).value_or(0);
    const int weapon = WeaponStats::WeaponIndex(weapon_id);
    return weapon < 0 ? 0 : menu::FirepowerAt(WeaponStats::kMaxLevel, weapon);
}

bool MenuHelper::IsPurchasedWeapon(std::string_view weapon_id) const {
    return profile::PurchasePosition(weapon_id) >= 0;
}

// A result of 0 means either the first level or no saved level; use SavedUpgradeLevel to tell them
// apart.
int MenuHelper::GetCurrentUpgradeLevel(std::string_view weapon_id, std::string_view kind) const {
    return WeaponStats::SavedUpgradeLevel(weapon_id, kind).value_or(0);
}

void MenuHelper::ShowOnlyPurchasedWeapons() {
    const SceneObject* list = MenuObject::Named("Windows")["WeaponSelect_Window"][kWeaponListPath].Get();
    if (!list) return;
    // Each entry's object name has to be its weapon id. The loop walks a copy of the child list,
    // so a change to the list while entries are switched cannot upset it.
    for (SceneObject* entry : std::vector(list->Children())) entry->SetActive(IsPurchasedWeapon(entry->Name()));
}

SceneObject* MenuHelper::ActivateWeaponForUpgrade(SceneObject* weapon) const {
    return weapon ? ActivateWeaponForUpgradeByName(weapon->Name()) : nullptr;
}

// Only finds the entry in the list and returns it; its active state is not changed here.
SceneObject* MenuHelper::ActivateWeaponForUpgradeByName(std::string_view weapon_id) const {
    return weapon_id.empty() ? nullptr : MenuObject(*this)[kWeaponListPath][weapon_id].Get();
}

std::string MenuHelper::SetActiveWeaponNameFromPlayMenuUpgradeButtons(int slot) const {
    // Slots other than 0 and 1 give an empty name, for which ActivateWeaponForUpgradeByName
    // returns null.
    return slot == 0 || slot == 1 ? profile::ReadLoadout()[slot] : "";
}

void MenuHelper::SetWeaponNameLabel(std::string_view weapon_id, platform::Label* label) {
    MenuObject(*this).Send("play_menu_click");
    const WeaponStats* stats = WeaponStats::Find();
    if (label && stats) label->Text = stats->GetWeaponName(weapon_id);
    // Clears away the buttons of the weapon shown before, even when the name could not be written.
    menu::HideBuyButtons(MenuObject::Named("WeaponPurchase_Window")[kWeaponButtonsPath]);
}

void MenuHelper::GetWeaponPrice(std::string_view weapon_id, int type) {
    const auto price = menu::Price::OfWeapon(weapon_id, type);
    if (price) price->WriteOnButton(MenuObject(*this)[kWeaponButtonsPath]);
}

bool MenuHelper::CanPurchaseWeapon(std::string_view weapon_id, int type) {
    const auto price = menu::Price::OfWeapon(weapon_id, type);
    if (!price) return false;
    // Written before the balance is compared, so the dialog shows the price even when the answer
    // is no.
    price->WriteInBuyDialog();
    return price->IsAffordable();
}

void MenuHelper::PurchaseWeapon(std::string_view weapon_id, int type) {
    const auto price = menu::Price::OfWeapon(weapon_id, type);
    if (!price) return;
    platform::Engine::State<platform::Analytics>().Send(
        "weapon_purchase", {{"item_name", std::string(weapon_id)}, {"buy_type", type}, {"item_price", price->Amount}});

    // Checked before paying, so that no money is taken when the list that should receive the
    // weapon fails its check.
    if (!CheckedStore().VerifyArray(profile::kPurchasedWeapons)) return;
    // A silver price skips the payment, and the weapon is added directly. For the other currencies
    // Pay does not look at the balance, so CanPurchaseWeapon has to be asked first.
    if (price->IsPayable()) {
        if (!price->Pay()) return;
        SetCoins();
    }
    AddToOwnedWeapons(weapon_id);
}

void MenuHelper::SetUpgradeLevelText(std::string_view weapon_id) {
    menu::HideBuyButtons(MenuObject::Named("Windows")["WeaponSelect_Window"][kWeaponButtonsPath]);
    const MenuObject buttons = MenuObject::Named("HalvikManager")["MenuCanvas/MenuUpgrade/Buttons"];
    for (const menu::WeaponFigure& figure : menu::kWeaponFigures) {
        const std::optional<int> level = WeaponStats::SavedUpgradeLevel(weapon_id, figure.Kind);
        if (!level) continue;
        // Saved levels count from 0 and the text from 1, so a saved 0 reads "Level 1". A weapon
        // without saved levels leaves the texts alone.
        const bool is_last = level == WeaponStats::kMaxLevel;
        buttons[figure.Button]["txt_lvl"].SetText(is_last ? "Maximum Level" : "Level " + std::to_string(*level + 1));
    }
}

// The answer says whether the upgrade has a price, not whether the player can afford it;
// PurchaseWeaponUpgrade checks the balance.
bool MenuHelper::CanPurchaseWeaponUpgrade(std::string_view weapon_id, int type, std::string_view kind) {
    const auto price = menu::Price::OfUpgrade(weapon_id, kind, type);
    if (!price) return false;
    price->WriteOnButton(MenuObject(*this)[kWeaponButtonsPath]);
    // Passing the kind as the mode previews the next level of that figure.
    SetWeaponPurchaseBars(weapon_id, kind);
    return true;
}

bool MenuHelper::PurchaseWeaponUpgrade(std::string_view weapon_id, int type, std::string_view kind) {
    const auto price = menu::Price::OfUpgrade(weapon_id, kind, type);
    if (!price || !CheckedStore().VerifyArray(profile::kPurchasedWeapons)) return false;
    // Pay refuses silver, so an upgrade can only be bought with the other two currencies.
    if (!price->IsAffordable() || !price->Pay()) return false;
    SetCoins();

    std::vector<int> levels = CheckedStore().GetIntArray(kind);
    // OfUpgrade gives no price for a weapon that is not owned or is at its last level. Having one
    // means that the position is not negative and that the level can still rise by one.
    ++levels[profile::PurchasePosition(weapon_id)];
    CheckedStore().SetIntArray(kind, levels);
    return true;
}
