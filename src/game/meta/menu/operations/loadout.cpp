// The loadout's previews in the menu, and its item buttons in a mission.

#include <algorithm>

#include "game/meta/menu/loadout_window.h"
#include "game/meta/menu/menu_helper.h"
#include "game/meta/menu/menu_scene.h"
#include "game/meta/menu/progress.h"
#include "game/play/names.h"
#include "platform/machines/variables.h"
#include "platform/services/storage/checked_settings.h"

using menu::kLoadoutSlots;
using platform::CheckedStore;

namespace {

/// Exactly these texts: "01" selects nothing.
constexpr std::string_view kSlotNumbers[] = {"0", "1", "2", "3"};

// Slots count from 0: 0 and 1 hold the weapons, 2 and 3 the items.
constexpr std::pair<int, std::string_view> kItemButtonsBySlot[] = {{2, "Button-Item1"}, {3, "Button-Item2"}};

constexpr std::pair<std::string_view, std::string_view> kMenuGlows[] = {
    {"ItemEffectCamera", "Camera/HolyEffect5"},
    {"ItemEffectCamera", "Camera2/MagicEffect20"},
    {"playmenu_effect_camera", "Canvas/HolyEffect5"},
    {"playmenu_effect_camera", "Canvas/daily_challenge_effect"}};

}  // namespace

// The old selection is cleared before the loadout is checked, so an unusable loadout leaves no
// slot marked. Previews are hidden before the slot is looked up, so a slot text that matches
// nothing leaves none on show.
void MenuHelper::Activate3DWeaponObject(std::string_view slot) {
    Disable_Previous_Background();
    const auto loadout = menu::UsableLoadout();
    if (!loadout) return;
    menu::Previews().HideChildren();
    // An unmatched text gives the position past the last entry, 4, and the check below returns
    // before the arrays are read with it.
    const auto index = std::ranges::find(kSlotNumbers, slot) - std::begin(kSlotNumbers);
    if (index >= std::ssize(kLoadoutSlots)) return;

    const MenuObject slot_object = MenuObject(*this)[kLoadoutSlots[index]];
    // An empty slot other than the first asks for the weapon window instead, and is not marked as
    // selected.
    if (index > 0 && menu::IsEmptySlot((*loadout)[index])) return slot_object.Send("show_weapon_window");
    const MenuObject preview = menu::Previews()[(*loadout)[index]];
    preview.Show();
    // Only the first slot changes the machines' active weapon; choosing another slot leaves the
    // global as it was.
    if (index == 0) platform::GlobalVariables().Set(menu::kActiveWeaponObject, preview.Get());
    slot_object["selected_bg"].Show();
}

void MenuHelper::Disable_Previous_Background() {
    for (const std::string_view slot : kLoadoutSlots) MenuObject(*this)[slot]["selected_bg"].Hide();
}

// The preview stays hidden while no window is open, and in the two windows named here.
void MenuHelper::Activate3dWeaponObjectAfterReward(SceneObject* preview) {
    const std::string window = menu::ActiveWindowName();
    if (!window.empty() && window != "Windows" && window != "Play_Window") MenuObject(preview).Show();
}

void MenuHelper::Disable_All_3D_Items() {
    // In the two challenge scenes nothing is hidden.
    if (menu::IsSceneLoaded(menu::kChallengeScene) || menu::IsSceneLoaded(kWeaponTryOutScene)) return;
    for (const auto& [camera, glow] : kMenuGlows) MenuObject::Named(camera)[glow].Hide();
    menu::Previews().HideChildren();
}

bool MenuHelper::IsEquippedWeapon(std::string_view id) const {
    return std::ranges::count(CheckedStore().GetStringArray(profile::kEquippedWeapons), id) > 0;
}

// Empties the item slots whose item has run out. Weapon slots are not touched.
void MenuHelper::RefreshEquippedItems() {
    if (!menu::UsableLoadout()) return;
    // Stored as long as it was: a slot that the loadout lacks is empty already.
    std::vector<std::string> entries = CheckedStore().GetStringArray(profile::kEquippedWeapons);
    // The shorter length is the bound, so a stored array with missing slots is not read past its
    // end.
    for (std::size_t slot = menu::kFirstItemSlot; slot < std::min(entries.size(), kLoadoutSlots.size()); ++slot) {
        const std::string& item_id = entries[slot];
        if (menu::IsEmptySlot(item_id) || CheckedStore().GetInt(item_id) > 0) continue;
        // Must come before the slot is emptied: item_id refers to that very entry and would then
        // name the empty slot. Storing 0 also lifts a negative count.
        CheckedStore().SetInt(item_id, 0);
        entries[slot] = profile::kEmptySlot;
        CheckedStore().SetStringArray(profile::kEquippedWeapons, entries);
    }
}

void MenuHelper::ActivateItemImages() {
    const auto loadout = menu::UsableLoadout();
    if (!loadout) return;
    for (const auto& [slot, button_name] : kItemButtonsBySlot) {
        const std::string& item_id = (*loadout)[slot];
        const MenuObject button = MenuObject::Named(button_name);
        if (menu::IsEmptySlot(item_id)) {
            button.Hide();
            continue;
        }
        button["count"].SetText(menu::OwnedCountText(item_id));
        // The first two characters are cut off, so an id "i_abc" shows "img_abc". An id without
        // the prefix gets its count but no picture.
        if (item_id.starts_with("i_")) button["img_" + item_id.substr(2)].Show();
    }
}
