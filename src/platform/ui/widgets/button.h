#pragma once

#include "platform/input/key_code.h"
#include "platform/scene/event.h"
#include "platform/ui/widgets/widget.h"

namespace platform {

/// Sends "click" to its object's state machines. The images and labels on and below its object are its looks.
class Button final : public Widget {
public:
    static void Describe(Type<Button>& type);

    KeyCode Key = KeyCode::None;  ///< Clicks it too, unless a dialog lies over it.
    Event<> Clicked;

    void Click();

private:
    void OnClick(Vec2) override { Click(); }
};

}  // namespace platform
