/*
 * Answers whether a target may be selected, from range and angle through the creature's senses to
 * the timing of a change. TargetBasicCheckComplied() tests the range first and asks the senses
 * only if that passes. The sense methods hand the creature's status the remembered flag and the
 * last known position, so a check can change what later position queries see.
 */
#include <cmath>

#include "creatures/behaviour/targets/target.h"
#include "creatures/core/creature.h"
#include "creatures/core/status/status.h"
#include "framework/tools/position_tools.h"

namespace Vorn::Creatures::inline Objects {
namespace {

bool UsesAnySense(const SelectionCriteriaObject& criteria) {
    return criteria.UseFieldOfView || criteria.UseVisibilityCheck || criteria.UseAudibleCheck || criteria.UseOdourCheck;
}

}  // namespace

bool TargetObject::TargetInSelectionRange(const Transform* transform) const {
    if (!transform || !IsValidAndReady()) return false;
    const SelectionCriteriaObject& criteria = Selectors();
    // A home target without enabled criteria has no range or angle limit; it only has to be ready.
    if (Type() == TargetType::HOME && !criteria.Enabled) return true;

    const Vec3 position = transform->Position();
    if (TargetDistanceTo(position) > criteria.FixedSelectionRange()) return false;
    const float angle = criteria.FixedSelectionAngle();
    // An angle of 0 means no limit. Otherwise the angle is measured at the target towards the
    // creature, and the absolute value applies the limit to both sides: 45 admits -45 to 45.
    return angle == 0 || std::abs(PositionTools::GetSignedDirectionAngle(TargetTransform(), position)) <= angle;
}

bool TargetObject::TargetBasicCheckComplied(const CreatureObject* creature) {
    if (!creature || !TargetInSelectionRange(creature->OwnerTransform())) return false;
    const SelectionCriteriaObject& criteria = Selectors();
    const StatusObject& status = creature->Status();
    if (!UsesAnySense(criteria) || !status.Sensoria().Enabled) return true;
    // One sense is enough, and the first success ends the test, so the flags of the senses after
    // it keep their earlier results.
    return IsSeen(status) || (criteria.UseOdourCheck && TargetIsSmellable(&status)) ||
           (criteria.UseAudibleCheck && TargetIsAudible(&status));
}

bool TargetObject::IsSeen(const StatusObject& status) {
    const SelectionCriteriaObject& criteria = Selectors();
    if (criteria.UseFieldOfView && !TargetInFieldOfView(&status)) return false;
    // Without the visibility check, a passed field of view is enough. If neither is used, this
    // answers false and leaves the decision to smell and hearing.
    return criteria.UseVisibilityCheck ? TargetIsVisible(&status) : criteria.UseFieldOfView;
}

bool TargetObject::TargetTimeCheckComplied(const CreatureObject* creature, bool final_result) {
    const TargetObject* active = creature ? creature->ActiveTarget() : nullptr;
    if (!active || !active->IsValidAndReady()) return false;

    const bool is_active = CompareTarget(active);
    const SelectionCriteriaObject& criteria = Selectors();
    if (final_result) {
        // A pass restarts the retaining time and a failure restarts the delay, so a change of
        // result begins the other wait afresh.
        criteria.RetainingTimer().Reset();
        return criteria.DelayTimer().Update(is_active);
    }
    criteria.DelayTimer().Reset();
    return !criteria.RetainingTimer().Update(!is_active);
}

bool TargetObject::BasicCheckSkipped() const {
    return Selectors().UseAdvanced && !Selectors().UseSelectionRange && !UsesAnySense(Selectors());
}

bool TargetObject::TargetInFieldOfView(const StatusObject* status) {
    return status && status->ObjectInFieldOfView(TargetGameObject(), m_IsInFieldOfView, Move().LastKnownPosition);
}

bool TargetObject::TargetIsVisible(const StatusObject* status) {
    return status && status->ObjectIsVisible(TargetGameObject(), m_IsVisible, Move().LastKnownPosition);
}

bool TargetObject::TargetIsAudible(const StatusObject* status) {
    return status && status->ObjectIsAudible(TargetGameObject(), m_IsAudible, Move().LastKnownPosition);
}

bool TargetObject::TargetIsSmellable(const StatusObject* status) {
    // Odour() makes a new object that lives only until the end of this statement; the callee gets
    // a borrowed pointer.
    return status &&
           status->ObjectIsSmellable(TargetGameObject(), m_IsSmellable, Move().LastKnownPosition, Odour().get());
}

float TargetObject::Visibility(const StatusObject* status) const {
    return status ? status->ObjectVisibility(TargetGameObject()) : 0;
}

float TargetObject::Audibility(const StatusObject* status) const {
    return status ? status->ObjectAudibility(TargetGameObject()) : 0;
}

float TargetObject::Smellability(const StatusObject* status) const {
    return status ? status->ObjectSmellability(TargetGameObject(), Odour().get()) : 0;
}

}  // namespace Vorn::Creatures::inline Objects
