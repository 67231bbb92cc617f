#pragma once

#include <vector>

#include "platform/input/key_code.h"
#include "platform/platform.h"

namespace platform {
class EventSystem;
}

/// Steps down through a menu's widgets with the keyboard, and from the last back to the first.
class InputNavigator : public platform::Component {
public:
    static void Describe(platform::Type<InputNavigator>& type);

    std::vector<platform::KeyCode> NavigationKeys{platform::KeyCode::Tab};

private:
    void OnStart() override;
    void OnFrame() override;

    void SelectNext();

    platform::EventSystem* system = nullptr;  ///< The engine's own, which outlives every component.
    bool _keyDown = false;                    ///< One of the keys went down this frame.
};
