#pragma once

#include <string_view>

// The names by which code and scene data know the same things.

inline constexpr std::string_view kPlayerObjectName = "AdvancedPlayer";
inline constexpr std::string_view kWeaponStatsObjectName = "WeaponStats";
inline constexpr std::string_view kWeaponTryOutScene = "level_weapon_try";
/// Both a weapon and an item.
inline constexpr std::string_view kGrenadeId = "i_grenade";
inline constexpr std::string_view kEpicBulletId = "i_epicbullet";
inline constexpr std::string_view kFirstAidKitId = "i_firstaidkit";
inline constexpr std::string_view kAmmoBoxId = "i_ammobox";
inline constexpr std::string_view kAdrenalineId = "i_adrenalin";
