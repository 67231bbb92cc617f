#pragma once

#include <memory>

#include "platform/render/texture.h"
#include "platform/ui/element.h"

namespace platform {

/// A picture, or without one a plain panel. It turns with its transform's z angle.
class Image final : public Element {
public:
    /// How the sprite meets a rectangle of another shape.
    enum class Fitting {
        Stretch,  ///< Over the whole rectangle, out of proportion.
        Contain,  ///< In proportion, whole and centred inside the rectangle.
        Cover,    ///< In proportion over the whole rectangle, centred, with what overflows it cut off.
    };

    static void Describe(Type<Image>& type);

    std::shared_ptr<Texture> Sprite;
    Color Tint = Color::White();
    float Fill = 1;  ///< The part that is shown, from the left.
    float Radius = 0;
    float Border = 0;
    Color BorderTint = Color::White();
    Fitting Fit = Fitting::Contain;
    bool BlocksPointer = true;

    void Paint(Painter& painter) const override;
    bool Catches(const CanvasPlace& place, Vec2 point) const override { return BlocksPointer && Covers(place, point); }

private:
    Rect SpriteArea(const Rect& area) const;
};

}  // namespace platform
