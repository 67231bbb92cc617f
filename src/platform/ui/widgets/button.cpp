/*
 * Pointer clicks and shortcut keys both end in Click, which calls Clicked before it sends the
 * event and does nothing while the button is unusable.
 */
#include "platform/ui/widgets/button.h"

#include "platform/machines/state_machine.h"
#include "platform/scene/describe.h"

namespace platform {

void Button::Describe(Type<Button>& type) {
    type.Extends<Widget>();
    type.Fields(FIELD(Key));
    type.Methods(METHOD(Click));
}

void Button::Click() {
    if (!IsUsable()) return;
    Clicked();
    SendEvent(&Object(), kClickEvent);
}

}  // namespace platform
