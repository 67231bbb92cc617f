/*
 * Runs a limb's impact and motion parts through the life of its component. Both are initialised on
 * start and enabling and reset on disabling; in between, frames advance the motion, while triggers
 * and collisions go through Hit to the impact.
 */
#include "creatures/core/components/body_part.h"

#include "creatures/motion/body_part_motion.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures {

void VornCreatureBodyPart::Describe(platform::Type<VornCreatureBodyPart>& type) {
    type.Extends<VornCreatureEntity>();
    type.Fields(FIELD(m_Impact), FIELD(m_Motion));
}

BodyPartMotionObject& VornCreatureBodyPart::Motion() const { return m_Motion.Get(AsOwner()); }
void VornCreatureBodyPart::SetMotion(const BodyPartMotionObject* motion) { Motion().Copy(motion); }

void VornCreatureBodyPart::OnStart() {
    VornCreatureEntity::OnStart();
    InitParts();
}

void VornCreatureBodyPart::OnEnable() {
    VornCreatureEntity::OnEnable();
    InitParts();
}

// Has to run on each enabling because OnDisable resets both parts. OnStart calls it too, so their
// Init must bear being repeated.
void VornCreatureBodyPart::InitParts() {
    Impact().Init(this);
    Motion().Init(this);
}

void VornCreatureBodyPart::OnDisable() {
    VornCreatureEntity::OnDisable();
    Impact().Reset();
    Motion().Reset();
}

void VornCreatureBodyPart::OnFrame() {
    if (IsRemoteClient()) return;
    VornCreatureEntity::OnFrame();
    Motion().Update();
}

void VornCreatureBodyPart::Hit(SceneObject* target, const Vec3& point) {
    if (target && !IsPartOfRoot(&target->GetTransform())) Impact().Hit(target, point);
}

void VornCreatureBodyPart::OnTriggerEnter(platform::Collider& other) {
    if (IsRemoteClient()) return;
    VornCreatureEntity::OnTriggerEnter(other);
    // The impact point is the place on the other's bounds nearest to this limb's position, not a
    // reported contact.
    Hit(&other.Object(), other.ClosestPointOnBounds(GetTransform().Position()));
}

void VornCreatureBodyPart::OnCollisionEnter(const platform::Collision& collision) {
    if (IsRemoteClient()) return;
    Hit(&collision.OtherObject(), collision.Other.ClosestPointOnBounds(GetTransform().Position()));
}

}  // namespace Vorn::Creatures
