/*
 * Fills the item shop's list and detail panel, shows prices and sells items. Counts come from the
 * checked store, and the three price methods look the price up anew from the item and the type, so
 * no selection is kept between calls. A purchase verifies the stored count, takes the price, and
 * only then adds the item and redraws the balance.
 */
#include "game/meta/menu/menu_helper.h"
#include "game/meta/menu/menu_scene.h"
#include "game/meta/menu/progress.h"
#include "game/meta/menu/shop.h"
#include "game/play/weapon_stats.h"
#include "platform/services/analytics.h"
#include "platform/services/storage/checked_settings.h"

using platform::CheckedStore;

namespace {

MenuObject ItemShopPanel() { return MenuObject::Named("ItemPurchase_Window")["panel_items"]; }

/// Empty for an item that is carried into a mission instead.
std::string_view ItemUseCaption(std::string_view item_id) {
    if (menu::IsCrate(item_id)) return "Open";
    if (item_id == menu::kEnergyDrinkId) return "Drink";
    if (item_id == menu::kCannedFishId) return "Eat";
    return "";
}

}  // namespace

void MenuHelper::SetItemCounts() {
    const MenuObject list = ItemShopPanel()["items_for_sale/scroll_items/content"];
    for (const std::string_view item_id : WeaponStats::ItemNames) {
        const int count = CheckedStore().GetInt(item_id);
        const MenuObject text = list[item_id]["txt_count"];
        // A count of 0 hides the text, whose old number stays in it unseen.
        text.Show(count > 0);
        if (count > 0) text.SetNumber(count);
    }
}

void MenuHelper::SetItemDefinitions(std::string_view item_id) {
    const int item = WeaponStats::ItemIndex(item_id);
    if (item < 0) return;
    const MenuObject buttons = ItemShopPanel()["price_buttons"];
    const MenuObject detail = buttons["definition_item"];
    detail["txt_items_counts/txt_equiped"].SetText("EQUIPED");
    menu::HideBuyButtons(buttons);
    menu::CrateGlow().Show(menu::IsCrate(item_id));
    detail["txt_item_def"].SetText(WeaponStats::Item_Definitions[item]);

    // The definition and the glow are set by now. A count that fails verification leaves the count
    // text and both buttons as they were.
    const std::optional<int> count = profile::VerifiedInt(item_id);
    if (!count) return;
    const bool is_owned = *count > 0;
    // An equipped item is owned but not spare: with three of them the count shows, while the equip
    // and use buttons both hide.
    const bool is_spare = is_owned && !IsEquippedWeapon(item_id);
    const std::string_view caption = ItemUseCaption(item_id);
    detail["txt_items_counts"].Show(is_owned);
    detail["txt_items_counts/txt_item_count"].SetText(menu::OwnedCountText(item_id));
    detail["btn_equip"].Show(is_spare && caption.empty());
    detail["btn_use"].Show(is_spare && !caption.empty());
    detail["btn_use/img/txt"].SetText(caption);
}

void MenuHelper::GetItemPrice(std::string_view item_id, int type) {
    const auto price = menu::Price::OfItem(item_id, type);
    if (price) price->WriteOnButton(ItemShopPanel()["price_buttons"]).Show();
}

// Also writes the price into the buy dialog, affordable or not. Takes no payment.
bool MenuHelper::CanPurchaseItem(std::string_view item_id, int type) {
    const auto price = menu::Price::OfItem(item_id, type);
    if (!price) return false;
    price->WriteInBuyDialog();
    return price->IsAffordable();
}

void MenuHelper::PurchaseItem(std::string_view item_id, int type) {
    const auto price = menu::Price::OfItem(item_id, type);
    if (!price) return;
    // The order matters: a count that fails verification stops the expression before Pay, so the
    // player is not charged.
    const bool is_bought = CheckedStore().VerifyInt(item_id) && price->Pay();
    if (is_bought) {
        SetCoins();
        profile::Add(item_id, 1);
    }
    // Sent for a refused purchase too, with an item_count of 0. After a successful one the count
    // already includes the new item.
    platform::Engine::State<platform::Analytics>().Send("item_purchase",
                                                        {{"item_name", std::string(item_id)},
                                                         {"item_count", is_bought ? CheckedStore().GetInt(item_id) : 0},
                                                         {"buy_type", type},
                                                         {"item_price", price->Amount}});
}
