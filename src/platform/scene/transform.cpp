/*
 * Stores the local pose and works out the world pose only when it is read. World setters convert
 * to local values against the parent. An accepted local write marks this transform and all below
 * it stale, and the next `World()` call refreshes it, ancestors first.
 */
#include "platform/scene/transform.h"

#include <cmath>

#include "platform/scene/scene_object.h"

namespace platform {
namespace {

Vec3 Unscale(const Vec3& v, const Vec3& scale) {
    // Dividing by 0 would give a value that is not finite, and the local setters would then drop
    // the whole vector instead of one axis.
    const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}

}  // namespace

Transform* Transform::Parent() const { return m_Object.Parent() ? &m_Object.Parent()->GetTransform() : nullptr; }

void Transform::SetPosition(const Vec3& position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    const Transform* parent = Parent();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
}

void Transform::SetPose(const Vec3& position, const Quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::SetWorld(const Pose& pose) {
    SetPose(pose.Position, pose.Rotation);
    const Transform* parent = Parent();
    // Under a parent of scale 2, a world scale of 3 becomes a local 1.5.
    SetLocalScale(parent ? Unscale(pose.Scale, parent->WorldScale()) : pose.Scale);
}

void Transform::SetLocalPosition(const Vec3& position) {
    if (!IsFinite(position)) return;
    m_Local.Position = position;
    Invalidate();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    // One NaN or infinity is enough to make the sum not finite.
    if (!std::isfinite(rotation.x + rotation.y + rotation.z + rotation.w)) return;
    m_Local.Rotation = rotation.Normalized();
    Invalidate();
}

void Transform::SetLocalScale(const Vec3& scale) {
    if (!IsFinite(scale)) return;
    m_Local.Scale = scale;
    Invalidate();
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    const Pose& world = World();
    return world.Position + world.Rotation * Scale(local, world.Scale);
}

Vec3 Transform::InverseTransformPoint(const Vec3& point) const {
    const Pose& world = World();
    // Undoes `TransformPoint` in reverse order: position, rotation, then scale.
    return Unscale(world.Rotation.Inverse() * (point - world.Position), world.Scale);
}

void Transform::LookAt(const Vec3& point, const Vec3& up) {
    if (point != Position()) SetRotation(Quat::LookRotation(point - Position(), up));
}

void Transform::AddWatcher(TransformWatcher& watcher) {
    World();  // Only a transform that is up to date tells of a change.
    watcher.m_NextWatcher = std::exchange(m_FirstWatcher, &watcher);
}

// Does nothing for a watcher that is not in the list.
void Transform::RemoveWatcher(TransformWatcher& watcher) {
    TransformWatcher** link = &m_FirstWatcher;
    while (*link && *link != &watcher) link = &(*link)->m_NextWatcher;
    if (*link) *link = watcher.m_NextWatcher;
}

void Transform::Refresh() const {
    m_IsStale = false;
    const Transform* parent = Parent();
    if (!parent) {
        m_World = m_Local;
        return;
    }
    // For a parent at x = 10 with scale 2 and no rotation, a child at local x = 3 lands at 16.
    const Pose& frame = parent->World();
    m_World = {parent->TransformPoint(m_Local.Position), frame.Rotation * m_Local.Rotation,
               Scale(frame.Scale, m_Local.Scale)};
}

void Transform::Invalidate() {
    // If this was stale already, so is everything below, and the watchers have been told.
    if (std::exchange(m_IsStale, true)) return;
    for (TransformWatcher* watcher = m_FirstWatcher; watcher; watcher = watcher->m_NextWatcher)
        watcher->OnTransformChanged();
    for (const SceneObject* child : m_Object.Children()) child->GetTransform().Invalidate();
}

}  // namespace platform
