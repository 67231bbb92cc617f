#pragma once

#include "platform/math/color.h"

namespace platform {

/// Where text sits in its rectangle.
enum class TextPlace {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

struct TextStyle {
    int FontSize = 16;  ///< Pixels.
    FontStyle Style = FontStyle::Normal;
    TextPlace Anchor = TextPlace::TopLeft;
    Color Tint = Color::White();
};

}  // namespace platform
