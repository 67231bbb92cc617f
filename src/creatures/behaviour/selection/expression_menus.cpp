/*
 * Builds the lists of expression names that the selection menus offer, all filtered from the one
 * expression table and kept in its order. `GetSelectionExpressions` puts a menu together family by
 * family, split into blocks by separators, and leaves out what the candidate cannot have. The
 * other two functions list expressions that suit a given one, by similar name or by equal data
 * type. Where a filter leaves nothing, the whole table is offered instead.
 */
#include <iterator>
#include <string>

#include "creatures/behaviour/selection/expression_table.h"
#include "creatures/behaviour/selection/selection_condition.h"
#include "creatures/behaviour/targets/target.h"

namespace Vorn::Creatures::inline Objects {
namespace {

using ExpressionMenu = SelectionConditionObject::Menu;

constexpr std::string_view kMenuSeparator = " ";

// Each entry begins a block that ends just before the next entry, so the order must follow
// `ExpressionReading`. `Stress` lies between `Damage` and `Aggressivity` and so falls into the
// `Damage` block. `Nothing` only closes the last block; an expression with that reading is in no
// block.
constexpr ExpressionReading kMenuBlockStarts[] = {
    ExpressionReading::IsActive,   ExpressionReading::GameObject,    ExpressionReading::HasParent,
    ExpressionReading::Fitness,    ExpressionReading::Damage,        ExpressionReading::Aggressivity,
    ExpressionReading::Distance,   ExpressionReading::VisualSense,   ExpressionReading::Odour,
    ExpressionReading::SlotAmount, ExpressionReading::SlotMaxAmount, ExpressionReading::Position,
    ExpressionReading::TimeHour,   ExpressionReading::Nothing};

template <class Filter>
ExpressionMenu ExpressionNames(Filter passes) {
    ExpressionMenu names;
    for (const ExpressionInfo& info : AllExpressions()) {
        if (passes(info)) names.push_back(info.Name);
    }
    return names;
}

ExpressionMenu OrEveryExpression(ExpressionMenu menu) {
    return menu.empty() ? ExpressionNames([](const ExpressionInfo&) { return true; }) : menu;
}

/// Whether the candidate is the kind of thing that has this value.
bool CandidateOffers(const TargetObject& target, ExpressionReading reading) {
    using enum ExpressionReading;
    // These range checks rely on the order of the enum: a reading inserted between `Age` and
    // `DurabilityInPercent` comes under the same condition.
    if (reading >= Age && reading <= DurabilityInPercent) return target.CreatureEntity() != nullptr;
    if (reading >= Odour && reading <= OdourRange) return target.EntityCreature() || target.EntityMarker();
    if (reading != SlotAmount && reading != SlotMaxAmount) return true;
    return target.EntityCreature() || target.EntityPlant() || target.EntityPlayer() || target.EntityItem();
}

void AppendMenuBlocks(ExpressionMenu& menu, ExpressionFamily family, const TargetObject& target) {
    // Starts at 1 because each block runs from the entry before `next` up to, but not including,
    // `next`.
    for (std::size_t next = 1; next < std::size(kMenuBlockStarts); ++next) {
        const ExpressionMenu block = ExpressionNames([&](const ExpressionInfo& info) {
            const bool in_block = info.Reading >= kMenuBlockStarts[next - 1] && info.Reading < kMenuBlockStarts[next];
            // Only the `Target` family is tested against the candidate; the others are listed in
            // full.
            const bool offered = family != ExpressionFamily::Target || CandidateOffers(target, info.Reading);
            return info.Family == family && in_block && offered;
        });
        // Since the menu is carried from family to family, this also separates families. An empty
        // block adds no separator, so there are never two in a row, nor one at either end.
        if (!menu.empty() && !block.empty()) menu.push_back(kMenuSeparator);
        menu.insert(menu.end(), block.begin(), block.end());
    }
}

std::string WithoutFamilyWords(std::string name) {
    // The longer words must come before `Target`: taking that out first would turn
    // `ActiveTargetAge` into `ActiveAge` instead of `Age`. Case matters, so the "own" in
    // `LastKnownPositionDistance` stays.
    for (const std::string_view word : {"Own", "ActiveTarget", "LastTarget", "Target"}) {
        for (auto at = name.find(word); at != std::string::npos; at = name.find(word, at)) name.erase(at, word.size());
    }
    return name;
}

}  // namespace

ExpressionMenu SelectionConditionObject::GetSelectionExpressions(const TargetObject* target, bool show_owner,
                                                                 bool show_target, bool show_active, bool show_last,
                                                                 bool show_environment, bool show_system) {
    // Without a target the menu stays empty; the fallback to every expression is not used.
    if (!target) return {};
    // The two creature families need both the flag and a candidate that is a creature.
    const bool show_creature = show_target && target->EntityCreature();
    Menu menu;
    if (show_owner) AppendMenuBlocks(menu, ExpressionFamily::Own, *target);
    if (show_active) AppendMenuBlocks(menu, ExpressionFamily::ActiveTarget, *target);
    if (show_last) AppendMenuBlocks(menu, ExpressionFamily::LastTarget, *target);
    if (show_target) AppendMenuBlocks(menu, ExpressionFamily::Target, *target);
    if (show_creature) AppendMenuBlocks(menu, ExpressionFamily::CreatureTarget, *target);
    if (show_creature) AppendMenuBlocks(menu, ExpressionFamily::Creature, *target);
    if (show_environment) AppendMenuBlocks(menu, ExpressionFamily::Environment, *target);
    if (show_system) AppendMenuBlocks(menu, ExpressionFamily::System, *target);
    return OrEveryExpression(menu);
}

ExpressionMenu SelectionConditionObject::GetValueSelectionExpressions(SelectionExpressionType type) {
    const std::string_view name = SelectionTools::TypeToStr(type);
    const std::string remainder = WithoutFamilyWords(std::string(name));
    // For `OwnGameObject` the remainder is `GameObject`, and every other name that contains it is
    // offered. An empty remainder is found in every name, so all the others match.
    return OrEveryExpression(ExpressionNames([&](const ExpressionInfo& info) {
        return info.Name != name && info.Name.find(remainder) != std::string_view::npos;
    }));
}

ExpressionMenu SelectionConditionObject::GetValueSelectionExpressionsByType(SelectionExpressionType expression) {
    const ExpressionInfo& own = ExpressionInfoOf(expression);
    // Comparing addresses works because both functions refer to the same table. If no other
    // expression shares the data type, the fallback lists all of them, this one included.
    return OrEveryExpression(
        ExpressionNames([&](const ExpressionInfo& info) { return &info != &own && info.DataType == own.DataType; }));
}

}  // namespace Vorn::Creatures::inline Objects
