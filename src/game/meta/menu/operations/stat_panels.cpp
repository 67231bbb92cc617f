// The six bars and the firepower, as the weapon shop and the upgrade window show them.

#include <algorithm>

#include "game/meta/menu/firepower.h"
#include "game/meta/menu/menu_helper.h"
#include "game/meta/menu/menu_scene.h"
#include "game/meta/profile.h"
#include "game/play/weapon_stats.h"
#include "platform/math/format.h"

using menu::WeaponFigure;
using platform::FormatFixed;

namespace {

constexpr float kShortestDamageBar = 4;  ///< A damage below this gets this much more, so that its bar can be seen.

/// The bars truncate, so each product stays a `float`: in `double`, 5 × 1.4f falls short of 7.
float StatBarLength(const WeaponFigure& figure, float value, int weapon) {
    // The grip bar shrinks as the value grows: 0 gives 120, and 1 gives 85.6, which is drawn as
    // 85.
    if (figure.Kind == profile::kGrip) return -34.4f * value + 120;
    // Weapon 0 gets three times the stretch of the others here: a value of 5 gives 75 for it and
    // 25 for the rest.
    if (figure.Kind == profile::kMuzzle) return (weapon == 0 ? 15.0f : 5.0f) * value;
    if (figure.Kind == profile::kClip) return 1.78f * value;
    if (figure.Kind == profile::kBody) return 0.66f * value;
    if (figure.Kind == profile::kScope) return 5 * value;
    return value;
}

/// A preview stretches neither the pistol's fire rate nor the zoom.
float PreviewBarLength(const WeaponFigure& figure, float value, int weapon) {
    if (figure.Kind == profile::kMuzzle) return 5 * value;
    if (figure.Kind == profile::kScope) return value;
    return StatBarLength(figure, value, weapon);
}

// Only the bar takes the lift, never the printed number: a damage of 3 is drawn 7 long but still
// reads "3.00".
float StatBarLift(const WeaponFigure& figure, float value) {
    return figure.Kind == profile::kDamage && value < kShortestDamageBar ? kShortestDamageBar : 0;
}

// The text shows the figure itself, not the bar length. A value of 2.5 with a bar of 12.5 reads
// "2.50" beside a bar of 12.
void FillStatRow(MenuObject row, float value, float current_bar, float upgrade_bar) {
    row["current_bar"].SetBar(platform::TruncateToInt(current_bar));
    row["upgrade_bar"].SetBar(platform::TruncateToInt(upgrade_bar));
    row["txt_values"].SetText(FormatFixed(value, 2));
}

// The first three parts belong to the row, but the other two sit in the one "ppower" object that
// all rows share, so a call for one row switches them for the whole panel.
void ShowUpgradePreviewParts(MenuObject row, bool shown) {
    for (const char* part : {"upgrade_bar", "txt_max", "sep"}) row[part].Show(shown);
    for (const char* part : {"ptxt_power_max", "txt_dash"}) MenuObject::Named("ppower")[part].Show(shown);
}

// Shows the weapon's full range, from level 0 to the last level. No saved level is read, so this
// also works for a weapon that the player does not own.
void FillShopStatPanel(MenuObject panel, int weapon) {
    MenuObject::Named("txt_power").SetText(FormatFixed(menu::FirepowerAt(0, weapon), 0));
    MenuObject::Named("txt_power_max").SetText(FormatFixed(menu::FirepowerAt(WeaponStats::kMaxLevel, weapon), 0));
    for (const WeaponFigure& figure : menu::kWeaponFigures) {
        const float first = figure.At(0, weapon);
        const float last = figure.At(WeaponStats::kMaxLevel, weapon);
        FillStatRow(panel[figure.Row], first, StatBarLength(figure, first, weapon) + StatBarLift(figure, first),
                    StatBarLength(figure, last, weapon));
        panel[figure.Row]["txt_max"].SetText(FormatFixed(last, 2));
    }
}

// Shows an owned weapon as it stands now, at the saved level of each figure.
void FillUpgradeStatPanel(MenuObject panel, std::string_view weapon_id, int weapon) {
    // Done before the early return below, so that the parts of an earlier preview disappear even
    // when there is no firepower to show.
    for (const WeaponFigure& figure : menu::kWeaponFigures) ShowUpgradePreviewParts(panel[figure.Row], false);
    const std::optional<float> firepower = menu::SavedFirepower(weapon_id);
    if (!firepower) return;

    for (const WeaponFigure& figure : menu::kWeaponFigures) {
        // The dereference relies on the check above: a saved firepower has to mean that each
        // figure has a saved level too.
        const float value = figure.At(*WeaponStats::SavedUpgradeLevel(weapon_id, figure.Kind), weapon);
        const float bar = StatBarLength(figure, value, weapon) + StatBarLift(figure, value);
        // Both bars get the same length, so no gain shows until a preview is asked for.
        FillStatRow(panel[figure.Row], value, bar, bar);
    }
    MenuObject::Named("ptxt_power").SetText(FormatFixed(*firepower, 1));
}

void PreviewNextLevel(MenuObject row, const WeaponFigure& figure, std::string_view weapon_id, int weapon) {
    const std::optional<int> level = WeaponStats::SavedUpgradeLevel(weapon_id, figure.Kind);
    // At the last level there is no next one to read, so the row stays as it is. This also keeps
    // the level + 1 below within range.
    if (!level || level == WeaponStats::kMaxLevel) return;

    const float value = figure.At(*level, weapon);
    const float next = figure.At(*level + 1, weapon);
    // The lift of the current value goes on both bars, so that their difference stays the true
    // step. A damage going from 3 to 5 draws 7 and 9; with a lift of its own, the second bar would
    // be 5 and look like a loss.
    const float lift = StatBarLift(figure, value);
    const float step = figure.Step(value, next);
    ShowUpgradePreviewParts(row, true);
    FillStatRow(row, value, PreviewBarLength(figure, value, weapon) + lift,
                PreviewBarLength(figure, next, weapon) + lift);
    // The txt_max text holds the gain here, whereas the shop panel puts the last level's value in
    // it.
    row["txt_max"].SetText(FormatFixed(step, 2));
    MenuObject::Named("ppower")["ptxt_power_max"].SetText(FormatFixed(figure.Worth(step), figure.GainDecimals));
}

}  // namespace

// The mode is either "purchase", which fills a whole panel, or the kind of one figure, which
// previews that figure's next level. An unknown weapon changes nothing.
void MenuHelper::SetWeaponPurchaseBars(std::string_view weapon_id, std::string_view mode) {
    const int weapon = WeaponStats::WeaponIndex(weapon_id);
    if (weapon < 0) return;
    const MenuObject shop_panel = MenuObject::Named("purchase_stats_panel");
    const MenuObject upgrade_panel = MenuObject::Named("upgrade_stats_panel");

    if (mode == "purchase") {
        // The active window decides which panel is filled, since both may be present at once.
        const std::string window = menu::ActiveWindowName();
        if (shop_panel && window == "WeaponPurchase_Window") FillShopStatPanel(shop_panel, weapon);
        if (upgrade_panel && window == "WeaponSelect_Window") FillUpgradeStatPanel(upgrade_panel, weapon_id, weapon);
        return;
    }
    // A mode that matches no figure's kind ends here without touching the panel.
    const auto figure = std::ranges::find(menu::kWeaponFigures, mode, &WeaponFigure::Kind);
    if (figure != menu::kWeaponFigures.end()) PreviewNextLevel(upgrade_panel[figure->Row], *figure, weapon_id, weapon);
}
