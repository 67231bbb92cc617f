/*
 * Holds the target that a standing task offers and decides whether it can be offered at a
 * reaction. Copying, readiness and binding reach the target through the virtual `Target`, so an
 * override redirects all three. A derived mission calls `BindTarget` first, then writes its mode
 * key into the target it gets back.
 */
#include "creatures/behaviour/missions/mission.h"

#include "creatures/behaviour/targets/target.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

void MissionObject::Describe(platform::Type<MissionObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(m_Target), FIELD(BehaviourFoldout));
}

MissionObject::MissionObject(TargetType type, VornWorldBehaviour* owner) : VornOwnerObject(owner) {
    m_Target->SetType(type);
}

MissionObject::MissionObject(TargetType type, const MissionObject* source) : VornOwnerObject(source) {
    m_Target->SetType(type);
    // Virtual calls made from a constructor stop at this class, so the copied target lands in
    // `m_Target` even when a derived mission overrides `Target`.
    Copy(source);
}

void MissionObject::Copy(const MissionObject* source) {
    if (!source || source == this) return;
    VornInfoDataObject::Copy(source);
    BehaviourFoldout = source->BehaviourFoldout;
    SetTarget(source->Target());
}

TargetObject* MissionObject::Target() const { return &*m_Target; }

void MissionObject::SetTarget(const TargetObject* target) {
    if (TargetObject* own = Target()) own->Copy(target);
}

bool MissionObject::IsEnabledAndReady() const {
    if (!Enabled) return false;
    const TargetObject* target = Target();
    return target && target->IsValidAndReady();
}

TargetObject* MissionObject::BindTarget(SceneObject* owner, const CreatureObject* creature) const {
    TargetObject* target = Target();
    if (!target || !target->GetNearestTargetGameObject(owner)) return nullptr;
    if (!IsEnabledAndReady() || !owner || !creature) return nullptr;
    // Comes before the caller's mode key, so that the key is written on top of the defaults.
    target->Behaviour().SetDefault();
    return target;
}

}  // namespace Vorn::Creatures::inline Objects
