/*
 * Provides boxes, rectangles and rays as plain values. `Bounds` stores a center and half sizes and
 * derives its corners on demand; its tests and its growth treat a point as a box of no size.
 * `Rect` stores a corner and a size instead, and the two differ at their edges.
 */
#pragma once

#include "platform/math/vector.h"

namespace platform {

/// A box along the axes.
struct Bounds {
    Vec3 Center;
    Vec3 Extents;  ///< Half the size.

    static constexpr Bounds FromSize(Vec3 center, Vec3 size) { return {center, size / 2}; }
    // Expects min <= max on each axis; swapped corners give negative extents, which break the
    // tests below.
    static constexpr Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) / 2, (max - min) / 2}; }

    constexpr Vec3 Min() const { return Center - Extents; }
    constexpr Vec3 Max() const { return Center + Extents; }
    constexpr Vec3 Size() const { return Extents * 2; }

    /// A point inside is its own closest point.
    constexpr Vec3 ClosestPoint(Vec3 point) const { return platform::Min(platform::Max(point, Min()), Max()); }
    // As touching counts, points on any face are contained, unlike in `Rect`.
    constexpr bool Contains(Vec3 point) const { return Intersects({point, Vec3::Zero()}); }

    /// Touching counts.
    constexpr bool Intersects(const Bounds& other) const {
        // On each axis one of the two differences is positive when the boxes are apart: 0..1 and
        // 3..4 give max(-4, 2) = 2.
        const Vec3 gap = platform::Max(Min() - other.Max(), other.Min() - Max());
        return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
    }

    // The present box stays covered, so a box meant to fit a set of points must start from one of
    // them.
    constexpr void Encapsulate(const Bounds& other) {
        *this = FromMinMax(platform::Min(Min(), other.Min()), platform::Max(Max(), other.Max()));
    }
    constexpr void Encapsulate(Vec3 point) { Encapsulate({point, Vec3::Zero()}); }

    bool operator==(const Bounds&) const = default;
};

/// A rectangle from its lowest corner; it holds its lower edges and not its upper ones.
struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    static constexpr Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vec2 Min() const { return {X, Y}; }
    constexpr Vec2 Max() const { return {X + Width, Y + Height}; }
    constexpr Vec2 Size() const { return {Width, Height}; }
    constexpr Vec2 Center() const { return Min() + Size() / 2; }
    // Excluding the upper edges lets neighbors share a border without both claiming it: x = 10 is
    // in 10..20 but not in 0..10. A width or height of zero or less contains nothing.
    constexpr bool Contains(Vec2 point) const {
        return point.x >= X && point.x < X + Width && point.y >= Y && point.y < Y + Height;
    }

    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 Origin;
    Vec3 Direction;  ///< Of unit length, or zero.

    Ray() = default;
    Ray(Vec3 origin, Vec3 direction) : Origin(origin), Direction(direction.Normalized()) {}

    // `distance` is a true length only while `Direction` has unit length; assigning the field
    // directly skips the constructor's normalizing.
    constexpr Vec3 PointAt(float distance) const { return Origin + Direction * distance; }
};

}  // namespace platform
