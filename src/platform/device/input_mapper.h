#pragma once

#include <cstdint>
#include <map>

#include "platform/input/input.h"

struct SDL_TouchFingerEvent;
struct SDL_Window;
union SDL_Event;

namespace platform {

/// Reports the window's keys, mouse and fingers to `Input`.
class InputMapper {
public:
    explicit InputMapper(SDL_Window* window) : m_Window(window) {}

    void Handle(const SDL_Event& event);
    /// Once a frame: captures the pointer and takes text as the game asks.
    void Update();

private:
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(PointerEvent::Kind what, const SDL_TouchFingerEvent& finger);
    Vec2 ToScreen(int window_x, int window_y) const;

    SDL_Window* m_Window;
    std::map<std::int64_t, int> m_Fingers;  ///< Our number for each finger that is down.
    int m_FingersSeen = 0;
    bool m_IsCapturing = false;
};

}  // namespace platform
