#pragma once

#include "platform/math/vector.h"

namespace platform {

class DataReader;
class Json;

/// A point or a stretch of a rectangle, in fractions from its lower left corner. Scene data gives a name such as
/// "TopLeft" or "Fill", `[x, y]`, or `[left, bottom, right, top]`.
struct Anchor {
    Vec2 Min{0.5f, 0.5f};
    Vec2 Max{0.5f, 0.5f};

    static constexpr Anchor At(Vec2 point) { return {point, point}; }
    constexpr Vec2 Middle() const { return (Min + Max) / 2; }
};

void ReadValue(Anchor& field, const Json& data, DataReader& reader);

}  // namespace platform
