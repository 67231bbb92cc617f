#pragma once

#include "framework/objects/settings_objects.h"

namespace Vorn::World::inline Objects {

/// The designer's note on a move.
class MoveInfoObject : public VornOwnerObject {
public:
    MoveInfoObject() = default;
    explicit MoveInfoObject(VornWorldBehaviour* component) : VornOwnerObject(component) {}
    explicit MoveInfoObject(const MoveInfoObject* source) { Copy(source); }
};

}  // namespace Vorn::World::inline Objects
