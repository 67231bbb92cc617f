#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/ui/placement.h"

namespace platform {

class Texture;

/// A box with rounded corners, filled with a colour or a tinted picture. Lengths are pixels.
struct PanelShape {
    Rect Area{};
    Color Tint = Color::White();
    float Radius = 0;
    float Border = 0;
    Color BorderTint{};
    std::shared_ptr<Texture> Picture{};
    float Turn = 0;  ///< Degrees anticlockwise about its centre.
};

/// Plain text, made smaller where it would not fit its area. An area without width or height sets no limit.
struct TextShape {
    Rect Area{};
    std::string Text{};
    float Size = 0;  ///< Pixels.
    Color Tint = Color::White();
    Vec2 Alignment{0.5f, 0.5f};
    bool Wrap = false;
    bool Bold = false;
    bool Italic = false;
    bool Shadow = false;
};

struct PaintedShape {
    std::variant<PanelShape, TextShape> Shape;
    Rect Clip;
    float Depth;
};

/// Takes down the shapes of one element, with the tint, clipping and depth of its place.
class Painter {
public:
    Painter(std::vector<PaintedShape>& shapes, const CanvasPlace& place) : m_Shapes(shapes), m_Place(place) {}

    const Rect& Area() const { return m_Place.Area; }
    float Pixels(float canvas_units) const { return canvas_units * m_Place.Scale; }

    void Draw(PanelShape panel);
    void Draw(TextShape text);
    /// Cuts off what is drawn from now on.
    void ClipTo(const Rect& area) { m_Place.Clip = Overlap(m_Place.Clip, area); }

private:
    void Add(std::variant<PanelShape, TextShape> shape);

    std::vector<PaintedShape>& m_Shapes;
    CanvasPlace m_Place;
};

/// All that the canvases show now, from back to front.
std::vector<PaintedShape> PaintCanvases();

}  // namespace platform
