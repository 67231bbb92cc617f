#pragma once

#include "platform/scene/types/enum_names.h"

namespace platform {

/// A key or a mouse button. A key that prints a character has that character's lower-case code.
enum class KeyCode {
    // clang-format off
    None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
    Digit0 = '0', Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    ArrowUp = 273, ArrowDown, ArrowRight, ArrowLeft, Insert, Home, End, PageUp, PageDown,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    RightShift = 303, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
    MouseLeft = 323, MouseRight, MouseMiddle,
    // clang-format on
};

template <>
inline constexpr int kEnumLimit<KeyCode> = static_cast<int>(KeyCode::MouseMiddle);

}  // namespace platform
