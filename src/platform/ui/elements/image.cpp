/*
 * Fits the sprite into the painter's area, narrows the clip and then hands over one panel shape.
 * The clips have to come before Draw, as they only affect what is drawn after them.
 */
#include "platform/ui/elements/image.h"

#include <algorithm>

#include "platform/scene/describe.h"
#include "platform/ui/painter.h"

namespace platform {

void Image::Describe(Type<Image>& type) {
    type.Fields(FIELD(Sprite), FIELD(Tint), FIELD(Fill), EXTENT_FIELD(Radius), EXTENT_FIELD(Border), FIELD(BorderTint),
                FIELD(Fit), FIELD(BlocksPointer));
}

void Image::Paint(Painter& painter) const {
    const Rect area = SpriteArea(painter.Area());
    if (Fit == Fitting::Cover) painter.ClipTo(painter.Area());
    // Cuts the fitted picture and not the whole element: with Fill at 0.25, a picture 200 pixels
    // wide shows its left 50.
    if (Fill < 1) painter.ClipTo(PartOf(area, {0, 0}, {Fill, 1}));
    painter.Draw(PanelShape{area, Tint, painter.Pixels(Radius), painter.Pixels(Border), BorderTint, Sprite,
                            GetTransform().LocalEulerAngles().z});
}

Rect Image::SpriteArea(const Rect& area) const {
    if (!Sprite || Fit == Fitting::Stretch || Sprite->Width() <= 0 || Sprite->Height() <= 0) return area;
    const float width_scale = area.Width / Sprite->Size().x;
    const float height_scale = area.Height / Sprite->Size().y;
    // A 100 by 50 sprite in a 200 by 200 area has scales 2 and 4: Contain takes 2, Cover takes 4.
    const float scale =
        Fit == Fitting::Cover ? std::max(width_scale, height_scale) : std::min(width_scale, height_scale);
    return AlignedIn(area, Sprite->Size() * scale, {0.5f, 0.5f});
}

}  // namespace platform
