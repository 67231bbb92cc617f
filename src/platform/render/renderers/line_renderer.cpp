/*
 * Describes a line's data fields, and derives its points and bounds in the world.
 */
#include "platform/render/renderers/line_renderer.h"

#include <algorithm>

#include "platform/scene/describe.h"

namespace platform {

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Extends<Renderer>();
    type.Fields(FIELD(Points), FIELD(WorldSpace), FIELD(StartWidth), FIELD(EndWidth), FIELD(StartColor),
                FIELD(EndColor));
}

Vec3 LineRenderer::WorldPoint(std::size_t index) const {
    return WorldSpace ? Points[index] : GetTransform().TransformPoint(Points[index]);
}

Bounds LineRenderer::WorldBounds() const {
    // Without points there is no first one to start from, so the box is empty at the object's
    // position.
    if (Points.empty()) return {GetTransform().Position(), {}};
    Bounds bounds{WorldPoint(0), {}};
    for (std::size_t i = 1; i < Points.size(); ++i) bounds.Encapsulate(WorldPoint(i));
    // Half the greater width on all sides, as the ribbon may turn any way: widths of 0.1 and 0.3
    // add 0.15.
    bounds.Extents += Vec3::One() * std::max(StartWidth, EndWidth) / 2;
    return bounds;
}

}  // namespace platform
