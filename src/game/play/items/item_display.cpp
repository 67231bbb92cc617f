/*
 * Switches the item captions and button marks on the mission screen by finding menu objects by
 * path at each call, so no handle is kept between calls.
 */
#include "game/play/items/item_display.h"

#include <string>

#include "game/meta/menu/menu_helper.h"
#include "game/meta/menu/menu_object.h"
#include "game/meta/profile.h"
#include "game/play/names.h"

namespace item_display {
namespace {

MenuObject Markers() { return MenuObject::Named("EffectCamera")["canvas"]; }
MenuObject Marker(int slot) { return Markers()["item" + std::to_string(slot)]; }
MenuObject Caption() { return MenuObject::Named("GameMenu")["Canvas/itemeffect_texts"]; }

void ShowCaption(bool shown) {
    Markers()["itemname_effect"].Show(shown);
    Caption().Show(shown);
}

}  // namespace

void ShowEffect(std::string_view caption, int slot) {
    ShowCaption(true);
    Caption()["text"].SetText(caption);
    Marker(slot).Show();
}

void HideEffect(std::string_view item_id) {
    ShowCaption(false);
    // The caller names an item, not a slot, so the profile tells which button to unmark. The first
    // match ends the search; an item in neither slot hides only the caption.
    for (const int slot : {1, 2}) {
        if (profile::EquippedItem(slot) == item_id) return Marker(slot).Hide();
    }
}

void RefreshButtons() {
    if (auto* menu = platform::FindComponentOn<MenuHelper>(kWeaponStatsObjectName)) menu->ActivateItemImages();
}

}  // namespace item_display
