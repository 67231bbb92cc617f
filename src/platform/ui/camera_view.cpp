/*
 * After each frame, turns its object's rectangle into shares of the screen for the camera's
 * viewport: an area starting at 320 on a screen 1280 wide starts at 0.25.
 */
#include "platform/ui/camera_view.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/describe.h"
#include "platform/ui/placement.h"

namespace platform {

void CameraView::Describe(Type<CameraView>& type) { type.Fields(FIELD(Source)); }

void CameraView::OnAfterFrame() {
    if (!Source) return;
    const Rect area = PlacementOf(Object()).Area;
    const Vec2 screen = ScreenSize();
    Source->Viewport = {area.X / screen.x, area.Y / screen.y, area.Width / screen.x, area.Height / screen.y};
}

}  // namespace platform
