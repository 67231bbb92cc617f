#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace menu {

/// One of a weapon's six figures, and how the menu weighs and shows it.
struct WeaponFigure {
    std::string_view Kind;    ///< The upgrade that drives it.
    std::string_view Row;     ///< In a stat panel.
    std::string_view Button;  ///< In the upgrade window.
    float (*At)(int level, int weapon);
    float Weight;  ///< Firepower for every `PerAmount` of it.
    float PerAmount;
    int GainDecimals;

    /// Its part of the firepower.
    float Power(float value) const;
    /// By how much `next` is the better value.
    float Step(float value, float next) const;
    float Worth(float amount) const { return amount * Weight / PerAmount; }
};

/// In the order in which they are summed.
extern const std::array<WeaponFigure, 6> kWeaponFigures;

/// With every upgrade at that level; `weapon` is an index of the tables.
float FirepowerAt(int level, int weapon);
/// Nothing for a weapon without six usable levels in the profile.
std::optional<float> SavedFirepower(std::string_view weapon_id);

}  // namespace menu
