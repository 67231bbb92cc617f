#pragma once

#include <array>
#include <optional>

#include "platform/scene/component.h"
#include "platform/ui/anchor.h"
#include "platform/ui/placement.h"

namespace platform {

/// The place of an object within its parent in a canvas, in canvas units. The x scale of its transform enlarges it
/// about its pivot.
class Rectangle final : public Component {
public:
    static void Describe(Type<Rectangle>& type);

    platform::Anchor Anchor;
    std::optional<Vec2> Pivot;  ///< Its own point that `Position` places; without one, the same as its anchor.
    Vec2 Position;              ///< From the anchor, y up.
    Vec2 Size;                  ///< Added to the stretch that the anchor spans.
    float Opacity = 1;          ///< Of all that is below it too.

    Vec2 PivotPoint() const { return Pivot.value_or(Anchor.Middle()); }
    /// Its size inside a parent of that size.
    Vec2 SizeWithin(Vec2 parent_size) const;
    /// The size that it has now.
    Vec2 Extent() const;
    /// Pixels.
    Rect ScreenArea() const { return PlacementOf(Object()).Area; }
    /// Its corners around its transform, clockwise from the lower left.
    std::array<Vec3, 4> WorldCorners() const;

protected:
    /// Below zero, `Size` is an inset from the stretch of the anchor, so only where the anchor stretches.
    std::optional<FieldProblem> CheckFields() const override;
};

}  // namespace platform
