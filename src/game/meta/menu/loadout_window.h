#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace menu {

/// The window's child for each entry of the loadout.
inline constexpr std::array<std::string_view, 4> kLoadoutSlots = {"weapon_1", "weapon_2", "item_1", "item_2"};
inline constexpr int kFirstItemSlot = 2;

}  // namespace menu

/// The loadout window: shows the four slots and the dialog that asks for one of two, and writes the choice.
class MenuItemsWindowGetWeaponList : public platform::Component {
public:
    static void Describe(platform::Type<MenuItemsWindowGetWeaponList>& type);

    std::vector<std::string> EquippedWeapons;  ///< As last shown.

    /// Fills the slots and selects the first.
    void SetInventoryItems();
    /// The slot is "0" to "3".
    void SelectInventoryItem(std::string_view slot);

    void SetEquipmentWeaponSlot1(std::string_view weapon_id);
    void SetEquipmentWeaponSlot2(std::string_view weapon_id);
    void SetEquipmentItemSlot1(std::string_view item_id);
    void SetEquipmentItemSlot2(std::string_view item_id);

    void SetDialogWeaponItems();
    void SetDialogEquipItems();

private:
    /// False when the loadout has no entries.
    bool ReadEquipped();
    void FillDialog(int first_slot);
};
