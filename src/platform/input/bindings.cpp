/*
 * Lists the default keys for each named axis and button; a name may have several keys, and
 * opposite directions carry opposite amounts, so A and D held together cancel out.
 */
#include "platform/input/bindings.h"

namespace platform {

std::span<const Binding> Bindings() {
    using enum KeyCode;
    // Static, so the returned span stays valid after the call.
    static constexpr Binding kBindings[] = {
        // clang-format off
        {"Horizontal", D}, {"Horizontal", ArrowRight}, {"Horizontal", A, -1}, {"Horizontal", ArrowLeft, -1},
        {"Vertical", W}, {"Vertical", ArrowUp}, {"Vertical", S, -1}, {"Vertical", ArrowDown, -1},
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
