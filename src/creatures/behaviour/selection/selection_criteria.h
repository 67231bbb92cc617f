#pragma once

#include "creatures/behaviour/selection/selection_condition.h"
#include "creatures/behaviour/selection/selection_timers.h"

namespace Vorn::Creatures::inline Objects {

/// When a target may become the active one and how it ranks, together with the results of its last check.
/// `Enabled` matters for the home target only.
class SelectionCriteriaObject : public VornDataObject {
public:
    using GroupList = SettingsList<SelectionConditionGroupObject>;

    static void Describe(platform::Type<SelectionCriteriaObject>& type);

    SelectionCriteriaObject() = default;
    explicit SelectionCriteriaObject(const SelectionCriteriaObject* source) { Copy(source); }

    int Priority = 0;  ///< The highest wins.
    bool UseSelectionRange = true;
    float SelectionRange = 0;  ///< 0 is unlimited.
    bool UseSelectionAngle = true;
    float SelectionAngle = 0;  ///< How far the creature may stand to either side of the TARGET's facing.

    // The senses are alternatives; the first two together make up sight.
    bool UseFieldOfView = false;
    bool UseVisibilityCheck = false;
    bool UseAudibleCheck = false;
    bool UseOdourCheck = false;

    bool UseAdvanced = false;         ///< The condition groups take part.
    bool UseMultipleObjects = false;  ///< Each selection binds the nearest matching object that passes.

    // No check reads these.
    bool UseTactileCheck = false;
    bool UseFlavourCheck = false;
    float VisibilityCheckVerticalOffset = 0;
    float SelectionRangeMax = 0;
    int DefaultPriority = 0;
    bool CanUseDefaultPriority = false;
    bool UseDefaultPriority = false;

    // Written by the selector.
    bool TotalCheckIsValid = false;
    bool AdvancedCheckIsValid = false;
    ConditionalOperatorType AdvancedOperatorType = ConditionalOperatorType::AND;  ///< Of the group that had the say.

    using VornDataObject::Copy;
    /// Leaves the results, `VisibilityCheckVerticalOffset`, `SelectionRangeMax` and `CanUseDefaultPriority`.
    void Copy(const SelectionCriteriaObject* source);

    /// Infinite when there is no limit.
    float FixedSelectionRange() const;
    /// 0 when there is no limit.
    float FixedSelectionAngle() const;

    GroupList& ConditionGroups() const;
    void SetConditionGroups(const GroupList* groups) { CopyList(ConditionGroups(), groups); }
    ConditionalOperatorType InitialOperatorType() const;

    RetainingTimeObject& RetainingTimer() const { return *m_RetainingTimer; }
    DelayTimerObject& DelayTimer() const { return *m_DelayTimer; }
    void SetRetainingTimer(const RetainingTimeObject* timer) { RetainingTimer().Copy(timer); }
    void SetDelayTimer(const DelayTimerObject* timer) { DelayTimer().Copy(timer); }

    // The outcome of the basic check.
    SelectionStatus Status() const { return m_BasicCheck.Status; }
    bool IsValid() const { return m_BasicCheck.IsValid(); }
    void SetIsValid(bool valid) { m_BasicCheck.SetIsValid(valid); }
    /// Also that of every group and condition. `TotalCheckIsValid` stays.
    void ResetStatus();

    int AlternateObjectsCount() const { return m_AlternateObjectsCount; }
    void SetAlternateObjectsCount(int count) { m_AlternateObjectsCount = count; }

    /// For averages. The selector ranks by the plain `Priority`.
    int GetPriority(TargetType type) const;
    /// `Priority` scaled by the relevance, in 0..100.
    float DynamicPriority() const;
    /// Adds to the multiplier and answers the dynamic priority.
    float UpdateRelevance(float relevance_multiplier);
    /// -1..1.
    float RelevanceMultiplier() const;
    void SetRelevanceMultiplier(float relevance_multiplier) { m_RelevanceMultiplier = relevance_multiplier; }
    void ResetRelevanceMultiplier() { m_RelevanceMultiplier = 0; }

    // Starting values for new targets.
    static int GetDefaultPriorityByType(TargetType type);
    static float GetDefaultRangeByType(TargetType type) { return type == TargetType::INTERACTOR ? 20 : 0; }
    static float GetDefaultAngleByType(TargetType type) { return type == TargetType::INTERACTOR ? 50 : 0; }

private:
    SelectionOutcome m_BasicCheck;
    int m_AlternateObjectsCount = 0;
    mutable float m_DynamicPriority = 0;
    mutable float m_RelevanceMultiplier = 0;
    Lazy<RetainingTimeObject> m_RetainingTimer;
    Lazy<DelayTimerObject> m_DelayTimer;
    mutable GroupList m_SelectorGroups;  ///< Where older scene data has the groups.
    mutable GroupList m_ConditionGroups;
};

}  // namespace Vorn::Creatures::inline Objects
