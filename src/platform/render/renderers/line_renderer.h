#pragma once

#include <vector>

#include "platform/render/renderers/renderer.h"

namespace platform {

/// An unlit ribbon through points, which always faces the camera.
class LineRenderer : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);

    std::vector<Vec3> Points;
    bool WorldSpace = true;
    float StartWidth = 0.1f;
    float EndWidth = 0.1f;
    Color StartColor = Color::White();
    Color EndColor = Color::White();

    Vec3 WorldPoint(std::size_t index) const;
    Bounds WorldBounds() const override;
};

}  // namespace platform
