#pragma once

#include <span>
#include <string_view>

#include "platform/input/key_code.h"

namespace platform {

/// While the key is held it adds `Amount` to the axis, or holds the button, of that name.
struct Binding {
    std::string_view Name;
    KeyCode Key;
    float Amount = 1;
};

std::span<const Binding> Bindings();

}  // namespace platform
