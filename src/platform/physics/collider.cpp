/*
 * Turns a collider's own fields and its transform into a world shape, and tells the collider index
 * when that shape or the trigger flag may have changed. Switching on starts the transform watch
 * and lists the collider; after that a move or a resize merely marks it stale, and the index asks
 * for `WorldShape` when it next catches up. Bounds and closest points are worked out afresh on
 * each call.
 */
#include "platform/physics/collider.h"

#include "platform/physics/collider_index.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/describe.h"

namespace platform {

void Collider::Describe(Type<Collider>& type) {
    type.Fields(FIELD(IsStatic), FIELD(m_IsTrigger));
    type.Properties(PROPERTY_AS("IsTrigger", IsTrigger, SetTrigger));
}

void Collider::SetTrigger(bool is_trigger) {
    // Written first, because the index reads the flag back through `IsTrigger`.
    m_IsTrigger = is_trigger;
    Engine::State<Physics>().Colliders().NoteTriggerFlag(*this);
}

RigidBody* Collider::AttachedBody() const { return Object().GetComponentInParents<RigidBody>(); }

Bounds Collider::WorldBounds() const {
    const AnyShape shape = WorldShape();
    if (IsEnabled() && Object().IsActive() && IsSound(shape)) return BoundsOf(shape);
    return {GetTransform().Position(), Vec3::Zero()};
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const AnyShape shape = WorldShape();
    if (!IsSound(shape) || !IsFinite(point)) return point;
    const SurfacePoint nearest = Separation(shape, {point, point, 0});
    // The probe is a sphere of zero radius, so a distance of zero or less puts the point inside or
    // on the surface.
    return nearest.Distance > 0 ? nearest.Point : point;
}

void Collider::OnAfterRead() {
    SetTrigger(m_IsTrigger);
    OnTransformChanged();
}

void Collider::OnEnable() {
    GetTransform().AddWatcher(*this);
    Engine::State<Physics>().Colliders().Add(*this);
}

void Collider::OnDisable() {
    GetTransform().RemoveWatcher(*this);
    Engine::State<Physics>().Colliders().Remove(*this);
}

void Collider::OnTransformChanged() {
    // An unlisted collider needs no mark, since `Add` marks it stale when it is switched on.
    if (m_Entry.IsListed) Engine::State<Physics>().Colliders().MarkStale(*this);
}

void PrimitiveCollider::Describe(Type<PrimitiveCollider>& type) {
    type.Extends<Collider>();
    type.Fields(FIELD(m_Center));
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Extends<PrimitiveCollider>();
    type.Fields(EXTENT_FIELD(m_Size));
}

AnyShape BoxCollider::WorldShape() const {
    const Transform& transform = GetTransform();
    return BoxShape{transform.TransformPoint(Center()), transform.Rotation(),
                    Scale(m_Size / 2, Abs(transform.WorldScale()))};
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Extends<PrimitiveCollider>();
    type.Fields(EXTENT_FIELD(m_Radius));
}

AnyShape SphereCollider::WorldShape() const {
    const Vec3 center = GetTransform().TransformPoint(Center());
    const Vec3 scale = Abs(GetTransform().WorldScale());
    return CapsuleShape{center, center, m_Radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Extends<PrimitiveCollider>();
    type.Fields(EXTENT_FIELD(m_Radius), EXTENT_FIELD(m_Height), FIELD(m_Axis));
}

AnyShape CapsuleCollider::WorldShape() const {
    const Transform& transform = GetTransform();
    const Vec3 scale = Abs(transform.WorldScale());
    const int axis = static_cast<int>(m_Axis);
    // The widest scale across the capsule counts; for Y, which is 1, the other two axes are 2 and
    // 0.
    const float radius = m_Radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);

    Vec3 to_cap;
    // With radius 0.5, height 2 and scale 1, each cap centre lies 1 - 0.5 = 0.5 from the middle. A
    // height of 0.8 gives 0.4 - 0.5, held at zero, which leaves a sphere.
    to_cap[axis] = std::max(m_Height * scale[axis] / 2 - radius, 0.0f);
    to_cap = transform.TransformDirection(to_cap);
    const Vec3 center = transform.TransformPoint(Center());
    return CapsuleShape{center - to_cap, center + to_cap, radius};
}

}  // namespace platform
