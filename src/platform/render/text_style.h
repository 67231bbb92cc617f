#pragma once

#include "platform/math/color.h"

namespace platform {

/// Where text sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct TextStyle {
    int FontSize = 16;  ///< Pixels.
    FontStyle Style = FontStyle::Normal;
    TextAnchor Anchor = TextAnchor::UpperLeft;
    Color Tint = Color::White();
};

}  // namespace platform
