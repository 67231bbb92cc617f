/*
 * Puts its own depth in place of any set further up, and marks the place as on a canvas.
 */
#include "platform/ui/canvas.h"

#include "platform/scene/describe.h"

namespace platform {

void Canvas::Describe(Type<Canvas>& type) { type.Fields(FIELD(Depth), FIELD(FirstSelected)); }

void Canvas::Affect(CanvasPlace& place) const {
    place.Depth = Depth;
    place.IsOnCanvas = true;
}

}  // namespace platform
