#pragma once

namespace platform {

/// Whether the screen may dim while the game runs; reached as `Engine::State<ScreenSleep>()`. The window obeys it.
struct ScreenSleep {
    bool KeepAwake = false;
};

}  // namespace platform
