#pragma once

#include <optional>

#include "framework/world_manager.h"

namespace Vorn::Creatures {

/// What lies straight ahead of a muzzle, on any layer and however far away.
inline std::optional<platform::RayHit> CastAimRay(const Transform& muzzle) {
    return platform::Raycast(muzzle.Position(), muzzle.Forward(), platform::kInfinity, platform::kAllLayers,
                             WorldManager::TriggerInteraction());
}

}  // namespace Vorn::Creatures
