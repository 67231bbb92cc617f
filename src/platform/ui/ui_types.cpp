/*
 * Adds the component types of the user interface to the registry it is given, grouped as canvas
 * parts, widgets and touch controls. The types are template arguments, so the set is fixed when
 * the program is compiled; another type needs its header among the includes and its name in a
 * list.
 */
#include "platform/ui/ui_types.h"

#include "platform/input/touch_controls.h"
#include "platform/input/touch_layout.h"
#include "platform/scene/type_registry.h"
#include "platform/ui/camera_view.h"
#include "platform/ui/canvas.h"
#include "platform/ui/elements/bar.h"
#include "platform/ui/elements/dialog.h"
#include "platform/ui/elements/image.h"
#include "platform/ui/elements/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/rectangle.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/toggle.h"

namespace platform {

void RegisterUiTypes(TypeRegistry& registry) {
    registry.Add<Canvas, Rectangle, Layout, Label, Image, Bar, Dialog, CameraView>();
    registry.Add<Button, Toggle, Slider, InputField, Dropdown, ScrollView>();
    registry.Add<TouchLayout, TouchStick, TouchLookArea, TouchButton>();
}

}  // namespace platform
