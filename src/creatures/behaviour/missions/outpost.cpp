/*
 * Offers the outpost as a target and picks the mode key by how far the creature has got: outside
 * the range, at the move position, or in between. `PrepareTarget` lets the base class bind and
 * reset the target, then writes in the key chosen by `ModeKey`.
 */
#include "creatures/behaviour/missions/outpost.h"

#include "creatures/behaviour/targets/target.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

void OutpostObject::Describe(platform::Type<OutpostObject>& type) {
    type.Extends<MissionObject>();
    type.Fields(FIELD(BehaviourModeTravel), FIELD(BehaviourModeLeisure), FIELD(BehaviourModeRendezvous));
}

void OutpostObject::Copy(const OutpostObject* source) {
    if (!source) return;
    MissionObject::Copy(source);
    BehaviourModeTravel = source->BehaviourModeTravel;
    BehaviourModeLeisure = source->BehaviourModeLeisure;
    BehaviourModeRendezvous = source->BehaviourModeRendezvous;
}

TargetObject* OutpostObject::PrepareTarget(SceneObject* owner, const CreatureObject* creature) {
    TargetObject* outpost = BindTarget(owner, creature);
    // A target from `BindTarget` proves that `owner` is not null, so its transform can be read.
    if (outpost) outpost->Behaviour().BehaviourModeKey = ModeKey(*outpost, owner->GetTransform().Position());
    return outpost;
}

const std::string& OutpostObject::ModeKey(const TargetObject& outpost, const Vec3& position) const {
    if (!outpost.TargetInMaxRange(position)) return BehaviourModeTravel;
    if (outpost.TargetMoveComplete()) return BehaviourModeRendezvous;
    // A random range of 5 gives the leisure key. With 0 the target keeps the key it had after
    // `BindTarget`: the caller then assigns the string to itself, which changes nothing.
    return outpost.Move().RandomRange > 0 ? BehaviourModeLeisure : outpost.Behaviour().BehaviourModeKey;
}

}  // namespace Vorn::Creatures::inline Objects
