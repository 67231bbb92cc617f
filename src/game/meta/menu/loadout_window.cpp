/*
 * Shows the saved loadout in the window's four slots and in the two-image pick dialog, and writes
 * a chosen weapon or item back to the settings. Slots 0 and 1 hold weapons, 2 and 3 items, and
 * that split decides sprite names, captions and whether a count appears. Both displays read the
 * stored list again each time they are filled, so a choice becomes visible only when one of them
 * is next called. Filled slots are drawn, and choices written, only while menu::UsableLoadout
 * gives a value.
 */
#include "game/meta/menu/loadout_window.h"

#include "game/meta/menu/menu_helper.h"
#include "game/meta/menu/menu_object.h"
#include "game/meta/menu/progress.h"
#include "game/play/weapon_stats.h"
#include "platform/scene/describe.h"
#include "platform/services/storage/checked_settings.h"
#include "platform/ui/widgets/button.h"

using platform::CheckedStore;

namespace {

constexpr std::string_view kEmptySlotSprite = "additem";
constexpr std::string_view kPickDialogImages[] = {"Dialog/item1/img_slot1", "Dialog/item2/img_slot2"};

bool HoldsItems(int slot) { return slot >= menu::kFirstItemSlot; }

// Slot 1 with the id "x" gives "weapon_x", slot 2 gives "item_x".
std::string SlotSprite(int slot, const std::string& id) { return (HoldsItems(slot) ? "item_" : "weapon_") + id; }

std::string SlotCaption(int slot, std::string_view id) {
    const WeaponStats* stats = WeaponStats::Find();
    if (!stats) return "";
    return HoldsItems(slot) ? stats->GetItemName(id) : stats->GetWeaponName(id);
}

void ShowFilledSlot(MenuObject view, int slot, const std::string& id) {
    view["img"].SetSprite(SlotSprite(slot, id));
    view["txt"].Hide();
    view["name"].ShowText(SlotCaption(slot, id));
    if (HoldsItems(slot)) view["count"].ShowText(menu::OwnedCountText(id));
    if (auto* button = view.Component<platform::Button>()) button->Interactable = true;
}

void ShowEmptySlot(MenuObject view) {
    view["img"].SetSprite(kEmptySlotSprite);
    view["name"].Hide();
    view["count"].Hide();
}

/// A loadout that is too short for the slot is lengthened with empty ones.
void StoreInSlot(std::size_t slot, std::string_view id) {
    // Without a usable loadout the stored list stays untouched.
    if (!menu::UsableLoadout()) return;
    std::vector<std::string> entries = CheckedStore().GetStringArray(profile::kEquippedWeapons);
    // With one entry and slot 3, the list grows to four: 1 and 2 become empty slots and 3 takes
    // the id. Entries that already exist are kept.
    if (entries.size() <= slot) entries.resize(slot + 1, std::string(profile::kEmptySlot));
    entries[slot] = id;
    CheckedStore().SetStringArray(profile::kEquippedWeapons, entries);
}

}  // namespace

void MenuItemsWindowGetWeaponList::Describe(platform::Type<MenuItemsWindowGetWeaponList>& type) {
    type.Fields(FIELD(EquippedWeapons));
    type.Methods(METHOD(SetInventoryItems), METHOD(SelectInventoryItem), METHOD(SetEquipmentWeaponSlot1),
                 METHOD(SetEquipmentWeaponSlot2), METHOD(SetEquipmentItemSlot1), METHOD(SetEquipmentItemSlot2),
                 METHOD(SetDialogWeaponItems), METHOD(SetDialogEquipItems));
}

void MenuItemsWindowGetWeaponList::SetInventoryItems() {
    // With no entries the slots keep what they showed and nothing is selected.
    if (!ReadEquipped()) return;
    const bool is_verified = menu::UsableLoadout().has_value();
    const profile::Loadout loadout = profile::ReadLoadout();
    for (int slot = 0; slot < std::ssize(loadout); ++slot) {
        const MenuObject view = MenuObject(*this)[menu::kLoadoutSlots[slot]];
        const bool is_empty = menu::IsEmptySlot(loadout[slot]);
        // An empty first slot is left as it is, and so is a filled slot when the loadout is not
        // usable.
        if (is_empty && slot > 0) ShowEmptySlot(view);
        if (!is_empty && is_verified) ShowFilledSlot(view, slot, loadout[slot]);
    }
    SelectInventoryItem("0");
}

void MenuItemsWindowGetWeaponList::SelectInventoryItem(std::string_view slot) {
    // The helper has to sit on the same object as this window; without it no preview changes.
    if (auto* helper = Object().GetComponent<MenuHelper>()) helper->Activate3DWeaponObject(slot);
}

void MenuItemsWindowGetWeaponList::SetEquipmentWeaponSlot1(std::string_view weapon_id) { StoreInSlot(0, weapon_id); }

void MenuItemsWindowGetWeaponList::SetEquipmentWeaponSlot2(std::string_view weapon_id) { StoreInSlot(1, weapon_id); }

void MenuItemsWindowGetWeaponList::SetEquipmentItemSlot1(std::string_view item_id) {
    // Unlike the others, this slot is never added to a loadout that lacks it.
    if (CheckedStore().GetStringArray(profile::kEquippedWeapons).size() > 2) StoreInSlot(2, item_id);
}

void MenuItemsWindowGetWeaponList::SetEquipmentItemSlot2(std::string_view item_id) { StoreInSlot(3, item_id); }

void MenuItemsWindowGetWeaponList::SetDialogWeaponItems() {
    // FillDialog shows this text for an empty slot but never hides it, so it must be hidden
    // beforehand. For weapons only the second image can get it, because slot 0 is never drawn as
    // empty.
    MenuObject(*this)[kPickDialogImages[1]]["txt_item"].Hide();
    FillDialog(0);
}

void MenuItemsWindowGetWeaponList::SetDialogEquipItems() {
    // Both item slots can be empty, so both texts are reset.
    for (const std::string_view image : kPickDialogImages) MenuObject(*this)[image]["txt_item"].Hide();
    FillDialog(menu::kFirstItemSlot);
}

bool MenuItemsWindowGetWeaponList::ReadEquipped() {
    EquippedWeapons = CheckedStore().GetStringArray(profile::kEquippedWeapons);
    return !EquippedWeapons.empty();
}

void MenuItemsWindowGetWeaponList::FillDialog(int first_slot) {
    if (!ReadEquipped()) return;
    const bool is_verified = menu::UsableLoadout().has_value();
    const profile::Loadout loadout = profile::ReadLoadout();
    for (const int slot : {first_slot, first_slot + 1}) {
        // Slots map to the dialog's two images by their distance from the first: with first_slot
        // 2, slot 3 uses image 1.
        const MenuObject image = MenuObject(*this)[kPickDialogImages[slot - first_slot]];
        const bool is_empty = menu::IsEmptySlot(loadout[slot]);
        if (is_empty && slot > 0) {
            image.SetSprite(kEmptySlotSprite);
            image["txt_item"].Show();
            image["name"].Hide();
        } else if (!is_empty && is_verified) {
            image.SetSprite(SlotSprite(slot, loadout[slot]));
            image["name"].SetText(SlotCaption(slot, loadout[slot]));
        }
    }
}
