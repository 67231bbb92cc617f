/*
 * Moves the selection to the widget below when a navigation key goes down, or to the event
 * system's first one when nothing is selected or nothing lies below.
 */
#include "game/play/staging/input_navigator.h"

#include <algorithm>

#include "platform/scene/describe.h"
#include "platform/ui/event_system.h"
#include "platform/ui/widgets/input_field.h"

void InputNavigator::Describe(platform::Type<InputNavigator>& type) { type.Fields(FIELD(NavigationKeys)); }

void InputNavigator::OnStart() { system = &platform::GetEventSystem(); }

void InputNavigator::OnFrame() {
    _keyDown = std::ranges::any_of(NavigationKeys, platform::KeyWentDown);
    if (!_keyDown || !system) return;
    SelectNext();
}

void InputNavigator::SelectNext() {
    platform::Widget* next = system->Selected() ? system->Selected()->FindBelow() : nullptr;
    // An input field is given the focus as well as the selection.
    if (auto* field = next ? next->As<platform::InputField>() : nullptr) field->Focus();
    system->Select(next ? next : system->FirstSelected());
}
