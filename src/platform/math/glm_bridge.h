#pragma once

// For the source files of this folder only.

#include <glm/gtc/quaternion.hpp>

#include "platform/math/quat.h"

namespace platform {

inline glm::vec3 ToGlm(Vec3 v) { return {v.x, v.y, v.z}; }
inline glm::quat ToGlm(Quat q) { return {q.w, q.x, q.y, q.z}; }

template <class T>
Quat FromGlm(const glm::qua<T>& q) {
    return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z), static_cast<float>(q.w)};
}

}  // namespace platform
