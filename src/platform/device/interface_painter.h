#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/device/gl.h"
#include "platform/device/typesetter.h"
#include "platform/render/overlay.h"
#include "platform/ui/painter.h"

namespace platform {

class TextureCache;

/// Draws the canvases and the overlay into the bound framebuffer.
class InterfacePainter {
public:
    explicit InterfacePainter(TextureCache& pictures);

    /// Before a camera draws: the canvases that belong under its picture and have not been drawn in this frame.
    void DrawBelow(float camera_depth);
    /// After the last camera: the remaining canvases, then the overlay.
    void Draw();

private:
    /// Degrees anticlockwise about a pixel.
    struct Turn {
        float Angle = 0;
        Vec2 Pivot;
    };

    struct SetText {
        GlTexture Picture;
        Vec2 Size;
        bool IsInUse = true;
    };

    /// All that changes the picture of a text: the text, its size, limits and alignment, and wrap, bold and italic.
    using TextKey = std::tuple<std::string, int, int, int, float, bool, bool, bool>;

    void Prepare() const;
    void DrawShape(const PaintedShape& painted);
    void DrawOverlayItem(const Overlay::Item& item);
    void DrawPanel(const PanelShape& panel, const Turn& turn);
    void DrawText(const TextShape& text, const Turn& turn);
    void DrawQuad(const PanelShape& panel, GLuint picture, const Turn& turn) const;
    const SetText& PictureOf(const TextShape& text);

    TextureCache& m_Pictures;
    Typesetter m_Typesetter;
    GlProgram m_Program;
    GlVertexArray m_NoVertices;
    std::map<TextKey, SetText> m_Texts;                 ///< Kept for as long as they are drawn in every frame.
    std::optional<std::vector<PaintedShape>> m_Shapes;  ///< This frame's, once drawing has begun.
    std::size_t m_ShapesDrawn = 0;
};

}  // namespace platform
