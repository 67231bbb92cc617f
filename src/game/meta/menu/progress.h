#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/meta/profile.h"

/// What the menu makes of the saved profile.
namespace menu {

inline constexpr int kFullEnergy = 10;

/// The selected mission. The profile holds one more than the last once that is won; this is then the last.
int SelectedMission();

/// Nothing when the stored loadout has no entries or fails its check.
std::optional<profile::Loadout> UsableLoadout();
/// What the player carries in that scene: the stored loadout, except that each daily challenge brings one weapon.
profile::Loadout LoadoutFor(std::string_view scene);
inline bool IsEmptySlot(std::string_view id) { return id == profile::kEmptySlot; }

/// "X 3".
std::string OwnedCountText(std::string_view item_id);

/// Also moves the notice that says when the energy will be full again.
void StoreEnergy(int energy);

}  // namespace menu
