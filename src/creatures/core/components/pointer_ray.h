#pragma once

#include <optional>

#include "platform/input/input.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"

namespace Vorn::Creatures {

/// What the pointer is on, as the main camera sees it; nothing without one.
inline std::optional<platform::RayHit> CastPointerRay() {
    const platform::Camera* camera = platform::Camera::Main();
    if (!camera) return std::nullopt;
    return platform::Raycast(camera->RayThrough(platform::PointerPosition()));
}

}  // namespace Vorn::Creatures
