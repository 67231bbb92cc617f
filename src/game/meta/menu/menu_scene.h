#pragma once

#include <string>
#include <string_view>

#include "game/meta/menu/menu_object.h"

/// The places and variables of the menu's scene that more than one operation needs.
namespace menu {

inline constexpr std::string_view kScene = "Demo1";
inline constexpr std::string_view kChallengeScene = "level_challenge";
/// The machines' global that holds the selected weapon's or item's object.
inline constexpr std::string_view kActiveWeaponObject = "active_weapon_object";

bool IsSceneLoaded(std::string_view name);

/// Open or not.
inline MenuObject Dialog(std::string_view name) { return MenuObject::Named("Dialogs")[name]; }
/// The parent of the 3D previews, each named by its weapon's or item's id.
inline MenuObject Previews() { return MenuObject::Named("AllWeapons"); }
inline MenuObject CrateGlow() { return MenuObject::Named("ItemEffectCamera")["Camera/HolyEffect5"]; }
inline MenuObject PlayButton() { return MenuObject::Named("btn_play_mission"); }

/// The name of the window that the machines have opened; empty without one.
std::string ActiveWindowName();

enum class PlayChoice { None, Mission, PistolChallenge, WeaponTryOut };
/// What the play button would start.
PlayChoice ChosenPlay();

/// The rewards that `MenuHelper::GiveReward` can show, by their numbers in the machines.
enum class ShownReward {
    GemPairs,
    EnergyDrink,
    GoldPackage,
    GemPackage,
    Gold,
    FirstAidKit,
    BronzeCrate,
    Grenade,
    Revolver
};
/// Opens the reward dialog and has its machine show the reward in that slot, from 1. Pays nothing.
void ShowReward(ShownReward reward, int slot, int multiplier);

}  // namespace menu
