/*
 * Decides whether one selection condition holds for a candidate target and stores the verdict in
 * that condition. The data type of the condition's expression picks a typed comparison, which
 * reads the left value and takes the right one from a constant in the condition or, for numbers,
 * strings and objects, from a second expression. Static Compare functions then apply the operator.
 * Key codes and axes ask the input instead of the target, and expressions without a data type are
 * answered as questions about a zone or a position.
 */
#include "creatures/behaviour/missions/missions.h"
#include "creatures/behaviour/selection/selector.h"
#include "creatures/behaviour/targets/target.h"
#include "creatures/core/components/creature_entity.h"
#include "creatures/core/creature.h"
#include "creatures/core/essentials.h"
#include "platform/input/input.h"

namespace Vorn::Creatures::inline Objects {
namespace {

// Flips the result for NOT and leaves it alone for every other operator, so LESS or GREATER act
// like EQUAL here. With `holds` true, NOT gives true != true, which is false; with `holds` false
// it gives true.
bool InvertedUnderNot(bool holds, LogicalOperatorType operation) {
    return holds != (operation == LogicalOperatorType::NOT);
}

// A missing entity is in no zone, so a zone condition with NOT holds for it.
bool IsEntityInZone(const VornCreatureEntity* entity, std::string_view zone) {
    return entity && entity->IsInZone(zone);
}

// A missing target counts as not reached. That lets `IsOwnerAt` pass the active target or a
// mission's target without checking it first.
bool IsAtMovePosition(const TargetObject* target, const Vec3& position) {
    return target && target->TargetMovePositionReached(position);
}

bool IsInMaxRange(const TargetObject* target, const Vec3& position) {
    return target && target->TargetInMaxRange(position);
}

}  // namespace

void SelectorObject::EvaluateCondition(TargetObject& target, Condition& condition) const {
    using enum SelectionExpressionDataType;
    // Reset comes before the test of `Enabled`, so that a disabled condition doesn't keep the
    // verdict it got for an earlier target.
    condition.ResetStatus();
    if (!condition.Enabled) return;
    switch (SelectionTools::DataType(condition.ExpressionType())) {
        case NUMBER:
        case DYNAMICNUMBER: return condition.SetIsValid(CompareNumericValue(&target, condition));
        case ENUM: return condition.SetIsValid(CompareEnumValue(&target, condition));
        case STRING: return condition.SetIsValid(CompareStringValue(&target, condition));
        case BOOLEAN: return condition.SetIsValid(CompareBooleanValue(&target, condition));
        case OBJECT: return condition.SetIsValid(CompareObjects(&target, condition));
        case KEYCODE: return condition.SetIsValid(CompareKeyCodeValue(&target, condition));
        case AXIS: return condition.SetIsValid(CompareAxisValue(&target, condition));
        case UNDEFINED: return EvaluatePlace(target, condition);
    }
}

// Any other expression without a data type stays unchecked, which counts as false.
void SelectorObject::EvaluatePlace(TargetObject& target, Condition& condition) const {
    // Applies NOT to each of the place checks below. An expression that matches no branch never
    // gets here, so NOT can't turn it into a true verdict.
    const auto conclude = [&](bool holds) { condition.SetIsValid(InvertedUnderNot(holds, condition.Operator)); };
    const SelectionExpressionType type = condition.ExpressionType();
    if (type == SelectionExpressionType::OwnZoneName) {
        conclude(IsEntityInZone(m_EntityComponent, condition.StringValue));
    } else if (type == SelectionExpressionType::TargetZoneName) {
        conclude(IsEntityInZone(target.CreatureEntity(), condition.StringValue));
    } else if (type == SelectionExpressionType::OwnerPosition) {
        conclude(IsOwnerAt(target, condition.PositionType));
        // Reads the stored verdict, in which NOT is already applied: with NOT, the last known
        // position is updated when the owner is away from the place.
        if (condition.IsValid() && condition.UseUpdateLastPosition) target.UpdateLastKnownPosition();
    }
}

// The position type picks both the target to measure against and the test, move position or
// maximum range. Only the first two cases use the candidate itself; the others ignore it, so their
// answer is the same for each candidate. A value outside the list gives false.
bool SelectorObject::IsOwnerAt(TargetObject& target, TargetSelectorPositionType position_type) const {
    using enum TargetSelectorPositionType;
    const Vec3 position = OwnerPosition();
    MissionsObject& missions = m_Creature.Missions();
    switch (position_type) {
        case TargetMovePosition: return IsAtMovePosition(&target, position);
        case TargetMaxRange: return IsInMaxRange(&target, position);
        case ActiveTargetMovePosition: return IsAtMovePosition(m_ActiveTarget, position);
        case ActiveTargetMaxRange: return IsInMaxRange(m_ActiveTarget, position);
        case HomeTargetMovePosition: return IsAtMovePosition(&m_Creature.Essentials().Target(), position);
        case HomeTargetMaxRange: return IsInMaxRange(&m_Creature.Essentials().Target(), position);
        case OutpostTargetMovePosition: return IsAtMovePosition(missions.Outpost().Target(), position);
        case OutpostTargetMaxRange: return IsInMaxRange(missions.Outpost().Target(), position);
        case EscortTargetMovePosition: return IsAtMovePosition(missions.Escort().Target(), position);
        case EscortTargetMaxRange: return IsInMaxRange(missions.Escort().Target(), position);
        case PatrolTargetMovePosition: return IsAtMovePosition(missions.Patrol().Target(), position);
        case PatrolTargetMaxRange: return IsInMaxRange(missions.Patrol().Target(), position);
    }
    return false;
}

// Both expressions are read against the same candidate. A reading that isn't available comes back
// as 0 and is compared like a real one: a missing value passes LESS 20, since 0 < 20.
bool SelectorObject::CompareNumericValue(TargetObject* target, const Condition& condition) const {
    const float left = GetFloatValue(target, condition.ExpressionType());
    const float right =
        condition.UseDynamicValue ? GetFloatValue(target, condition.ExpressionValue()) : condition.FloatValue;
    return CompareNumber(left, right, condition.Operator);
}

// Enumerators are compared by their number, so LESS and GREATER depend on the order in which the
// enum declares them. The conversion to float is exact up to 16777216.
bool SelectorObject::CompareEnumValue(TargetObject* target, const Condition& condition) const {
    const int value = GetEnumValue(target, condition.ExpressionType());
    return CompareNumber(static_cast<float>(value), static_cast<float>(condition.IntegerValue), condition.Operator);
}

// Both sides are views, so the strings behind them must last until the comparison is done. An
// expression that yields no text gives an empty view, which equals an empty `StringValue`.
bool SelectorObject::CompareStringValue(TargetObject* target, const Condition& condition) const {
    std::string_view right = condition.StringValue;
    if (condition.UseDynamicValue) right = GetStringValue(target, condition.ExpressionValue());
    return CompareString(GetStringValue(target, condition.ExpressionType()), right, condition.Operator);
}

// An unavailable flag reads as false, so a condition that asks for false with EQUAL holds for it.
bool SelectorObject::CompareBooleanValue(TargetObject* target, const Condition& condition) const {
    const bool value = GetBooleanValue(target, condition.ExpressionType());
    return CompareBoolean(value, condition.BooleanValue, condition.Operator);
}

bool SelectorObject::CompareObjects(TargetObject* target, const Condition& condition) const {
    return CompareObjects(GetGameObject(target, condition.ExpressionType()),
                          GetGameObject(target, condition.ExpressionValue()), condition.Operator);
}

bool SelectorObject::CompareKeyCodeValue(TargetObject* /*target*/, const Condition& condition) const {
    return CompareKeyCode(condition.KeyCodeValue, condition.Operator);
}

bool SelectorObject::CompareAxisValue(TargetObject* /*target*/, const Condition& condition) const {
    return CompareAxis(condition.AxisValue, condition.Operator);
}

// EQUAL and NOT compare exactly, without tolerance: 49.99 is not equal to 50. For computed values
// a range with LESS or GREATER is steadier.
bool SelectorObject::CompareNumber(float a, float b, LogicalOperatorType operation) {
    switch (operation) {
        case LogicalOperatorType::EQUAL: return a == b;
        case LogicalOperatorType::NOT: return a != b;
        case LogicalOperatorType::LESS: return a < b;
        case LogicalOperatorType::LESS_OR_EQUAL: return a <= b;
        case LogicalOperatorType::GREATER: return a > b;
        case LogicalOperatorType::GREATER_OR_EQUAL: return a >= b;
    }
    return false;
}

bool SelectorObject::CompareString(std::string_view a, std::string_view b, LogicalOperatorType operation) {
    return InvertedUnderNot(a == b, operation);
}

bool SelectorObject::CompareBoolean(bool a, bool b, LogicalOperatorType operation) {
    return InvertedUnderNot(a == b, operation);
}

bool SelectorObject::CompareKeyCode(platform::KeyCode key, LogicalOperatorType operation) {
    return InvertedUnderNot(platform::KeyHeld(key), operation);
}

// Any deflection counts, in either direction: -0.2 holds just as 1 does.
bool SelectorObject::CompareAxis(const AxisInputData& axis, LogicalOperatorType operation) {
    return InvertedUnderNot(platform::InputAxis(axis.Name) != 0, operation);
}

// With an object missing on either side neither EQUAL nor NOT holds, unlike in the other
// comparisons, where NOT turns a failed match into true.
bool SelectorObject::CompareObjects(const SceneObject* a, const SceneObject* b, LogicalOperatorType operation) {
    if (!a || !b) return false;
    // Equal objects need exactly EQUAL and different ones exactly NOT, so the ordering operators
    // give false for objects.
    return operation == (a == b ? LogicalOperatorType::EQUAL : LogicalOperatorType::NOT);
}

}  // namespace Vorn::Creatures::inline Objects
