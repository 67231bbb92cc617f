/*
 * Keeps the settings of single comparisons and of the groups that join them, and puts their
 * operators into words for display. An expression is stored as a name; the getters resolve it
 * through `SelectionTools::Type`, with a cached type beside it. The setters write just the name,
 * so the cache catches up at the next read. A group has no join of its own and borrows the
 * `ConditionType` of its first condition.
 */
#include "creatures/behaviour/selection/selection_condition.h"

#include <iterator>
#include <memory>

#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

void SelectionConditionObject::Describe(platform::Type<SelectionConditionObject>& type) {
    type.Fields(FIELD(Enabled), FIELD(ShowOwner), FIELD(ShowActiveTarget), FIELD(ShowLastTarget), FIELD(ShowTarget),
                FIELD(ShowEnvironment), FIELD(ShowSystem), FIELD(ShowAll), FIELD(UseUpdateLastPosition),
                FIELD(m_ExpressionTypeKey), FIELD(m_ExpressionValueKey), FIELD(ConditionType), FIELD(Operator),
                FIELD(FloatValue), FIELD(IntegerValue), FIELD(StringValue), FIELD(KeyCodeValue), FIELD(AxisValue),
                FIELD(BooleanValue), FIELD(PositionType), FIELD(PositionVector), FIELD(UseDynamicValue));
}

SelectionConditionObject::SelectionConditionObject(ConditionalOperatorType condition_type,
                                                   SelectionExpressionType expression_type)
    : ConditionType(condition_type) {
    SetExpressionType(expression_type);
}

void SelectionConditionObject::Copy(const SelectionConditionObject* source) {
    if (!source || source == this) return;
    SetIsValid(false);
    Enabled = source->Enabled;
    UseDynamicValue = source->UseDynamicValue;
    ConditionType = source->ConditionType;
    Operator = source->Operator;
    // The getter resolves the source's name first. The result goes into the cache and, turned back
    // into a name, into the key, so the two agree from the start.
    SetExpressionType(m_ExpressionType = source->ExpressionType());
    SetExpressionValue(m_ExpressionValue = source->ExpressionValue());

    FloatValue = source->FloatValue;
    StringValue = source->StringValue;
    IntegerValue = source->IntegerValue;
    BooleanValue = source->BooleanValue;
    KeyCodeValue = source->KeyCodeValue;
    AxisValue = source->AxisValue;
    PositionType = source->PositionType;
    PositionVector = source->PositionVector;
    UseUpdateLastPosition = source->UseUpdateLastPosition;

    ShowOwner = source->ShowOwner;
    ShowActiveTarget = source->ShowActiveTarget;
    ShowLastTarget = source->ShowLastTarget;
    ShowTarget = source->ShowTarget;
    ShowEnvironment = source->ShowEnvironment;
    ShowSystem = source->ShowSystem;
    ShowAll = source->ShowAll;
}

SelectionExpressionType SelectionConditionObject::ExpressionType() const {
    return SelectionTools::Type(m_ExpressionType, m_ExpressionTypeKey);
}

SelectionExpressionType SelectionConditionObject::ExpressionValue() const {
    return SelectionTools::Type(m_ExpressionValue, m_ExpressionValueKey);
}

std::string_view SelectionConditionObject::ConditionToString() const {
    return ConditionType == ConditionalOperatorType::OR ? "OR" : "AND";
}

std::string_view SelectionConditionObject::OperatorToString() const {
    // Without the six signs there are two readings: NOT gives "IS NOT", and any other operator
    // gives "IS".
    if (!SelectionTools::NeedLogicalOperator(ExpressionType()))
        return Operator == LogicalOperatorType::NOT ? "IS NOT" : "IS";
    // The enumerator's number is the index, so the signs must stay in the order of
    // `LogicalOperatorType`. Number 2 gives "<". A number from 6 up gives an empty text, and so
    // does a negative one, which the cast turns into a huge index.
    constexpr std::string_view kSigns[] = {"==", "!=", "<", "<=", ">", ">="};
    const auto index = static_cast<std::size_t>(Operator);
    return index < std::size(kSigns) ? kSigns[index] : "";
}

void SelectionConditionGroupObject::Describe(platform::Type<SelectionConditionGroupObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(m_Conditions), FIELD(UseUpdateLastPosition));
}

SelectionConditionGroupObject::SelectionConditionGroupObject(ConditionalOperatorType condition_type)
    : m_Conditions{std::make_shared<SelectionConditionObject>(condition_type)} {
    Enabled = Foldout = true;
}

// The status is not taken over: it stays as it was until the next evaluation.
void SelectionConditionGroupObject::Copy(const SelectionConditionGroupObject* source) {
    if (!source || source == this) return;
    Enabled = source->Enabled;
    UseUpdateLastPosition = source->UseUpdateLastPosition;
    SetConditions(&source->m_Conditions);
}

ConditionalOperatorType SelectionConditionGroupObject::InitialOperatorType() const {
    // A null first entry counts like an empty list, even when real conditions follow it.
    if (m_Conditions.empty() || !m_Conditions.front()) return ConditionalOperatorType::AND;
    return m_Conditions.front()->ConditionType;
}

// Inside the group the first condition's type joins nothing, so it is free to carry this one.
// Without a first condition the call does nothing, and the getter goes on answering AND.
void SelectionConditionGroupObject::SetInitialOperatorType(ConditionalOperatorType type) {
    if (!m_Conditions.empty() && m_Conditions.front()) m_Conditions.front()->ConditionType = type;
}

}  // namespace Vorn::Creatures::inline Objects
