#include "platform/services/storage/unsaved_notice.h"

#include <algorithm>
#include <cmath>

#include "platform/render/overlay.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"

namespace platform {
namespace {

// In the units of a canvas, so that the notice keeps its place among the interface's own rows at any screen size.
constexpr Vec2 kCorner{16, 64};  ///< From the lower left corner of the screen to that of the notice.
constexpr Vec2 kSize{240, 32};
constexpr int kFontSize = 16;

constexpr Color kBackdrop{0, 0, 0, 0.65f};
constexpr Color kText{1, 0.85f, 0.4f};

}  // namespace

void DrawUnsavedNotice() {
    const Vec2 screen = ScreenSize();
    const float scale = std::min(screen.x / Canvas::kReferenceSize.x, screen.y / Canvas::kReferenceSize.y);
    const Vec2 size = kSize * scale;
    const Rect area{kCorner.x * scale, screen.y - (kCorner.y * scale) - size.y, size.x, size.y};

    Overlay& overlay = Engine::State<Overlay>();
    overlay.DrawPanel(area, kBackdrop);
    overlay.DrawLabel(area, "Progress is not being saved",
                      {.FontSize = std::max(static_cast<int>(std::lround(kFontSize * scale)), 1),
                       .Anchor = TextPlace::Center,
                       .Tint = kText});
}

}  // namespace platform
