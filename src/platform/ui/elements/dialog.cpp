/*
 * Opens and closes by switching its whole object on and off, so whether a dialog is open is read
 * from the components' enabled state and not from a flag of its own.
 */
#include "platform/ui/elements/dialog.h"

#include <algorithm>

#include "platform/render/screen.h"
#include "platform/scene/describe.h"
#include "platform/scene/scene.h"
#include "platform/ui/painter.h"

namespace platform {

void Dialog::Describe(Type<Dialog>& type) {
    type.Fields(FIELD(Shade));
    type.Methods(METHOD(Open), METHOD(Close));
}

bool Dialog::IsAnyOpen() { return std::ranges::any_of(FindComponents<Dialog>(), &Dialog::IsEnabled); }

void Dialog::Open() { Object().SetActive(true); }

void Dialog::Close() { Object().SetActive(false); }

// The shade covers the whole screen, not just the dialog's own rectangle.
void Dialog::Paint(Painter& painter) const { painter.Draw(PanelShape{Rect::FromMinMax({}, ScreenSize()), Shade}); }

}  // namespace platform
