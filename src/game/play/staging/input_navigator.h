#pragma once

#include <vector>

#include "platform/input/key_code.h"
#include "platform/platform.h"

/// Steps down through a menu's widgets with the keyboard, and from the last back to the first.
class InputNavigator : public platform::Component {
public:
    static void Describe(platform::Type<InputNavigator>& type);

    std::vector<platform::KeyCode> NavigationKeys{platform::KeyCode::Tab};

private:
    void OnFrame() override;
};
