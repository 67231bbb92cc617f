#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace platform {

enum class LightType { Point, Spot, Directional };

/// Shines while it is enabled; spot and directional lights along the object's forward axis.
class Light : public Component {
public:
    static void Describe(Type<Light>& type);

    LightType Kind = LightType::Point;
    Color Tint = Color::White();
    float Intensity = 1;
    float Range = 10;
    float SpotAngle = 45;  ///< Degrees across the whole cone.
};

}  // namespace platform
