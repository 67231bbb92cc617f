#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "creatures/behaviour/selection/expression_types.h"
#include "framework/objects/settings_objects.h"
#include "platform/input/key_code.h"
#include "world/events/axis_input.h"

namespace Vorn::Creatures::inline EnumTypes {

enum class SelectionStatus { UNCHECKED, VALID, INVALID };

/// Whose move position or maximum range an `OwnerPosition` condition tests the creature against.
enum class TargetSelectorPositionType {
    TargetMovePosition,
    TargetMaxRange,
    ActiveTargetMovePosition,
    ActiveTargetMaxRange,
    HomeTargetMovePosition,
    HomeTargetMaxRange,
    OutpostTargetMovePosition,
    OutpostTargetMaxRange,
    EscortTargetMovePosition,
    EscortTargetMaxRange,
    PatrolTargetMovePosition,
    PatrolTargetMaxRange
};

}  // namespace Vorn::Creatures::inline EnumTypes

namespace Vorn::Creatures::inline Objects {

/// The outcome of the last evaluation of a condition or a group.
class SelectionOutcome {
public:
    SelectionStatus Status = SelectionStatus::UNCHECKED;

    bool IsValid() const { return Status == SelectionStatus::VALID; }
    void SetIsValid(bool valid) { Status = valid ? SelectionStatus::VALID : SelectionStatus::INVALID; }
    void ResetStatus() { Status = SelectionStatus::UNCHECKED; }
};

/// Compares one expression with a constant or with a second expression.
class SelectionConditionObject : public VornObject, public SelectionOutcome {
public:
    using Menu = std::vector<std::string_view>;

    static void Describe(platform::Type<SelectionConditionObject>& type);

    SelectionConditionObject() = default;
    explicit SelectionConditionObject(ConditionalOperatorType condition_type) : ConditionType(condition_type) {}
    SelectionConditionObject(ConditionalOperatorType condition_type, SelectionExpressionType expression_type);
    explicit SelectionConditionObject(const SelectionConditionObject* source) { Copy(source); }

    bool Enabled = true;

    // The families that an inspector's menu offers.
    bool ShowOwner = true;
    bool ShowActiveTarget = true;
    bool ShowLastTarget = true;
    bool ShowTarget = true;
    bool ShowEnvironment = true;
    bool ShowSystem = true;
    bool ShowAll = false;

    /// An `OwnerPosition` condition that holds makes the candidate's position its last known one.
    bool UseUpdateLastPosition = false;
    ConditionalOperatorType ConditionType = ConditionalOperatorType::AND;  ///< How it joins the conditions before it.
    LogicalOperatorType Operator = LogicalOperatorType::EQUAL;

    // The constants. The expression's data type decides which one is read.
    float FloatValue = 0;
    int IntegerValue = 0;     ///< An enumerator's number.
    std::string StringValue;  ///< Also a zone's name.
    platform::KeyCode KeyCodeValue = platform::KeyCode::Escape;
    AxisInputData AxisValue;
    bool BooleanValue = false;
    TargetSelectorPositionType PositionType = TargetSelectorPositionType::TargetMovePosition;
    Vec3 PositionVector;           ///< Has no effect.
    bool UseDynamicValue = false;  ///< Numbers and texts compare with `ExpressionValue`, as objects always do.

    /// The copy starts out invalid.
    void Copy(const SelectionConditionObject* source);

    SelectionExpressionType ExpressionType() const;
    SelectionExpressionType ExpressionValue() const;
    void SetExpressionType(SelectionExpressionType type) { m_ExpressionTypeKey = SelectionTools::TypeToStr(type); }
    void SetExpressionValue(SelectionExpressionType type) { m_ExpressionValueKey = SelectionTools::TypeToStr(type); }

    std::string_view ConditionToString() const;
    std::string_view OperatorToString() const;

    // Menus for editing tools. One that would be empty lists every name.

    /// What makes sense for this target, in blocks with a " " between them. Nothing without a target.
    static Menu GetSelectionExpressions(const TargetObject* target, bool show_owner, bool show_target, bool show_active,
                                        bool show_last, bool show_environment, bool show_system);
    /// The namesakes in the other families.
    static Menu GetValueSelectionExpressions(SelectionExpressionType type);
    /// The others of the same data type.
    static Menu GetValueSelectionExpressionsByType(SelectionExpressionType expression);

private:
    // The names are what is stored; the types only cache them.
    std::string m_ExpressionTypeKey = "OwnFitness";
    std::string m_ExpressionValueKey = "OwnFitness";
    mutable SelectionExpressionType m_ExpressionType = SelectionExpressionType::OwnFitness;
    mutable SelectionExpressionType m_ExpressionValue = SelectionExpressionType::OwnFitness;
};

/// Conditions that are joined from left to right, without precedence.
class SelectionConditionGroupObject : public VornDataObject, public SelectionOutcome {
public:
    using ConditionList = SettingsList<SelectionConditionObject>;

    static void Describe(platform::Type<SelectionConditionGroupObject>& type);

    SelectionConditionGroupObject() = default;
    /// Enabled, with one default condition.
    explicit SelectionConditionGroupObject(ConditionalOperatorType condition_type);
    explicit SelectionConditionGroupObject(const SelectionConditionGroupObject* source) { Copy(source); }

    /// Each condition that leaves the group true makes the candidate's position its last known one.
    bool UseUpdateLastPosition = false;

    using VornDataObject::Copy;
    /// Leaves `Foldout`.
    void Copy(const SelectionConditionGroupObject* source);

    ConditionList& Conditions() { return m_Conditions; }
    const ConditionList& Conditions() const { return m_Conditions; }
    void SetConditions(const ConditionList* conditions) { CopyList(m_Conditions, conditions); }

    /// How the group joins the groups before it: the `ConditionType` of its first condition, or AND.
    ConditionalOperatorType InitialOperatorType() const;
    void SetInitialOperatorType(ConditionalOperatorType type);

private:
    ConditionList m_Conditions;
};

}  // namespace Vorn::Creatures::inline Objects
