#pragma once

// For the source files of this folder only.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/physics/collider.h"

namespace platform {

/// Half the narrowest width of a solid: how far into it a point may go and still come out where it went in. A
/// terrain is a surface to Bullet, so 0.
float HalfWidth(const AnyShape& solid);

/// One collider in the terms Bullet needs.
struct BodyPart {
    /// Seen from a frame at `origin`, turned by `rotation`.
    BodyPart(Collider& collider, Vec3 origin, Quat rotation);

    /// Both allow for the rounding in a part that is worked out anew each step.
    bool HasFormOf(const BodyPart& other) const;
    bool HasPoseOf(const BodyPart& other) const;

    std::unique_ptr<btCollisionShape> MakeShape() const;

    Ref<Collider> Source;
    AnyShape Solid;
    Vec3 Position;
    Quat Rotation;
    Vec3 Size;  ///< A box's extents, a capsule's radius and straight length, or a terrain's size.
    const float* Heights = nullptr;
    int HeightResolution = 0;
};

/// What stands for one or more colliders in Bullet's world.
class SimulatedObject {
public:
    SimulatedObject(const SimulatedObject&) = delete;
    SimulatedObject& operator=(const SimulatedObject&) = delete;

    static const SimulatedObject& Of(const btCollisionObject& object);

    /// The collider that a contact's child index means.
    Collider* ColliderAt(int child) const;
    Vec3 VelocityBeforeStep() const { return m_VelocityBeforeStep; }

protected:
    explicit SimulatedObject(btDiscreteDynamicsWorld& world) : m_World(world) {}
    ~SimulatedObject() { Leave(); }

    /// Enters the world in the form of `m_Parts`, or enters it again.
    void Enter(std::unique_ptr<btCollisionShape> shape, float mass, const btTransform& pose, int layer);
    void Leave();
    /// Also true once the layers that it touches have changed.
    bool HasChangedLayer(int layer) const;

    btDiscreteDynamicsWorld& m_World;
    std::vector<BodyPart> m_Parts;
    std::vector<std::unique_ptr<btCollisionShape>> m_Children;
    std::unique_ptr<btCollisionShape> m_Shape;
    std::unique_ptr<btRigidBody> m_Body;
    Vec3 m_VelocityBeforeStep;
};

/// A collider that free bodies cannot move.
class Obstacle : public SimulatedObject {
public:
    explicit Obstacle(btDiscreteDynamicsWorld& world) : SimulatedObject(world) {}

    /// Takes the collider's present form and pose; answers whether they have changed.
    bool Follow(Collider& collider);
};

/// A rigid body that is not kinematic.
class SimulatedBody : public SimulatedObject {
public:
    SimulatedBody(btDiscreteDynamicsWorld& world, RigidBody& owner) : SimulatedObject(world), m_Owner(owner) {}

    /// Takes in whatever was done to the component and its transform since the last step.
    void Load(Vec3 gravity, float step);
    void Store();

    /// Whether it collides with what is on `layer`.
    bool Touches(int layer) const;
    /// All that it may touch during the step.
    Bounds Reach(float step) const;
    /// How many slices the step needs so that the body and a neighbour, `neighbour_half_width` thick and moving at
    /// `neighbour_speed`, skip through each other nowhere.
    int SlicesFor(float step, float neighbour_speed, float neighbour_half_width) const;
    /// Wakes the body when what lies around it has changed.
    void NoteNeighbours(std::vector<int> neighbours, bool any_moved);

private:
    void LoadForm();
    void LoadMotion(Vec3 gravity, float step);
    btTransform OwnerPose() const;

    RigidBody& m_Owner;
    std::vector<int> m_Neighbours;  ///< Instance ids of colliders.
    float m_Mass = 0;
    float m_HalfWidth = 0;  ///< Of the narrowest part.
    Vec3 m_CenterOffset;    ///< From the transform to the centre of mass, along the transform's axes.
    Vec3 m_StoredPosition;
    Quat m_StoredRotation;
};

}  // namespace platform
