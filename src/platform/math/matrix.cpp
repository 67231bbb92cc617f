/*
 * Builds and applies 4x4 transforms by handing the work to glm. Each operation copies the elements
 * into a glm matrix, computes there and copies the result back.
 */
#include "platform/math/matrix.h"

#include <bit>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/math/glm_bridge.h"

namespace platform {
namespace {

// The cast needs equal sizes, which the compiler checks, and the same column order, which it does
// not.
glm::mat4 ToGlmMatrix(const Mat4& matrix) { return std::bit_cast<glm::mat4>(matrix); }
Mat4 FromGlmMatrix(const glm::mat4& matrix) { return std::bit_cast<Mat4>(matrix); }

}  // namespace

Mat4 Mat4::FromPose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat4 placed = glm::translate(glm::mat4(1), ToGlm(position)) * glm::mat4_cast(ToGlm(rotation));
    // glm::scale multiplies on the right, so the scale acts on a point before the rotation and the
    // translation.
    return FromGlmMatrix(glm::scale(placed, ToGlm(scale)));
}

Mat4 Mat4::Perspective(float field_of_view, float aspect, float near_plane, float far_plane) {
    return FromGlmMatrix(glm::perspectiveLH_NO(field_of_view * kDegToRad, aspect, near_plane, far_plane));
}

Mat4 Mat4::Inverse() const {
    const glm::mat4 matrix = ToGlmMatrix(*this);
    // Besides zero, this turns away NaN, infinite and subnormal determinants, whose reciprocal
    // could overflow.
    return std::isnormal(glm::determinant(matrix)) ? FromGlmMatrix(glm::inverse(matrix)) : Mat4();
}

Vec3 Mat4::MultiplyPoint(Vec3 point) const {
    // A w of 1 lets the translation act on points; `MultiplyVector` passes 0 to leave it out.
    const Vec4 result = *this * Vec4(point.x, point.y, point.z, 1);
    // Where w is 0 there is no finite point, so the result is zero instead of a division by zero.
    return result.w == 0 ? Vec3::Zero() : Vec3(result.x, result.y, result.z) / result.w;
}

Vec3 Mat4::MultiplyVector(Vec3 vector) const {
    const Vec4 result = *this * Vec4(vector.x, vector.y, vector.z, 0);
    return {result.x, result.y, result.z};
}

Mat4 Mat4::operator*(const Mat4& other) const { return FromGlmMatrix(ToGlmMatrix(*this) * ToGlmMatrix(other)); }

Vec4 Mat4::operator*(Vec4 v) const {
    const glm::vec4 result = ToGlmMatrix(*this) * glm::vec4(v.x, v.y, v.z, v.w);
    return {result.x, result.y, result.z, result.w};
}

}  // namespace platform
