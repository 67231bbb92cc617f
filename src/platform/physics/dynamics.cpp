#include "platform/physics/dynamics.h"

#include "platform/physics/collider_index.h"
#include "platform/physics/contact_events.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/simulated_body.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

/// Surfaces this near each other are in contact.
constexpr float kContactGap = 0.01f;

/// A slower impact does not bounce, which lets a body settle.
constexpr float kSlowestBounce = 1;

/// Bullet falls back on the heap beyond this; its default reserves megabytes.
constexpr int kContactPoolSize = 256;

btDefaultCollisionConstructionInfo SmallContactPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kContactPoolSize;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kContactPoolSize;
    return pools;
}

bool IsFreeBody(const RigidBody* body) { return body && body->IsActiveAndEnabled() && !body->IsKinematic; }

}  // namespace

class Dynamics::World {
public:
    World() {
        m_World.getSolverInfo().m_restitutionVelocityThreshold = kSlowestBounce;
        // By default a small body forgets its contact points so soon that it rocks for ever.
        m_Dispatcher.setDispatcherFlags(m_Dispatcher.getDispatcherFlags() &
                                        ~btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
    }

    void Admit(RigidBody& body) { m_Bodies.try_emplace(body.InstanceId(), m_World, body); }
    void Dismiss(const RigidBody& body) { m_Bodies.erase(body.InstanceId()); }

    void Step(Physics& physics, float step, ContactEvents& events) {
        int slices = 1;
        m_ObstaclesInReach.clear();
        // A neighbour's motion counts too, so all are loaded first.
        for (auto& [id, body] : m_Bodies) body.Load(physics.Gravity, step);
        for (auto& [id, body] : m_Bodies) slices = std::max(slices, Surround(body, id, physics.Colliders(), step));
        std::erase_if(m_Obstacles, [this](const auto& entry) { return !m_ObstaclesInReach.contains(entry.first); });
        if (m_Bodies.empty()) return;

        for (int slice = 0; slice < slices; ++slice) {
            m_World.stepSimulation(step / static_cast<float>(slices), 0);
            for (int i = 0; i < m_Dispatcher.getNumManifolds(); ++i) {
                NoteContacts(*m_Dispatcher.getManifoldByIndexInternal(i), events);
            }
        }
        for (auto& [id, body] : m_Bodies) body.Store();
    }

private:
    /// Brings the colliders that a body may touch into the world; answers how many slices the step needs for them.
    int Surround(SimulatedBody& body, int body_id, ColliderIndex& colliders, float step) {
        const auto is_neighbour = [&body, body_id](const Collider& collider) {
            const RigidBody* owner = collider.AttachedBody();
            if (collider.IsTrigger() || (owner && owner->InstanceId() == body_id)) return false;
            // A free body's parts are all on the layer of the body's object.
            return body.Touches((IsFreeBody(owner) ? owner->Object() : collider.Object()).Layer());
        };
        std::vector<int> neighbours;
        bool any_moved = false;
        int slices = 1;
        for (Collider* collider : colliders.Collect(body.Reach(step), is_neighbour)) {
            const int id = neighbours.emplace_back(collider->InstanceId());
            const float half_width = HalfWidth(ColliderIndex::ShapeOf(*collider));
            if (const RigidBody* owner = collider->AttachedBody(); IsFreeBody(owner)) {
                const auto other = m_Bodies.find(owner->InstanceId());
                const float speed = other != m_Bodies.end() ? other->second.VelocityBeforeStep().Length() : 0;
                slices = std::max(slices, body.SlicesFor(step, speed, half_width));
                continue;
            }
            slices = std::max(slices, body.SlicesFor(step, 0, half_width));
            bool& has_moved = m_ObstaclesInReach[id];
            has_moved |= m_Obstacles.try_emplace(id, m_World).first->second.Follow(*collider);
            any_moved |= has_moved;
        }
        body.NoteNeighbours(std::move(neighbours), any_moved);
        return slices;
    }

    static void NoteContacts(const btPersistentManifold& manifold, ContactEvents& events) {
        const SimulatedObject& first = SimulatedObject::Of(*manifold.getBody0());
        const SimulatedObject& second = SimulatedObject::Of(*manifold.getBody1());
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold.getContactPoint(i);
            Collider* own = first.ColliderAt(point.m_index0);
            Collider* other = second.ColliderAt(point.m_index1);
            if (!own || !other || (point.getDistance() > kContactGap && point.getAppliedImpulse() == 0)) continue;
            // The point on a still surface, where there is one, does not sink with the impact.
            const bool first_is_still = manifold.getBody0()->isStaticObject();
            const btVector3& place = first_is_still ? point.m_positionWorldOnA : point.m_positionWorldOnB;
            events.NoteContact(*own, *other, {FromBullet(place), FromBullet(point.m_normalWorldOnB)},
                               second.VelocityBeforeStep() - first.VelocityBeforeStep());
        }
    }

    btDefaultCollisionConfiguration m_Configuration{SmallContactPools()};
    btCollisionDispatcher m_Dispatcher{&m_Configuration};
    btDbvtBroadphase m_Broadphase;
    btSequentialImpulseConstraintSolver m_Solver;
    btDiscreteDynamicsWorld m_World{&m_Dispatcher, &m_Broadphase, &m_Solver, &m_Configuration};

    // Each by the instance id of its component.
    std::map<int, SimulatedBody> m_Bodies;
    std::map<int, Obstacle> m_Obstacles;
    std::map<int, bool> m_ObstaclesInReach;  ///< In this step; true for one that has moved.
};

Dynamics::Dynamics() = default;
Dynamics::~Dynamics() = default;

void Dynamics::Add(RigidBody& body) { m_Bodies[body.InstanceId()] = &body; }

void Dynamics::Remove(const RigidBody& body) {
    m_Bodies.erase(body.InstanceId());
    if (m_World) m_World->Dismiss(body);
}

void Dynamics::Step(Physics& physics, float step, ContactEvents& events) {
    for (const auto& [id, body] : m_Bodies) {
        if (body->IsKinematic) {
            body->Halt();
            if (m_World) m_World->Dismiss(*body);
        } else {
            if (!m_World) m_World = std::make_unique<World>();
            m_World->Admit(*body);
        }
    }
    if (m_World) m_World->Step(physics, step, events);
}

}  // namespace platform
