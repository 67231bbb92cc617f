/*
 * Resolves a rectangle's size from its anchor, its Size and a layout on the same object. Placement
 * and layout code call SizeWithin while they work out places, so it must rely on the given parent
 * size; asking for its own placement would recurse without end.
 */
#include "platform/ui/rectangle.h"

#include "platform/scene/describe.h"
#include "platform/ui/layout.h"

namespace platform {

void Rectangle::Describe(Type<Rectangle>& type) {
    type.Fields(FIELD(Anchor), FIELD(Pivot), FIELD(Position), FIELD(Size), FIELD(Opacity));
}

std::optional<Component::FieldProblem> Rectangle::CheckFields() const {
    // A size below zero takes from the stretch, and where the anchor is one point there is none.
    const auto is_refused = [](float size, float min, float max) { return size < 0 && min == max; };
    const bool is_fine =
        !is_refused(Size.x, Anchor.Min.x, Anchor.Max.x) && !is_refused(Size.y, Anchor.Min.y, Anchor.Max.y);
    if (is_fine) return std::nullopt;
    return FieldProblem{"Size", "a size cannot be below zero where the anchor does not stretch"};
}

Vec2 Rectangle::SizeWithin(Vec2 parent_size) const {
    // In a parent 200 wide, an anchor from 0 to 1 with a Size of -20 gives 180.
    const Vec2 size = PartOf(Rect::FromMinMax({}, parent_size), Anchor.Min, Anchor.Max).Size() + Size;
    const Layout* layout = Object().GetComponent<Layout>();
    return layout && layout->IsEnabled() ? layout->Fitted(size) : size;
}

Vec2 Rectangle::Extent() const {
    const CanvasPlace place = PlacementOf(Object());
    return place.Scale > 0 ? place.Area.Size() / place.Scale : Size;
}

std::array<Vec3, 4> Rectangle::WorldCorners() const {
    // Aligning in an empty area puts the pivot at the transform's origin: a width of 100 with a
    // pivot of 0.5 runs from -50 to 50.
    const Rect local = AlignedIn({}, Extent(), PivotPoint());
    const auto corner = [&](float x, float y) { return GetTransform().TransformPoint({x, y, 0}); };
    const Vec2 max = local.Max();
    return {corner(local.X, local.Y), corner(local.X, max.y), corner(max.x, max.y), corner(max.x, local.Y)};
}

}  // namespace platform
