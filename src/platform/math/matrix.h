#pragma once

#include <array>

#include "platform/math/quat.h"

namespace platform {

/// A 4x4 transform of column vectors; the identity by default.
struct Mat4 {
    std::array<float, 16> Elements = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  ///< Column by column.

    static constexpr Mat4 Identity() { return {}; }

    /// Scales, then rotates, then translates.
    static Mat4 FromPose(Vec3 position, Quat rotation, Vec3 scale);

    /// Projections that look along +z and map depth to -1..1. The field of view is vertical, in degrees.
    static Mat4 Perspective(float field_of_view, float aspect, float near_plane, float far_plane);

    constexpr float At(int row, int column) const { return Elements[column * 4 + row]; }

    /// The identity when there is no inverse.
    Mat4 Inverse() const;

    /// Divides by w, so it serves projections too.
    Vec3 MultiplyPoint(Vec3 point) const;
    Vec3 MultiplyVector(Vec3 vector) const;

    Mat4 operator*(const Mat4& other) const;
    Vec4 operator*(Vec4 v) const;
    bool operator==(const Mat4&) const = default;
};

}  // namespace platform
