#pragma once

#include "platform/physics/shape.h"

// Closed forms for single convex pieces. They stay exact on a box the size of a level, where iterative ones drift.

namespace platform {

/// Its front is the side from which the corners run clockwise.
struct Triangle {
    Vec3 A;
    Vec3 B;
    Vec3 C;

    Vec3 Normal() const;
};

/// Where an unlimited ray enters the piece.
std::optional<SurfacePoint> RayEntry(const CapsuleShape& capsule, const Ray& ray);
std::optional<SurfacePoint> RayEntry(const BoxShape& box, const Ray& ray);
std::optional<SurfacePoint> RayEntry(const Triangle& triangle, const Ray& ray);

/// The place on the piece nearest to `probe`; the distance is negative when they overlap.
SurfacePoint NearestTo(const CapsuleShape& capsule, const CapsuleShape& probe);
SurfacePoint NearestTo(const BoxShape& box, const CapsuleShape& probe);
SurfacePoint NearestTo(const Triangle& triangle, const CapsuleShape& probe);

/// The stretch of a ray's line that lies within some bounds; it may begin behind the origin.
struct RaySpan {
    float Enter = -kInfinity;
    float Leave = kInfinity;
    int EnterAxis = 0;
};

std::optional<RaySpan> ClipRay(const Bounds& bounds, Vec3 origin, Vec3 direction);

}  // namespace platform
