/*
 * Holds the rules by which a target qualifies and ranks, and the outcome of its last check. The
 * limits are read through getters that turn "no limit" into one fixed value, and the condition
 * groups through one that first takes in groups stored under the older field. Relevance shifts the
 * priority up or down, and its multiplier is brought back into range whenever it is read. A check
 * begins with `ResetStatus`, after which the selector writes its results here.
 */
#include "creatures/behaviour/selection/selection_criteria.h"

#include "framework/debug.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

void SelectionCriteriaObject::Describe(platform::Type<SelectionCriteriaObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(Priority), FIELD(UseSelectionRange), FIELD(SelectionRange), FIELD(UseSelectionAngle),
                FIELD(SelectionAngle), FIELD(UseFieldOfView), FIELD(UseVisibilityCheck), FIELD(UseAudibleCheck),
                FIELD(UseOdourCheck), FIELD(UseAdvanced), FIELD(UseMultipleObjects), FIELD(UseTactileCheck),
                FIELD(UseFlavourCheck), FIELD(VisibilityCheckVerticalOffset), FIELD(SelectionRangeMax),
                FIELD(DefaultPriority), FIELD(CanUseDefaultPriority), FIELD(UseDefaultPriority),
                FIELD(m_RelevanceMultiplier), FIELD(m_RetainingTimer), FIELD(m_DelayTimer), FIELD(m_SelectorGroups),
                FIELD(m_ConditionGroups));
}

// The source is const, yet reading it can change it: its multiplier is clamped, idle timers are
// started and old groups are moved to the new list.
void SelectionCriteriaObject::Copy(const SelectionCriteriaObject* source) {
    if (!source || source == this) return;
    VornDataObject::Copy(source);
    Priority = source->Priority;
    DefaultPriority = source->DefaultPriority;
    UseDefaultPriority = source->UseDefaultPriority;
    m_RelevanceMultiplier = source->RelevanceMultiplier();

    UseSelectionRange = source->UseSelectionRange;
    SelectionRange = source->SelectionRange;
    UseSelectionAngle = source->UseSelectionAngle;
    SelectionAngle = source->SelectionAngle;

    UseFieldOfView = source->UseFieldOfView;
    UseVisibilityCheck = source->UseVisibilityCheck;
    UseAudibleCheck = source->UseAudibleCheck;
    UseOdourCheck = source->UseOdourCheck;
    UseTactileCheck = source->UseTactileCheck;
    UseFlavourCheck = source->UseFlavourCheck;

    UseAdvanced = source->UseAdvanced;
    UseMultipleObjects = source->UseMultipleObjects;
    SetDelayTimer(&source->DelayTimer());
    SetRetainingTimer(&source->RetainingTimer());
    SetConditionGroups(&source->ConditionGroups());
}

float SelectionCriteriaObject::FixedSelectionRange() const {
    // Infinity lets a caller compare distances without a special case for 0.
    return UseSelectionRange && SelectionRange != 0 ? SelectionRange : platform::kInfinity;
}

float SelectionCriteriaObject::FixedSelectionAngle() const {
    // The angle counts to either side, so 180 already covers the full circle and means no limit:
    // 90 stays 90, while 180 and -10 both give 0.
    return UseSelectionAngle && SelectionAngle > 0 && SelectionAngle < 180 ? SelectionAngle : 0;
}

SelectionCriteriaObject::GroupList& SelectionCriteriaObject::ConditionGroups() const {
    if (!m_SelectorGroups.empty()) {
        CopyList(m_ConditionGroups, &m_SelectorGroups);
        // Without this, the next call would copy the old groups again, over any edits made since.
        m_SelectorGroups.clear();
        VornDebug::LogInfo("Copy obsolete SelectorGroups to ConditionGroups");
    }
    return m_ConditionGroups;
}

ConditionalOperatorType SelectionCriteriaObject::InitialOperatorType() const {
    const GroupList& groups = ConditionGroups();
    return groups.empty() || !groups.front() ? ConditionalOperatorType::AND : groups.front()->InitialOperatorType();
}

// Disabled groups and conditions are reset too. A group that the next check passes over then reads
// as unchecked and does not show an earlier result.
void SelectionCriteriaObject::ResetStatus() {
    m_BasicCheck.ResetStatus();
    for (const auto& group : ConditionGroups()) {
        if (!group) continue;
        group->ResetStatus();
        for (const auto& condition : group->Conditions()) {
            if (condition) condition->ResetStatus();
        }
    }
}

int SelectionCriteriaObject::GetPriority(TargetType type) const {
    // A disabled home target counts as 0 here; for other types `Enabled` is not looked at.
    if (type == TargetType::HOME && !Enabled) return 0;
    return UseAdvanced ? platform::TruncateToInt(DynamicPriority()) : Priority;
}

float SelectionCriteriaObject::DynamicPriority() const {
    const auto priority = static_cast<float>(Priority);
    // With a priority of 40, a multiplier of 0.5 gives 60 and -1 gives 0. A priority of 60 with a
    // multiplier of 1 would give 120 and is held at 100.
    return m_DynamicPriority = platform::Clamp(RelevanceMultiplier() * priority + priority, 0, 100);
}

float SelectionCriteriaObject::UpdateRelevance(float relevance_multiplier) {
    // The sum is clamped and stored by the call below, so no excess builds up: 0.75 plus 0.5
    // becomes 1, and a later -0.5 brings it to 0.5.
    m_RelevanceMultiplier += relevance_multiplier;
    return DynamicPriority();
}

float SelectionCriteriaObject::RelevanceMultiplier() const {
    return m_RelevanceMultiplier = platform::Clamp(m_RelevanceMultiplier, -1, 1);
}

int SelectionCriteriaObject::GetDefaultPriorityByType(TargetType type) {
    switch (type) {
        case TargetType::OUTPOST:
        case TargetType::PATROL:
        case TargetType::WAYPOINT: return 50;
        case TargetType::ESCORT: return 55;
        case TargetType::INTERACTOR: return 60;
        default: return 0;
    }
}

}  // namespace Vorn::Creatures::inline Objects
