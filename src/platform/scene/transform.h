#pragma once

#include <cstdint>

#include "platform/math/quat.h"
#include "platform/math/vector.h"
#include "platform/scene/ref.h"

namespace platform {

class SceneObject;

/// Told when a transform's world pose or scale may have changed, its parents' moves included. It is told once, and
/// again only after the world pose has been read; it must not read or change any transform while it is being told.
class TransformWatcher {
public:
    virtual void OnTransformChanged() = 0;

protected:
    ~TransformWatcher() = default;

private:
    friend class Transform;
    TransformWatcher* m_NextWatcher = nullptr;
};

/// The pose of a scene object. Writes that are not finite are ignored. The hierarchy is the scene object's.
class Transform final : public Referable {
public:
    SceneObject& Object() const { return m_Object; }
    Transform* Parent() const;

    Vec3 Position() const { return World().Position; }
    Quat Rotation() const { return World().Rotation; }
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    /// The product of the scales from the root down, without regard to skew.
    Vec3 WorldScale() const { return World().Scale; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(Quat::Euler(degrees)); }
    void SetPose(const Vec3& position, const Quat& rotation);

    Vec3 LocalPosition() const { return m_Local.Position; }
    Quat LocalRotation() const { return m_Local.Rotation; }
    Vec3 LocalEulerAngles() const { return m_Local.Rotation.EulerAngles(); }
    Vec3 LocalScale() const { return m_Local.Scale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Quat::Euler(degrees)); }
    void SetLocalScale(const Vec3& scale);

    Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
    Vec3 Right() const { return Rotation() * Vec3::Right(); }
    Vec3 Up() const { return Rotation() * Vec3::Up(); }

    Vec3 TransformPoint(const Vec3& local) const;
    /// An axis of scale 0 gives 0.
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return Rotation().Inverse() * world; }

    /// Along the own axes.
    void Translate(const Vec3& offset) { SetPosition(Position() + TransformDirection(offset)); }
    /// About the own axes.
    void Rotate(const Vec3& degrees) { SetLocalRotation(m_Local.Rotation * Quat::Euler(degrees)); }
    /// Does nothing when already at `point`.
    void LookAt(const Vec3& point, const Vec3& up = Vec3::Up());

    /// The watcher must be removed before it is destroyed.
    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);

private:
    friend class Scene;
    friend class SceneObject;

    struct Pose {
        Vec3 Position;
        Quat Rotation;
        Vec3 Scale = Vec3::One();
    };

    explicit Transform(SceneObject& object) : m_Object(object) {}

    const Pose& World() const {
        if (m_IsStale) Refresh();
        return m_World;
    }
    void Refresh() const;
    void Invalidate();
    void SetWorld(const Pose& pose);

    mutable bool m_IsStale = true;  ///< Then every descendant's is too.
    SceneObject& m_Object;
    TransformWatcher* m_FirstWatcher = nullptr;
    Pose m_Local;
    mutable Pose m_World;
};

}  // namespace platform
