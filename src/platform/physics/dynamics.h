#pragma once

#include <map>
#include <memory>

namespace platform {

class ContactEvents;
class Physics;
class RigidBody;

/// Runs the rigid bodies. Bullet's world holds only the free bodies and the colliders within their reach, so a
/// scene pays for what is flying or lying about and not for its crowds.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    void Add(RigidBody& body);
    void Remove(const RigidBody& body);

    void Step(Physics& physics, float step, ContactEvents& events);

private:
    class World;

    std::map<int, RigidBody*> m_Bodies;  ///< By instance id.
    std::unique_ptr<World> m_World;      ///< Made for the first free body.
};

}  // namespace platform
