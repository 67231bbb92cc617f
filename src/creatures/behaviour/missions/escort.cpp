/*
 * Makes a creature accompany a leader by choosing a behaviour mode each time the target is
 * prepared. The chosen key is stored in the leader target's behaviour, and the next call reads it
 * back, so that key is the memory of the mission's state.
 */
#include "creatures/behaviour/missions/escort.h"

#include "creatures/behaviour/modes/behaviour.h"
#include "creatures/behaviour/targets/target.h"
#include "creatures/core/creature.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

void EscortObject::Describe(platform::Type<EscortObject>& type) {
    type.Extends<MissionObject>();
    type.Fields(FIELD(DelayEscort), FIELD(DelayFollow), FIELD(DelayStandby), FIELD(DelayIdle), FIELD(DurationStandby));
    type.Fields(FIELD(BehaviourModeEscort), FIELD(BehaviourModeFollow), FIELD(BehaviourModeStandby),
                FIELD(BehaviourModeIdle));
}

void EscortObject::Copy(const EscortObject* source) {
    if (!source) return;
    MissionObject::Copy(source);
    DelayEscort = source->DelayEscort;
    DelayFollow = source->DelayFollow;
    DelayStandby = source->DelayStandby;
    DelayIdle = source->DelayIdle;
    DurationStandby = source->DurationStandby;
    BehaviourModeEscort = source->BehaviourModeEscort;
    BehaviourModeFollow = source->BehaviourModeFollow;
    BehaviourModeStandby = source->BehaviourModeStandby;
    BehaviourModeIdle = source->BehaviourModeIdle;
}

// Null when no leader can be bound. The mode timer comes from the creature, while the key is kept
// on the target.
TargetObject* EscortObject::PrepareTarget(SceneObject* owner, const CreatureObject* creature) {
    TargetObject* leader = BindTarget(owner, creature);
    if (!leader) return nullptr;
    leader->Behaviour().BehaviourModeKey =
        ModeKey(*leader, owner->GetTransform().Position(), creature->Behaviour().BehaviourTimer());
    return leader;
}

const std::string& EscortObject::ModeKey(const TargetObject& leader, const Vec3& position,
                                         float seconds_in_mode) const {
    const bool stands_with_leader = leader.TargetMoveComplete() && leader.TargetVelocity() == Vec3::Zero();
    // While the leader moves or has not been reached, distance alone decides: escort within the
    // maximum range, follow beyond it.
    if (!stands_with_leader) return leader.TargetInMaxRange(position) ? BehaviourModeEscort : BehaviourModeFollow;

    const std::string& requested = leader.Behaviour().BehaviourModeKey;
    // The time counts only if standby was the last request, since otherwise it belongs to another
    // mode. With a standby of 10 seconds, 10 still stands by and 10.5 turns idle. Idle then holds
    // until the leader moves or is no longer reached, after which standby starts anew.
    const bool standby_is_over = requested == BehaviourModeStandby && seconds_in_mode > DurationStandby;
    return standby_is_over || requested == BehaviourModeIdle ? BehaviourModeIdle : BehaviourModeStandby;
}

}  // namespace Vorn::Creatures::inline Objects
