#pragma once

#include <string_view>
#include <vector>

#include "creatures/behaviour/selection/expression_table.h"
#include "creatures/behaviour/selection/selection_condition.h"

namespace Vorn::Creatures::inline Objects {

/// Chooses among a creature's candidate targets. It is made for one selection and then dropped: whatever lasts is
/// kept in the candidates.
class SelectorObject : public VornObject {
public:
    using Condition = SelectionConditionObject;

    explicit SelectorObject(CreatureObject& creature);

    SceneObject* const Owner;
    VornWorldBehaviour* const OwnerComponent;

    /// The passing candidate of the highest priority; of those the nearest, and of those the first. Null when none
    /// passes, as happens whenever the creature has no active target that is ready.
    TargetObject* SelectBestTarget(const std::vector<Ref<TargetObject>>& targets) const;

    // The four checks of a candidate, in their order.

    /// Binds a candidate that stands for several objects to the nearest one that passes. Answers whether it is ready.
    bool CheckMultipleGameObjects(TargetObject* target) const;
    bool BasicCheckComplied(TargetObject* target) const;
    /// Folds the condition groups into `final_result`. An OR group can overrule a failed basic check.
    bool AdvancedCheckComplied(TargetObject* target, bool final_result) const;
    bool TimeCheckComplied(TargetObject* target, bool final_result) const;

    // The value of an expression for a candidate. What is missing reads as 0, false, empty or null, except that an
    // entity type and an odour read as undefined.

    float GetFloatValue(TargetObject* target, SelectionExpressionType type) const;
    bool GetBooleanValue(TargetObject* target, SelectionExpressionType type) const;
    std::string_view GetStringValue(TargetObject* target, SelectionExpressionType type) const;
    int GetEnumValue(TargetObject* target, SelectionExpressionType type) const;
    SceneObject* GetGameObject(TargetObject* target, SelectionExpressionType type) const;

    bool CompareNumericValue(TargetObject* target, const Condition& condition) const;
    bool CompareEnumValue(TargetObject* target, const Condition& condition) const;
    bool CompareStringValue(TargetObject* target, const Condition& condition) const;
    bool CompareBooleanValue(TargetObject* target, const Condition& condition) const;
    bool CompareObjects(TargetObject* target, const Condition& condition) const;
    bool CompareKeyCodeValue(TargetObject* target, const Condition& condition) const;
    bool CompareAxisValue(TargetObject* target, const Condition& condition) const;

    static bool CompareNumber(float a, float b, LogicalOperatorType operation);
    // For these four, every operator but NOT means equal, or held.
    static bool CompareString(std::string_view a, std::string_view b, LogicalOperatorType operation);
    static bool CompareBoolean(bool a, bool b, LogicalOperatorType operation);
    static bool CompareKeyCode(platform::KeyCode key, LogicalOperatorType operation);
    static bool CompareAxis(const AxisInputData& axis, LogicalOperatorType operation);
    /// False when either is null, and for every operator but EQUAL and NOT.
    static bool CompareObjects(const SceneObject* a, const SceneObject* b, LogicalOperatorType operation);

private:
    struct Subject;

    Vec3 OwnerPosition() const;
    bool RunChecks(TargetObject& target) const;
    bool Outranks(const TargetObject& target, const TargetObject& best) const;
    SceneObject* NearestPassingObject(const TargetObject& target, const std::vector<SceneObject*>& objects) const;

    /// Whether the next operand decides: AND after true, and OR after false.
    static bool HasSay(ConditionalOperatorType join, bool so_far);
    void EvaluateGroup(TargetObject& target, SelectionConditionGroupObject& group) const;
    void EvaluateCondition(TargetObject& target, Condition& condition) const;
    void EvaluatePlace(TargetObject& target, Condition& condition) const;
    bool IsOwnerAt(TargetObject& target, TargetSelectorPositionType position_type) const;
    Subject SubjectOf(TargetObject* target, const ExpressionInfo& info) const;

    VornCreatureEntity* const m_EntityComponent;
    CreatureObject& m_Creature;
    TargetObject* const m_ActiveTarget;
    TargetObject* const m_PreviousTarget;
};

}  // namespace Vorn::Creatures::inline Objects
