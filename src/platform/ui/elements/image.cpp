#include "platform/ui/elements/image.h"

#include <algorithm>

#include "platform/scene/describe.h"
#include "platform/ui/painter.h"

namespace platform {

void Image::Describe(Type<Image>& type) {
    type.Fields(FIELD(Sprite), FIELD(Tint), FIELD(Fill), FIELD(Radius), FIELD(Border), FIELD(BorderTint),
                FIELD(KeepsAspect), FIELD(BlocksPointer));
}

void Image::Paint(Painter& painter) const {
    Rect area = painter.Area();
    if (Sprite && KeepsAspect && Sprite->Width() > 0 && Sprite->Height() > 0) {
        const float fit = std::min(area.Width / Sprite->Size().x, area.Height / Sprite->Size().y);
        area = AlignedIn(area, Sprite->Size() * fit, {0.5f, 0.5f});
    }
    if (Fill < 1) painter.ClipTo(PartOf(area, {0, 0}, {Fill, 1}));
    painter.Draw(PanelShape{area, Tint, painter.Pixels(Radius), painter.Pixels(Border), BorderTint, Sprite,
                            GetTransform().LocalEulerAngles().z});
}

}  // namespace platform
