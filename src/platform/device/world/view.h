#pragma once

#include <algorithm>
#include <vector>

#include "platform/render/camera.h"

namespace platform {

class Atmosphere;
class Light;

/// Some of a view's lamps: one bit for each.
using LampSet = unsigned;

/// What one camera sees in this frame, shake included, and the light that falls on it.
struct View {
    static constexpr std::size_t kMostLamps = 8;

    /// `atmosphere` must outlive the view.
    View(const Camera& camera, const Atmosphere& atmosphere);

    /// How many pixels a world unit covers at that distance.
    float PixelsPerUnit(float distance) const { return FocalLength / std::max(distance, 0.01f); }
    LampSet LampsReaching(const Bounds& bounds) const;
    LampSet AllLamps() const { return (1u << Lamps.size()) - 1; }

    const Atmosphere& Air;
    LayerMask Layers;
    Vec3 Position;
    Quat Rotation;
    Mat4 WorldToClip;
    Frustum Space;
    Vec2 Pixels;
    float FocalLength;  ///< Pixels.

    Vec3 ToSun = Vec3::Up();
    Color SunLight = Color::Black();
    std::vector<const Light*> Lamps;  ///< The point and spot lights that matter most.
};

}  // namespace platform
