#pragma once

#include <memory>

#include "platform/render/texture.h"
#include "platform/ui/element.h"

namespace platform {

/// A picture, or without one a plain panel. It turns with its transform's z angle.
class Image final : public Element {
public:
    static void Describe(Type<Image>& type);

    std::shared_ptr<Texture> Sprite;
    Color Tint = Color::White();
    float Fill = 1;  ///< The part that is shown, from the left.
    float Radius = 0;
    float Border = 0;
    Color BorderTint = Color::White();
    bool KeepsAspect = true;  ///< The sprite is fitted into the rectangle instead of stretched over it.
    bool BlocksPointer = true;

    void Paint(Painter& painter) const override;
    bool Catches(const CanvasPlace& place, Vec2 point) const override { return BlocksPointer && Covers(place, point); }
};

}  // namespace platform
