/*
 * Answers questions about the last move step by finding the owner's components on demand and
 * measuring how far the owner is from its move, target and detour positions. The getters fill
 * mutable caches, so const queries can write, and methods that read a cached field directly rely
 * on a getter having run first. UpdateDesiredStoppingDistance has to run before
 * MovePositionReached can tell near from far, because the distance starts at zero and zero counts
 * as reached. A zero move position is the shared sign that a new one is needed.
 */
#include "creatures/motion/locomotion_info.h"

#include "creatures/behaviour/modes/behaviour_rule.h"
#include "creatures/behaviour/targets/target.h"
#include "creatures/core/components/creature_control.h"
#include "framework/tools/position_tools.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {
namespace {

/// Null without an owner, whatever was found on an earlier one.
template <class T>
T* CachedOnOwner(Ref<T>& cache, const SceneObject* owner) {
    if (!owner) return nullptr;
    // A missing component costs a lookup on each call until it turns up, so one that is added late
    // is still found.
    if (!cache) cache = owner->GetComponent<T>();
    return cache;
}

// The search covers the children too, since an animator or clip player may sit on a model beneath
// the owner.
template <class T>
T* CachedOnOrBelowOwner(Ref<T>& cache, const SceneObject* owner) {
    if (!owner) return nullptr;
    if (!cache) cache = owner->GetComponentInChildren<T>();
    return cache;
}

}  // namespace

void LocomotionInfoObject::Describe(platform::Type<LocomotionInfoObject>& type) {
    type.Extends<LocomotionDataObject>();
    type.Fields(FIELD(AllowOutOfArea));
}

VornCreatureControl* LocomotionInfoObject::Controller() const { return CachedOnOwner(m_Controller, Owner()); }
CreatureObject* LocomotionInfoObject::Creature() const { return Controller() ? &Controller()->Creature() : nullptr; }
// Only the lookup needs an owner here: an entity that was found before is still returned without
// one, unlike in the other getters.
VornCreatureEntity* LocomotionInfoObject::EntityComponent() const {
    if (!m_Entity && Owner()) m_Entity = Owner()->GetComponent<VornCreatureEntity>();
    return m_Entity;
}
platform::Animator* LocomotionInfoObject::AnimatorComponent() const {
    return CachedOnOrBelowOwner(m_Animator, Owner());
}
platform::ClipPlayer* LocomotionInfoObject::AnimationComponent() const {
    return CachedOnOrBelowOwner(m_Animation, Owner());
}
platform::RigidBody* LocomotionInfoObject::RigidbodyComponent() const { return CachedOnOwner(m_Rigidbody, Owner()); }
platform::NavAgent* LocomotionInfoObject::NavMeshAgentComponent() const {
    return CachedOnOwner(m_NavMeshAgent, Owner());
}
platform::CharacterController* LocomotionInfoObject::CharacterControllerComponent() const {
    return CachedOnOwner(m_CharacterController, Owner());
}

bool LocomotionInfoObject::CharacterControllerReady() const {
    const platform::CharacterController* controller = CharacterControllerComponent();
    return controller && controller->IsEnabled();
}

bool LocomotionInfoObject::NavMeshAgentReady() const {
    const platform::NavAgent* agent = NavMeshAgentComponent();
    return agent && agent->IsEnabled();
}

// The field can be read directly because UseNavMeshAgent has just run the getter that fills it.
// With the operands swapped, the first call could go through an empty reference.
bool LocomotionInfoObject::NavMeshAgentHasPath() const { return UseNavMeshAgent() && m_NavMeshAgent->HasPath(); }
bool LocomotionInfoObject::NavMeshAgentIsOnNavMesh() const { return UseNavMeshAgent() && m_NavMeshAgent->IsOnMesh(); }

bool LocomotionInfoObject::RootMotionAvailable() const {
    return m_RuleAnimationEnabled && m_RootMotionRequestedByRule && AnimatorComponent() && m_Animator->ApplyRootMotion;
}

void LocomotionInfoObject::SetCurrentTarget(TargetObject* target) {
    if (target != m_CurrentTarget) m_CurrentTarget = target;
}

void LocomotionInfoObject::SetHomeTarget(TargetObject* target) {
    if (target != m_HomeTarget) m_HomeTarget = target;
}

void LocomotionInfoObject::SetCurrentBehaviourModeRule(BehaviourModeRuleObject* rule) {
    // Setting the same rule again has to change nothing, or a caller doing so in each frame would
    // keep redrawing the multiplier and dropping the move position.
    if (rule == m_CurrentBehaviourModeRule) return;
    m_CurrentBehaviourModeRule = rule;
    if (rule) rule->Move().Motion().UpdateVelocityMultiplier();
    // Makes MovePositionUpdateRequired answer true, also when the rule was cleared to null.
    m_MovePosition = Vec3::Zero();
}

float LocomotionInfoObject::BaseOffset() const { return EntityComponent() ? m_Entity->BaseOffset : 0; }

float LocomotionInfoObject::MovePositionDistance() const {
    // The level flag comes from the same source as the stopping distance, so the two stay
    // comparable. Without an owner the distance of 0 counts as reached.
    return Owner() ? PositionTools::GetDistance(m_MovePosition, OwnerPosition(), m_DesiredIgnoreLevelDifference) : 0;
}

bool LocomotionInfoObject::MovePositionReached() const {
    return CurrentMove().SegmentLength == 0 || m_DesiredStoppingDistance == 0 ||
           MovePositionDistance() <= m_DesiredStoppingDistance;
}

bool LocomotionInfoObject::MovePositionUpdateRequired() const {
    return MovePositionReached() || TargetMovePositionReached() || m_MovePosition == Vec3::Zero() ||
           Deadlock().Deadlocked();
}

float LocomotionInfoObject::TargetMovePositionDistance() const {
    return Owner() && m_CurrentTarget ? m_CurrentTarget->TargetMovePositionDistanceTo(OwnerPosition()) : 0;
}

bool LocomotionInfoObject::TargetMovePositionReached() const {
    return Owner() && m_CurrentTarget && m_CurrentTarget->TargetMovePositionReached(OwnerPosition());
}

float LocomotionInfoObject::DetourPositionDistance() const {
    const Vec3 detour = CurrentMove().Detour().Position;
    // A zero detour means that none is set. Its distance of 0 is within any stopping distance that
    // is not negative, so GetDetourPosition goes straight on to the target.
    if (!Owner() || detour == Vec3::Zero()) return 0;
    return PositionTools::GetDistance(detour, OwnerPosition(), CurrentMove().IgnoreLevelDifference);
}

bool LocomotionInfoObject::DetourPositionReached() const {
    return m_DesiredStoppingDistance == 0 || DetourPositionDistance() <= CurrentMove().StoppingDistance;
}

void LocomotionInfoObject::UpdateDesiredStoppingDistance() {
    const auto take_from = [this](const auto& move) {
        // A distance of zero or less is refused and leaves both fields untouched, which gives the
        // next source its turn.
        if (!(move.StoppingDistance > 0)) return false;
        m_DesiredStoppingDistance = move.StoppingDistance;
        m_DesiredIgnoreLevelDifference = move.IgnoreLevelDifference;
        return true;
    };

    const float leg = CurrentMove().SegmentLength;
    // With a leg of 5 and the target's move position 12 away, the move's own distance applies; at
    // 3 away the leg no longer fits and the target's applies.
    const bool whole_leg_remains = m_CurrentTarget && leg != 0 && leg <= TargetMovePositionDistance();
    if (whole_leg_remains && (take_from(CurrentMove()) || take_from(DefaultMove))) return;
    if (m_CurrentTarget && take_from(m_CurrentTarget->Move())) return;
    // Used without a target, or when no source that was tried has a positive distance.
    m_DesiredStoppingDistance = 1;
    m_DesiredIgnoreLevelDifference = true;
}

}  // namespace Vorn::Creatures::inline Objects
