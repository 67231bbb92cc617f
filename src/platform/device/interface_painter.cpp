/*
 * Draws the canvases' shapes and the overlay's items as textured quads over what is already in the
 * framebuffer. DrawBelow takes due shapes off one list painted per frame; Draw finishes that list,
 * adds the overlay and resets the state for the next frame. Panels and texts alike end in
 * DrawQuad, which feeds a single shader program. Texts first pass through a cache of typeset
 * pictures, which drops those not asked for since the previous Draw. Positions are in pixels with
 * y upwards.
 */
#include "platform/device/interface_painter.h"

#include <algorithm>

#include "platform/device/texture_cache.h"
#include "platform/render/screen.h"

namespace platform {
namespace {

constexpr float kTextShadowOpacity = 0.8f;
// Text of size 48 casts its shadow 48 / 16 = 3 pixels away.
constexpr float kTextSizePerShadowPixel = 16;

// No vertex data is needed: ids 0 to 3 give the corners (-1,-1), (1,-1), (-1,1) and (1,1), scaled
// by the half size. The unturned position goes on as local, so the fragment shader works on an
// upright box.
constexpr std::string_view kPanelVertexShader = R"(
uniform vec2 screen, center, pivot, turn;  // turn: cosine and sine
uniform vec2 half_size;
out vec2 local;

void main() {
    local = (vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0) * half_size;
    vec2 pixel = pivot + mat2(turn.x, turn.y, -turn.y, turn.x) * (center + local - pivot);
    gl_Position = vec4(pixel / screen * 2.0 - 1.0, 0.0, 1.0);
})";

// Works from the signed distance to a rounded box, negative inside. Coverage falls from 1 to 0
// across one pixel at the edge, which smooths it. The factor min(border, 1) makes a border of 0
// vanish, and the -0.5 flips y because picture rows start at the top.
constexpr std::string_view kPanelFragmentShader = R"(
uniform sampler2D picture;
uniform vec2 half_size;
uniform vec4 tint, border_tint;
uniform float radius, border;
in vec2 local;
out vec4 color;

vec4 Premultiplied(vec4 straight) { return vec4(straight.rgb, 1.0) * clamp(straight.a, 0.0, 1.0); }

void main() {
    vec2 corner = abs(local) - half_size + radius;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
    vec4 face = texture(picture, 0.5 + local / half_size * vec2(0.5, -0.5)) * Premultiplied(tint);
    vec4 rim = Premultiplied(border_tint) * min(border, 1.0) * clamp(outside + border + 0.5, 0.0, 1.0);
    color = (rim + face * (1.0 - rim.a)) * clamp(0.5 - outside, 0.0, 1.0);
})";

Vec2 NearestPixel(Vec2 point) { return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)}; }

/// Edges between pixels stay sharp.
Rect OnWholePixels(const Rect& area) { return Rect::FromMinMax(NearestPixel(area.Min()), NearestPixel(area.Max())); }

/// The anchors run along three rows of three, from the upper left.
Vec2 AlignmentOf(TextPlace anchor) {
    // Index 5, the right end of the middle row, gives x = 0.5 * 2 = 1 and y = 1 - 0.5 * 1 = 0.5.
    const int index = static_cast<int>(anchor);
    return {0.5f * (index % 3), 1 - 0.5f * (index / 3)};
}

}  // namespace

InterfacePainter::InterfacePainter(TextureCache& pictures)
    : m_Pictures(pictures), m_Program(kPanelVertexShader, kPanelFragmentShader) {}

void InterfacePainter::DrawBelow(float camera_depth) {
    if (!m_Shapes) m_Shapes = PaintCanvases();
    const auto is_due = [&] {
        // The walk stops at the first shape that is not below the camera, so it relies on the list
        // being in rising order of depth.
        return m_ShapesDrawn < m_Shapes->size() && (*m_Shapes)[m_ShapesDrawn].Depth < camera_depth;
    };
    if (!is_due()) return;
    Prepare();
    glEnable(GL_SCISSOR_TEST);
    while (is_due()) DrawShape((*m_Shapes)[m_ShapesDrawn++]);
    glDisable(GL_SCISSOR_TEST);
}

void InterfacePainter::Draw() {
    DrawBelow(kInfinity);
    Prepare();
    for (const Overlay::Item& item : Engine::State<Overlay>().Items()) DrawOverlayItem(item);

    m_Shapes.reset();
    m_ShapesDrawn = 0;
    // This has to precede the clearing of the flags, or it would drop the texts just drawn.
    std::erase_if(m_Texts, [](const auto& entry) { return !entry.second.IsInUse; });
    for (auto& [key, text] : m_Texts) text.IsInUse = false;
}

void InterfacePainter::Prepare() const {
    glViewport(0, 0, ScreenWidth(), ScreenHeight());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colours are premultiplied in the shader, so the source is added without another
    // multiplication by its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(m_NoVertices.Id());
    m_Program.Use();
    m_Program.Set("screen", ScreenSize());
}

void InterfacePainter::DrawShape(const PaintedShape& painted) {
    const Rect clip = OnWholePixels(painted.Clip);
    glScissor(RoundToInt(clip.X), RoundToInt(clip.Y), RoundToInt(clip.Width), RoundToInt(clip.Height));
    if (const auto* panel = std::get_if<PanelShape>(&painted.Shape)) {
        DrawPanel(*panel, {panel->Turn, panel->Area.Center()});
    } else {
        DrawText(std::get<TextShape>(painted.Shape), {});
    }
}

void InterfacePainter::DrawOverlayItem(const Overlay::Item& item) {
    const float height = ScreenSize().y;
    // The overlay measures y downwards. On a screen 600 high, an area from y = 10 to 30 gets its
    // lower edge at 600 - 30 = 570.
    const Rect area{item.Area.X, height - item.Area.Max().y, item.Area.Width, item.Area.Height};
    // Flipping y also reverses the sense of a turn, hence the minus.
    const Turn turn{-item.Angle, {item.Pivot.x, height - item.Pivot.y}};
    if (item.What != Overlay::Item::Kind::Label) {
        return DrawPanel({.Area = area, .Tint = item.Tint, .Picture = item.Picture}, turn);
    }
    const TextStyle& style = item.Style;
    DrawText({.Area = area,
              .Text = item.Text,
              .Size = static_cast<float>(style.FontSize),
              .Tint = style.Tint,
              .Alignment = AlignmentOf(style.Anchor),
              .Wrap = true,
              .Bold = style.Style == FontStyle::Bold || style.Style == FontStyle::BoldItalic,
              .Italic = style.Style == FontStyle::Italic || style.Style == FontStyle::BoldItalic},
             turn);
}

void InterfacePainter::DrawPanel(const PanelShape& panel, const Turn& turn) {
    DrawQuad(panel, m_Pictures.ForSprite(panel.Picture, panel.Area.Size()), turn);
}

void InterfacePainter::DrawText(const TextShape& text, const Turn& turn) {
    const SetText& set = PictureOf(text);
    // A corner on a whole pixel keeps the typeset picture from being blurred by filtering.
    const Vec2 corner = NearestPixel(AlignedIn(text.Area, set.Size, text.Alignment).Min());
    const auto draw_at = [&](Vec2 min, Color tint) {
        DrawQuad({Rect::FromMinMax(min, min + set.Size), tint}, set.Picture.Id(), turn);
    };
    if (text.Shadow) {
        // The shadow falls to the lower right, by one pixel at least even for small text.
        const float offset = std::max(Round(text.Size / kTextSizePerShadowPixel), 1.0f);
        draw_at(corner + Vec2(offset, -offset), Color::Black().WithAlpha(text.Tint.a * kTextShadowOpacity));
    }
    draw_at(corner, text.Tint);
}

void InterfacePainter::DrawQuad(const PanelShape& panel, GLuint picture, const Turn& turn) const {
    const Rect area = OnWholePixels(panel.Area);
    // An empty quad shows nothing, and the shader would divide by its half size of zero.
    if (area.Width <= 0 || area.Height <= 0) return;
    m_Program.Set("center", area.Center());
    m_Program.Set("half_size", area.Size() / 2);
    m_Program.Set("pivot", turn.Pivot);
    m_Program.Set("turn", Vec2(std::cos(turn.Angle * kDegToRad), std::sin(turn.Angle * kDegToRad)));
    m_Program.Set("tint", panel.Tint);
    m_Program.Set("border_tint", panel.BorderTint);
    // A radius beyond half the shorter side would break the distance formula; a 40 by 20 panel
    // gets 10 at most.
    m_Program.Set("radius", std::min({panel.Radius, area.Width / 2, area.Height / 2}));
    m_Program.Set("border", panel.Border);
    glBindTexture(GL_TEXTURE_2D, picture);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

const InterfacePainter::SetText& InterfacePainter::PictureOf(const TextShape& text) {
    // The tint is not in the key because the picture is white and coloured when drawn, so a text
    // that fades keeps its entry.
    const auto [entry, is_new] =
        m_Texts.try_emplace({text.Text, RoundToInt(text.Size), RoundToInt(text.Area.Width),
                             RoundToInt(text.Area.Height), text.Alignment.x, text.Wrap, text.Bold, text.Italic});
    SetText& set = entry->second;
    set.IsInUse = true;
    if (!is_new) return set;
    const TextPicture picture = m_Typesetter.Set(text);
    FillTexture(set.Picture, picture.Width, picture.Height, picture.Pixels.data());
    set.Size = {static_cast<float>(picture.Width), static_cast<float>(picture.Height)};
    return set;
}

}  // namespace platform
