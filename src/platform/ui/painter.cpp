/*
 * Collects what the elements draw into one flat list of shapes. Each element gets its own painter
 * with a copy of its place, so a clip that one element narrows does not reach the next.
 */
#include "platform/ui/painter.h"

#include "platform/ui/element.h"

namespace platform {

void Painter::Draw(PanelShape panel) {
    panel.Tint = panel.Tint * m_Place.Tint;
    panel.BorderTint = panel.BorderTint * m_Place.Tint;
    if (panel.Area.Width > 0 && panel.Area.Height > 0) Add(std::move(panel));
}

void Painter::Draw(TextShape text) {
    text.Tint = text.Tint * m_Place.Tint;
    if (!text.Text.empty()) Add(std::move(text));
}

void Painter::Add(std::variant<PanelShape, TextShape> shape) {
    // A place faded to zero adds no shapes, whatever their own tints.
    if (m_Place.Tint.a > 0) m_Shapes.push_back({std::move(shape), m_Place.Clip, m_Place.Depth});
}

std::vector<PaintedShape> PaintCanvases() {
    std::vector<PaintedShape> shapes;
    for (const auto& [element, place] : ShownElements()) {
        Painter painter(shapes, place);
        element->Paint(painter);
    }
    return shapes;
}

}  // namespace platform
