// How the hub chooses, switches and reports its target.

#include "creatures/behaviour/group_messages.h"
#include "creatures/behaviour/modes/behaviour.h"
#include "creatures/behaviour/selection/selector.h"
#include "creatures/behaviour/targets/target.h"
#include "creatures/core/components/creature_entity.h"
#include "creatures/core/creature.h"
#include "creatures/core/essentials.h"
#include "creatures/core/status/status.h"
#include "creatures/motion/move_object.h"

namespace Vorn::Creatures::inline Objects {
namespace {

bool IsUsableTarget(const TargetObject* target) { return target && target->IsValidAndReady(); }

// The static empty string gives the returned reference something to refer to after the call when
// there is no target.
const std::string& NameOfTarget(const TargetObject* target) {
    static const std::string kNoName;
    return target ? target->TargetName() : kNoName;
}

}  // namespace

// Null is ignored, so callers can pass an optional target straight in. The selector status is
// cleared first, so that the coming selection does not start from the results of an earlier one.
// Duplicates are not filtered out.
void CreatureObject::AddAvailableTarget(TargetObject* target) {
    if (!target) return;
    target->Selectors().ResetStatus();
    m_AvailableTargets.emplace_back(target);
}

void CreatureObject::SelectActiveTarget() {
    SetActiveTarget(SelectorObject(*this).SelectBestTarget(m_AvailableTargets));
}

// The order matters: a deadlock is settled before any target is considered, and a need for
// recreation replaces even a usable candidate with the home target. The permission check comes
// after that replacement, so a favoured mode can hold out against home too. A refusal leaves both
// target and mode as they were.
void CreatureObject::SetActiveTarget(TargetObject* target) {
    if (!Owner() || Status().IsDead() || Status().IsSpawning()) return;
    if (Move().Deadlock().Deadlocked() && !ResolveDeadlock()) return;

    if (!IsUsableTarget(target) || Status().RecreationRequired()) target = Essentials().PrepareTarget(this);
    if (!IsUsableTarget(target) || !IsTargetUpdatePermitted(target)) return;

    if (!target->CompareTarget(m_ActiveTarget)) SwitchTarget(*target);
    // Chosen anew on each permitted call because the key depends on range and progress: the same
    // target can call for run, then walk, then idle as the creature gets nearer.
    if (m_ActiveTarget) Behaviour().SetBehaviourModeByKey(ModeKeyFor(*m_ActiveTarget));
}

// The deadlock is reset first, so that the same one is not handled again on the next call. UPDATE
// gives the active target a new random offset and lets selection go on. BEHAVIOUR sets a mode and
// ends the call. Anything else kills the creature, and that includes UPDATE without an active
// target.
bool CreatureObject::ResolveDeadlock() {
    MoveDeadlockObject& deadlock = Move().Deadlock();
    deadlock.Reset(OwnerTransform());
    if (deadlock.Action == DeadlockActionType::UPDATE && m_ActiveTarget) {
        m_ActiveTarget->Move().UpdateRandomOffset();
        return true;
    }
    if (deadlock.Action == DeadlockActionType::BEHAVIOUR) {
        Behaviour().SetBehaviourModeByKey(deadlock.Behaviour);
    } else {
        Status().Kill();
    }
    return false;
}

// Without an active target or a favoured mode that still holds, any target may pass. Otherwise the
// mode the new target would bring must be favoured as well and have a strictly higher priority:
// against an active priority of 5, a rival with 5 is refused and one with 6 passes.
bool CreatureObject::IsTargetUpdatePermitted(TargetObject* target) const {
    if (!target) return false;
    const BehaviourModeObject* mode = Behaviour().ActiveBehaviourMode();
    if (!m_ActiveTarget || !mode || !mode->Favoured().Enabled || !HoldsTargetAgainst(*target, *mode)) return true;

    const BehaviourModeObject* rival = Behaviour().GetBehaviourModeByKey(target->GetBestBehaviourModeKey(Owner()));
    return rival && rival->Favoured().Enabled && rival->Favoured().FavouredPriority > mode->Favoured().FavouredPriority;
}

// One condition that holds is enough to keep the present target. With a runtime of 5, a behaviour
// timer of 3 holds and a timer of 5 no longer does; a runtime of 0 turns that test off. The detour
// test counts only while the mode has an active detour rule.
bool CreatureObject::HoldsTargetAgainst(TargetObject& target, const BehaviourModeObject& mode) const {
    const BehaviourModeFavouredObject& favoured = mode.Favoured();
    const MoveObject& move = Move();
    if (favoured.Runtime() > 0 && Behaviour().BehaviourTimer() < favoured.Runtime()) return true;
    if (favoured.FavouredUntilNextMovePositionReached && !move.MovePositionReached()) return true;
    if (favoured.FavouredUntilTargetMovePositionReached && !move.TargetMovePositionReached()) return true;
    if (favoured.FavouredUntilDetourPositionReached && mode.HasActiveDetourRule() && !move.DetourComplete())
        return true;
    // The distance runs from the creature to the candidate, not to the target it is following now.
    return favoured.FavouredUntilNewTargetInRange(
        &target, Distance(target.TargetTransformPosition(), OwnerTransform()->Position()));
}

// The old target is fully released before the new one is taken: deactivated, taken off the pursuit
// and announced with an empty command. Doing it later would make EndPursuit remove the creature
// from the new entity's list. On the first switch there is no previous target and those steps are
// skipped.
void CreatureObject::SwitchTarget(TargetObject& target) {
    m_PreviousTarget = m_ActiveTarget;
    if (m_PreviousTarget) m_PreviousTarget->SetActive(false);
    EndPursuit();
    if (m_PreviousTarget) AnnounceTarget(*m_PreviousTarget, "");

    m_ActiveTarget = &target;
    target.SetActive(Owner());
    m_PursuedEntity = target.CreatureEntity();
    if (m_PursuedEntity) m_PursuedEntity->AddTarget(OwnerEntity());
    AnnounceTarget(target, target.GroupMessage().Command);
    m_TargetChanged = true;
}

void CreatureObject::EndPursuit() {
    if (m_PursuedEntity) m_PursuedEntity->RemoveTarget(OwnerEntity());
    // Clearing the entity makes a second call harmless, as when Reset follows a switch to a target
    // without an entity.
    m_PursuedEntity = nullptr;
}

// The type comes from the target's own group message, so a target with type NONE is silent both
// when taken and when released.
void CreatureObject::AnnounceTarget(const TargetObject& target, const std::string& command) const {
    const BroadcastMessageType type = target.GroupMessage().Type;
    if (type == BroadcastMessageType::NONE || !OwnerEntity()) return;
    const BroadcastMessageDataObject message(type, target.TargetGameObject(), command);
    OwnerEntity()->Message().SendGroupMessage(&message);
}

// The target's own key wins. Without one, a target out of maximum range gives run, one within
// range gives idle when its move is complete, and otherwise walk.
const std::string& CreatureObject::ModeKeyFor(TargetObject& target) const {
    if (const std::string& key = target.GetBestBehaviourModeKey(Owner()); !key.empty()) return key;
    const EssentialsObject& keys = Essentials();
    if (!target.TargetInMaxRange(OwnerTransform()->Position())) return keys.BehaviourModeRun;
    return target.TargetMoveComplete() ? keys.BehaviourModeIdle : keys.BehaviourModeWalk;
}

Vec3 CreatureObject::ActiveTargetDesiredMovePosition() const {
    return m_ActiveTarget ? m_ActiveTarget->DesiredTargetMovePosition() : Vec3();
}

Vec3 CreatureObject::ActiveTargetMovePosition() const {
    return m_ActiveTarget ? m_ActiveTarget->TargetMovePosition() : Vec3();
}

Vec3 CreatureObject::ActiveTargetTransformPosition() const {
    return m_ActiveTarget ? m_ActiveTarget->TargetTransformPosition() : Vec3();
}

// Measured from the owner's position, so an owner is needed too. Zero can therefore mean either no
// target or no distance left; check ActiveTarget to tell them apart.
float CreatureObject::ActiveTargetMovePositionDistance() const {
    return m_ActiveTarget && Owner() ? m_ActiveTarget->TargetMovePositionDistanceTo(OwnerTransform()->Position()) : 0;
}

float CreatureObject::ActiveTargetOffsetPositionDistance() const {
    return m_ActiveTarget && Owner() ? m_ActiveTarget->TargetOffsetPositionDistanceTo(OwnerTransform()->Position()) : 0;
}

float CreatureObject::ActiveTargetDistance() const {
    return m_ActiveTarget && Owner() ? m_ActiveTarget->TargetDistanceTo(OwnerTransform()->Position()) : 0;
}

Vec3 CreatureObject::ActiveTargetDirection() const {
    return m_ActiveTarget ? m_ActiveTarget->TargetDirection() : Vec3();
}
Vec3 CreatureObject::ActiveTargetVelocity() const { return m_ActiveTarget ? m_ActiveTarget->TargetVelocity() : Vec3(); }
float CreatureObject::ActiveTargetSpeed() const { return m_ActiveTarget ? m_ActiveTarget->TargetSpeed() : 0; }
float CreatureObject::ActiveTargetActiveTime() const { return m_ActiveTarget ? m_ActiveTarget->ActiveTime() : 0; }
float CreatureObject::ActiveTargetActiveTimeTotal() const {
    return m_ActiveTarget ? m_ActiveTarget->ActiveTimeTotal() : 0;
}
const std::string& CreatureObject::ActiveTargetName() const { return NameOfTarget(m_ActiveTarget); }
int CreatureObject::ActiveTargetID() const { return m_ActiveTarget ? m_ActiveTarget->TargetID() : 0; }
const std::string& CreatureObject::PreviousTargetName() const { return NameOfTarget(m_PreviousTarget); }
int CreatureObject::PreviousTargetID() const { return m_PreviousTarget ? m_PreviousTarget->TargetID() : 0; }

}  // namespace Vorn::Creatures::inline Objects
