#include "platform/input/bindings.h"

namespace platform {

std::span<const Binding> Bindings() {
    using enum KeyCode;
    static constexpr Binding kBindings[] = {
        // clang-format off
        {"Horizontal", D}, {"Horizontal", RightArrow}, {"Horizontal", A, -1}, {"Horizontal", LeftArrow, -1},
        {"Vertical", W}, {"Vertical", UpArrow}, {"Vertical", S, -1}, {"Vertical", DownArrow, -1},
        {"Attack", MouseLeft},
        {"Zoom", MouseRight},
        {"Reload", R},
        {"SetNextWeapon", Q},
        {"Interact", F},
        {"Jump", Space},
        {"Run", LeftShift}, {"Run", RightShift},
        {"Crouch", LeftControl}, {"Crouch", RightControl},
        // clang-format on
    };
    return kBindings;
}

}  // namespace platform
