/*
 * Turns a weapon's six figures into one firepower number by weighting each and adding them up.
 * FirepowerAt reads all figures at one common level, while SavedFirepower looks up the saved level
 * of each upgrade. Both go through kWeaponFigures, so a changed weight affects them alike.
 */
#include "game/meta/menu/firepower.h"

#include "game/meta/profile.h"
#include "game/play/weapon_stats.h"

namespace menu {
namespace {

constexpr float kWorthlessReload = 5;  ///< Seconds; a reload counts by how much quicker it is.

// Gives each table a plain function of the same signature, which the At pointer can hold.
template <const auto& Grid>
float FigureIn(int level, int weapon) {
    return static_cast<float>(Grid[level][weapon]);
}

}  // namespace

constexpr std::array<WeaponFigure, 6> kWeaponFigures = {{
    {profile::kGrip, "img_reloadrate", "btn_grip", FigureIn<WeaponStats::Weapon_Reload_Rate>, 2, 1, 1},
    {profile::kMuzzle, "img_firerate", "btn_muzzle", FigureIn<WeaponStats::Weapon_Fire_Rate>, 4, 1, 1},
    {profile::kDamage, "img_damage", "btn_damage", FigureIn<WeaponStats::Weapon_Damage>, 20, 1, 0},
    {profile::kClip, "img_ammocapacity", "btn_clip", FigureIn<WeaponStats::Weapon_Clip_Size>, 2, 1, 0},
    {profile::kBody, "img_stability", "btn_body", FigureIn<WeaponStats::Weapon_Stability>, 3, 10, 0},
    {profile::kScope, "img_zoomrate", "btn_scope", FigureIn<WeaponStats::Weapon_Zoom_Rate>, 2, 1, 0},
}};

float WeaponFigure::Power(float value) const {
    // A reload of 3 seconds counts as 5 - 3 = 2, which at weight 2 gives 4. A stability of 50
    // gives 50 * 3 / 10 = 15.
    return Worth(Kind == profile::kGrip ? kWorthlessReload - value : value);
}

float WeaponFigure::Step(float value, float next) const { return Kind == profile::kGrip ? value - next : next - value; }

float FirepowerAt(int level, int weapon) {
    float sum = 0;
    for (const WeaponFigure& figure : kWeaponFigures) sum += figure.Power(figure.At(level, weapon));
    return sum;
}

std::optional<float> SavedFirepower(std::string_view weapon_id) {
    float sum = 0;
    for (const WeaponFigure& figure : kWeaponFigures) {
        const std::optional<int> level = WeaponStats::SavedUpgradeLevel(weapon_id, figure.Kind);
        // One missing level voids the whole result, so a partial sum is never returned.
        if (!level) return std::nullopt;
        sum += figure.Power(figure.At(*level, WeaponStats::WeaponIndex(weapon_id)));
    }
    return sum;
}

}  // namespace menu
