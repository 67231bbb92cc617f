#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/math/geometry.h"

namespace platform {

class Element;
class SceneObject;

/// Where and how an object of a canvas is shown. Rectangles are pixels from the screen's lower left corner.
struct CanvasPlace {
    Rect Area;
    Rect Clip;
    float Scale = 1;  ///< Pixels to a canvas unit.
    Color Tint = Color::White();
    float Depth = 0;
    bool IsOnCanvas = false;
    bool IsHidden = false;
};

struct PlacedElement {
    Element* Item;
    CanvasPlace Place;
};

/// Always up to date, for inactive objects too.
CanvasPlace PlacementOf(const SceneObject& object);
/// The enabled elements of all canvases that are shown, from back to front.
std::vector<PlacedElement> ShownElements();

/// The part of `area` between two corners that are given as fractions of it.
Rect PartOf(const Rect& area, Vec2 from, Vec2 to);
/// A rectangle of that size whose `alignment` point lies on the same point of `area`.
Rect AlignedIn(const Rect& area, Vec2 size, Vec2 alignment);
Rect Inset(const Rect& area, Vec2 margin);
Rect Overlap(const Rect& a, const Rect& b);

}  // namespace platform
