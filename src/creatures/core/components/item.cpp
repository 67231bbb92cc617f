/*
 * Readies the item's inventory and impact while it is enabled, and turns the start of a touch into
 * a hit. Trigger and collision both end in Hit, which screens the target before the impact sees
 * it.
 */
#include "creatures/core/components/item.h"

#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures {

void VornCreatureItem::Describe(platform::Type<VornCreatureItem>& type) {
    type.Extends<VornCreatureObject>();
    type.Fields(FIELD(m_Impact), FIELD(m_Inventory));
}

void VornCreatureItem::OnEnable() {
    VornCreatureObject::OnEnable();
    Inventory().Init(this);
    Impact().Init(this);
}

void VornCreatureItem::OnDisable() {
    VornCreatureObject::OnDisable();
    Inventory().Reset();
    Impact().Reset();
}

void VornCreatureItem::Hit(SceneObject* target, const Vec3& point) {
    if (target && !IsPartOfRoot(&target->GetTransform())) Impact().Hit(target, point);
}

void VornCreatureItem::OnTriggerEnter(platform::Collider& other) {
    if (IsRemoteClient()) return;
    // The base call keeps the zones up to date.
    VornCreatureObject::OnTriggerEnter(other);
    // The point of the hit is the spot on the other collider's bounds nearest to the item's
    // position, not a measured contact.
    Hit(&other.Object(), other.ClosestPointOnBounds(GetTransform().Position()));
}

void VornCreatureItem::OnCollisionEnter(const platform::Collision& collision) {
    if (IsRemoteClient()) return;
    Hit(&collision.OtherObject(), collision.Other.ClosestPointOnBounds(GetTransform().Position()));
}

}  // namespace Vorn::Creatures
