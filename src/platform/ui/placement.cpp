/*
 * Finds where objects sit on the screen by passing a place down the object tree. Each step starts
 * from the parent's place, takes the object's layout cell or fits its rectangle by anchor, and
 * then lets the object's enabled elements change the result. ShownElements walks down from the
 * outer canvases, while PlacementOf climbs to the root and returns through the same PlaceWithin,
 * so both follow the same rules. Nothing is cached, so each PlacementOf call repeats the whole
 * path.
 */
#include "platform/ui/placement.h"

#include <algorithm>

#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/rectangle.h"

namespace platform {
namespace {

using LayoutCells = std::vector<Layout::Cell>;

Vec2 PerAxis(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

CanvasPlace WholeScreen() {
    const Vec2 size = ScreenSize();
    const Rect screen = Rect::FromMinMax({}, size);
    // The smaller ratio keeps the whole reference size on the screen: at twice its width but the
    // same height, the scale stays 1.
    return {screen, screen, std::min(size.x / Canvas::kReferenceSize.x, size.y / Canvas::kReferenceSize.y)};
}

LayoutCells CellsOf(const SceneObject& object, const CanvasPlace& place) {
    const Layout* layout = object.GetComponent<Layout>();
    // A scale of zero has to stop here, as the next line divides by it.
    if (!layout || !layout->IsEnabled() || place.Scale <= 0) return {};
    return layout->Arrange(place.Area.Size() / place.Scale);
}

Rect AreaWithin(const CanvasPlace& parent, const LayoutCells& cells, const Rectangle& rectangle) {
    const auto cell = std::ranges::find(cells, &rectangle.Object(), &Layout::Cell::Child);
    if (cell != cells.end()) {
        const Vec2 origin = parent.Area.Min();
        // Cells are in canvas units: one at 10, 20 in a parent at 100, 100 with a scale of 2
        // starts at pixel 120, 140.
        return Rect::FromMinMax(origin + cell->Area.Min() * parent.Scale, origin + cell->Area.Max() * parent.Scale);
    }
    if (parent.Scale <= 0) return parent.Area;
    const Rect span = PartOf(parent.Area, rectangle.Anchor.Min, rectangle.Anchor.Max);
    Rect area =
        AlignedIn(span, rectangle.SizeWithin(parent.Area.Size() / parent.Scale) * parent.Scale, rectangle.PivotPoint());
    area.X += rectangle.Position.x * parent.Scale;
    area.Y += rectangle.Position.y * parent.Scale;
    return area;
}

CanvasPlace PlaceWithin(const CanvasPlace& parent, const LayoutCells& cells, const SceneObject& object) {
    CanvasPlace place = parent;
    if (const Rectangle* rectangle = object.GetComponent<Rectangle>()) {
        const Rect area = AreaWithin(parent, cells, *rectangle);
        // The parent's place decides, so an object whose parent is not on a canvas is not zoomed
        // by its x scale.
        const float zoom = parent.IsOnCanvas ? object.GetTransform().LocalScale().x : 1;
        // Grows about the pivot: an area 100 wide with a zoom of 2 and a centred pivot gains 50 on
        // both sides.
        place.Area = AlignedIn(area, area.Size() * zoom, rectangle->PivotPoint());
        place.Scale *= zoom;
        place.Tint.a *= rectangle->Opacity;
    }
    // Runs after the rectangle, so elements see their object's own area, and what they change
    // passes on to the children.
    object.ForEachComponent([&](Component& component) {
        const Element* element = component.As<Element>();
        if (element && element->IsEnabled()) element->Affect(place);
    });
    return place;
}

void CollectShown(std::vector<PlacedElement>& shown, const SceneObject& object, const CanvasPlace& place) {
    if (place.IsHidden || place.Scale <= 0) return;
    // An object's elements are listed before those of its children, so at equal depth the children
    // are painted over them.
    object.ForEachComponent([&](Component& component) {
        Element* element = component.As<Element>();
        if (element && element->IsEnabled()) shown.push_back({element, place});
    });
    const LayoutCells cells = CellsOf(object, place);
    for (const SceneObject* child : object.Children()) {
        if (child->IsActive()) CollectShown(shown, *child, PlaceWithin(place, cells, *child));
    }
}

}  // namespace

CanvasPlace PlacementOf(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    if (!parent) return PlaceWithin(WholeScreen(), {}, object);
    const CanvasPlace around = PlacementOf(*parent);
    return PlaceWithin(around, CellsOf(*parent, around), object);
}

std::vector<PlacedElement> ShownElements() {
    std::vector<PlacedElement> shown;
    for (const Canvas* canvas : FindComponents<Canvas>()) {
        const SceneObject& object = canvas->Object();
        // The walk from the outer canvas already reaches an inner one; starting there too would
        // list its elements twice.
        const bool is_inner = object.Parent() && PlacementOf(*object.Parent()).IsOnCanvas;
        if (canvas->IsEnabled() && !is_inner) CollectShown(shown, object, PlacementOf(object));
    }
    // The sort must be stable, or elements of equal depth would lose their tree order.
    std::ranges::stable_sort(shown, {}, [](const PlacedElement& each) { return each.Place.Depth; });
    return shown;
}

Rect PartOf(const Rect& area, Vec2 from, Vec2 to) {
    return Rect::FromMinMax(area.Min() + PerAxis(area.Size(), from), area.Min() + PerAxis(area.Size(), to));
}

Rect AlignedIn(const Rect& area, Vec2 size, Vec2 alignment) {
    // The spare room is split by the alignment: 40 in 100 at 0.5 starts 30 in. A larger size makes
    // the room negative and sticks out.
    const Vec2 corner = area.Min() + PerAxis(area.Size() - size, alignment);
    return {corner.x, corner.y, size.x, size.y};
}

Rect Inset(const Rect& area, Vec2 margin) { return Rect::FromMinMax(area.Min() + margin, area.Max() - margin); }

Rect Overlap(const Rect& a, const Rect& b) {
    const Vec2 min(std::max(a.X, b.X), std::max(a.Y, b.Y));
    const Vec2 max(std::min(a.Max().x, b.Max().x), std::min(a.Max().y, b.Max().y));
    // Areas that do not meet give a size of zero, not a negative one.
    return {min.x, min.y, std::max(max.x - min.x, 0.0f), std::max(max.y - min.y, 0.0f)};
}

}  // namespace platform
