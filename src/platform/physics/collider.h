#pragma once

#include "platform/physics/shape.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

struct btDbvtNode;

namespace platform {

class RigidBody;

/// A solid or a trigger, on the layer of its object. One whose size is not above zero takes part in nothing.
class Collider : public Component, private TransformWatcher {
public:
    static void Describe(Type<Collider>& type);

    /// Marks scenery that never moves; the navigation mesh is baked from these.
    bool IsStatic = false;

    /// A trigger blocks nothing. It raises the trigger hooks when it or what enters it has a rigid body or is a
    /// character controller.
    bool IsTrigger() const { return m_IsTrigger; }
    void SetTrigger(bool is_trigger);

    /// The nearest one on the own object or above it.
    RigidBody* AttachedBody() const;

    /// Without extent, at the object's position, while the collider is switched off.
    Bounds WorldBounds() const;
    Vec3 ClosestPointOnBounds(Vec3 point) const { return WorldBounds().ClosestPoint(point); }
    /// A point inside is its own closest point.
    Vec3 ClosestPoint(Vec3 point) const;

    /// Where the transform puts it now.
    virtual AnyShape WorldShape() const = 0;

protected:
    void OnAfterRead() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Sets a field that `WorldShape` depends on.
    template <class T>
    void Reshape(T& field, const T& value) {
        field = value;
        OnTransformChanged();
    }
    void OnTransformChanged() final;

private:
    friend class ColliderIndex;

    /// What the index keeps about this collider.
    struct Entry {
        AnyShape Solid;
        btDbvtNode* Leaf = nullptr;
        bool IsListed = false;
        bool IsStale = false;
        bool HasMoved = false;
    };

    bool m_IsTrigger = false;
    Entry m_Entry;
};

/// A collider of a simple form, placed and sized in its object's own space.
class PrimitiveCollider : public Collider {
public:
    static void Describe(Type<PrimitiveCollider>& type);

    Vec3 Center() const { return m_Center; }
    void SetCenter(Vec3 center) { Reshape(m_Center, center); }

private:
    Vec3 m_Center;
};

class BoxCollider : public PrimitiveCollider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec3 Size() const { return m_Size; }
    void SetSize(Vec3 size) { Reshape(m_Size, size); }

    AnyShape WorldShape() const override;

private:
    Vec3 m_Size = Vec3::One();
};

/// Stays round: the largest of the object's scales counts.
class SphereCollider : public PrimitiveCollider {
public:
    static void Describe(Type<SphereCollider>& type);

    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { Reshape(m_Radius, radius); }

    AnyShape WorldShape() const override;

private:
    float m_Radius = 0.5f;
};

enum class CapsuleAxis { X, Y, Z };

class CapsuleCollider : public PrimitiveCollider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { Reshape(m_Radius, radius); }
    /// From tip to tip; anything below two radii gives a sphere.
    float Height() const { return m_Height; }
    void SetHeight(float height) { Reshape(m_Height, height); }

    AnyShape WorldShape() const override;

private:
    float m_Radius = 0.5f;
    float m_Height = 2;
    CapsuleAxis m_Axis = CapsuleAxis::Y;
};

}  // namespace platform
