#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/render/text_style.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"

namespace platform {

/// What components drew over this frame's picture in `OnOverlay`; reached as `Engine::State<Overlay>()`.
/// Rectangles are pixels from the top left.
class Overlay : public System {
public:
    struct Item {
        enum class Kind { Picture, Label, Panel };

        Kind What = Kind::Picture;
        Rect Area;
        Color Tint;
        std::shared_ptr<Texture> Picture;
        std::string Text;
        TextStyle Style;
        float Angle = 0;  ///< Degrees clockwise about `Pivot`.
        Vec2 Pivot;
    };

    /// Draws nothing without a texture.
    void DrawTexture(const Rect& area, std::shared_ptr<Texture> texture, Color tint = Color::White());
    void DrawLabel(const Rect& area, std::string text, const TextStyle& style = {});
    /// A rectangle of one colour.
    void DrawPanel(const Rect& area, Color color);

    /// Turns whatever is drawn from now on, until `ResetRotation` or the next frame.
    void SetRotation(float degrees, Vec2 pivot);
    void ResetRotation() { SetRotation(0, {}); }

    const std::vector<Item>& Items() const { return m_Items; }

    void BeginFrame() override;

private:
    Item& Add(Item::Kind kind, const Rect& area, Color tint);

    std::vector<Item> m_Items;
    float m_Angle = 0;
    Vec2 m_Pivot;
};

}  // namespace platform
