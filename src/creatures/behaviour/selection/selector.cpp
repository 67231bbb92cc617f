/*
 * Picks a creature's best target by putting the candidates through their checks and ranking those
 * that pass. A candidate is first bound to an object, then judged by its basic check, its
 * condition groups and its timers, in that order, with each result handed to the next step.
 * Groups, and the conditions inside them, are folded from left to right with the same rule,
 * `HasSay`. Results are written into the candidate's criteria, groups and conditions.
 */
#include "creatures/behaviour/selection/selector.h"

#include "creatures/behaviour/targets/target.h"
#include "creatures/core/components/creature_entity.h"
#include "creatures/core/creature.h"

namespace Vorn::Creatures::inline Objects {

// The lookups use `Owner`, so it must stay declared before them. The active and the previous
// target are noted once and stay the same for this selector, even if the creature changes them.
SelectorObject::SelectorObject(CreatureObject& creature)
    : Owner(creature.Owner()),
      OwnerComponent(Owner ? Owner->GetComponent<VornWorldBehaviour>() : nullptr),
      m_EntityComponent(Owner ? Owner->GetComponent<VornCreatureEntity>() : nullptr),
      m_Creature(creature),
      m_ActiveTarget(creature.ActiveTarget()),
      m_PreviousTarget(creature.PreviousTarget()) {}

TargetObject* SelectorObject::SelectBestTarget(const std::vector<Ref<TargetObject>>& targets) const {
    TargetObject* best = nullptr;
    for (TargetObject* target : targets) {
        // Even a candidate that cannot win is checked: its timers and senses must keep up.
        if (target && RunChecks(*target) && (!best || Outranks(*target, *best))) best = target;
    }
    return best;
}

bool SelectorObject::RunChecks(TargetObject& target) const {
    SelectionCriteriaObject& criteria = target.Selectors();
    criteria.ResetStatus();
    // Binding comes first because the later checks judge the bound object.
    if (!CheckMultipleGameObjects(&target)) return false;

    criteria.SetIsValid(BasicCheckComplied(&target));
    // The time check is called even when the result so far is false, so that it learns of the
    // failure.
    criteria.TotalCheckIsValid = TimeCheckComplied(&target, AdvancedCheckComplied(&target, criteria.IsValid()));
    return criteria.TotalCheckIsValid;
}

bool SelectorObject::Outranks(const TargetObject& target, const TargetObject& best) const {
    const int priority = target.Selectors().Priority;
    // Distance matters between equals alone: priority 60 at 30 units beats priority 50 at 5. At
    // equal distance the answer is false, which keeps the earlier candidate.
    if (priority != best.Selectors().Priority) return priority > best.Selectors().Priority;
    return target.TargetMovePositionDistanceTo(OwnerPosition()) < best.TargetMovePositionDistanceTo(OwnerPosition());
}

bool SelectorObject::CheckMultipleGameObjects(TargetObject* target) const {
    if (!target) return false;
    if (target->Selectors().UseMultipleObjects) {
        const auto objects = target->GetBestTargetGameObjects(Owner);
        // A ready target with a single object keeps its binding. Otherwise it is bound anew, to
        // null if no object passes, and the readiness is asked again below.
        if (objects && (objects->size() > 1 || !target->IsValidAndReady())) {
            target->Selectors().SetAlternateObjectsCount(static_cast<int>(objects->size()));
            target->OverrideTargetGameObject(NearestPassingObject(*target, *objects));
        }
    }
    return target->IsValidAndReady();
}

SceneObject* SelectorObject::NearestPassingObject(const TargetObject& target,
                                                  const std::vector<SceneObject*>& objects) const {
    SceneObject* nearest = nullptr;
    float nearest_distance = platform::kInfinity;
    for (SceneObject* object : objects) {
        // Each object is tried on a separate target made from the candidate, so the trials do not
        // change the candidate's own binding. The time check is left out, as a trial lasts for
        // just one pass of the loop.
        TargetObject trial(&target);
        trial.OverrideTargetGameObject(object);
        if (!trial.IsValidAndReady() || !AdvancedCheckComplied(&trial, BasicCheckComplied(&trial))) continue;

        const float distance = trial.TargetDistanceTo(OwnerPosition());
        if (distance >= nearest_distance) continue;
        nearest = trial.TargetGameObject();
        nearest_distance = distance;
    }
    return nearest;
}

bool SelectorObject::BasicCheckComplied(TargetObject* target) const {
    return target && target->TargetBasicCheckComplied(&m_Creature);
}

bool SelectorObject::TimeCheckComplied(TargetObject* target, bool final_result) const {
    return target && target->TargetTimeCheckComplied(&m_Creature, final_result);
}

// This is no Boolean fold. Only the first group changes the result itself; the last group that had a say is then
// joined to that.
bool SelectorObject::AdvancedCheckComplied(TargetObject* target, bool final_result) const {
    if (!target || !target->IsValidAndReady() || !target->Selectors().UseAdvanced) return final_result;
    SelectionCriteriaObject& criteria = target->Selectors();
    // With these starting values the last line gives back the incoming result if no group has a
    // say.
    criteria.AdvancedCheckIsValid = final_result;
    criteria.AdvancedOperatorType = ConditionalOperatorType::AND;

    const SelectionCriteriaObject::GroupList& groups = criteria.ConditionGroups();
    for (const auto& group : groups) {
        if (!group) continue;
        const ConditionalOperatorType join = group->InitialOperatorType();
        // False AND anything stays false, so the group is not even evaluated.
        if (!final_result && join == ConditionalOperatorType::AND) continue;
        EvaluateGroup(*target, *group);
        if (!group->Enabled) continue;

        // The addresses are those of the list's own entries. The loop must therefore take them by
        // reference; a copy would never match.
        const bool is_first = &group == &groups.front();
        if (is_first && HasSay(join, final_result)) final_result = group->IsValid();
        if (is_first || HasSay(join, criteria.AdvancedCheckIsValid)) {
            criteria.AdvancedCheckIsValid = group->IsValid();
            criteria.AdvancedOperatorType = join;
        }
    }
    // Take a passed basic check, a first group with AND that fails and a second with OR that
    // holds. The first makes `final_result` false, the second sets `AdvancedCheckIsValid` with OR,
    // and the answer is true.
    return HasSay(criteria.AdvancedOperatorType, final_result) ? criteria.AdvancedCheckIsValid : final_result;
}

void SelectorObject::EvaluateGroup(TargetObject& target, SelectionConditionGroupObject& group) const {
    group.ResetStatus();
    if (!group.Enabled) return;
    for (const auto& condition : group.Conditions()) {
        if (!condition) continue;
        EvaluateCondition(target, *condition);
        if (!condition->Enabled) continue;

        const bool is_first = &condition == &group.Conditions().front();
        // Conditions true, OR false, AND false end as false: the OR has no say after true, then
        // the AND decides. With precedence for AND the result would be true. The first condition's
        // own type is ignored here, since it joins the group to the others.
        if (is_first || HasSay(condition->ConditionType, group.IsValid())) group.SetIsValid(condition->IsValid());
        if (group.IsValid() && group.UseUpdateLastPosition) target.UpdateLastKnownPosition();
    }
}

bool SelectorObject::HasSay(ConditionalOperatorType join, bool so_far) {
    return so_far == (join == ConditionalOperatorType::AND);
}

// Without an owner, distances are measured from the zero point.
Vec3 SelectorObject::OwnerPosition() const { return Owner ? Owner->GetTransform().Position() : Vec3::Zero(); }

}  // namespace Vorn::Creatures::inline Objects
