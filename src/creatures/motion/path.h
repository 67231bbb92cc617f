#pragma once

#include "framework/objects/settings_objects.h"

namespace platform {
class NavAgent;
}

namespace Vorn::Creatures::inline Objects {

/// Paths have no settings: the navigation agent finds its own.
class PathObject : public VornObject {
public:
    void NavMeshPath(const platform::NavAgent* /*agent*/) const {}
};

}  // namespace Vorn::Creatures::inline Objects
