#pragma once

#include <vector>

#include "platform/math/vector.h"

namespace platform {

class Collider;
class SceneObject;

struct ContactPoint {
    Vec3 Point;
    Vec3 Normal;  ///< Away from the other collider.
};

/// Two colliders in touch, as one of them sees it. At least one belongs to a body that is not kinematic.
/// The hooks reach the components on the collider's object and on that of its rigid body.
struct Collision {
    Collider& Own;
    Collider& Other;
    std::vector<ContactPoint> Contacts;  ///< Empty only when the contact ends.
    Vec3 RelativeVelocity;               ///< Of the other side, just before the step.

    /// The object of the other side's rigid body, or of its collider when it has none.
    SceneObject& OtherObject() const;
};

/// Something that a character controller ran into during a move.
struct ControllerHit {
    Collider& Other;
    Vec3 Point;
    Vec3 Normal;
    Vec3 MoveDirection;
    float MoveLength = 0;  ///< How far the controller got in that direction.
};

}  // namespace platform
