/*
 * Registers the optional labels, their format strings and the short time switch as described
 * fields, on top of what `VornOwnerObject` describes for itself.
 */
#include "world/environment/display.h"

#include "platform/scene/describe.h"
#include "platform/ui/elements/label.h"

namespace Vorn::Environment::inline Objects {

void DisplayDataObject::Describe(platform::Type<DisplayDataObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(UITextDateTime), FIELD(UITextDateTimeFormat), FIELD(UITextDay), FIELD(UITextDayFormat),
                FIELD(UITextDate), FIELD(UITextTime), FIELD(UITemperatur), FIELD(UITemperaturFormat),
                FIELD(UseShortTime));
}

}  // namespace Vorn::Environment::inline Objects
