#pragma once

#include "platform/math/vector.h"

namespace platform {

// The picture's size in pixels: 1280 by 720 until the window or a test sets another.
int ScreenWidth();
int ScreenHeight();
Vec2 ScreenSize();
/// Each side is at least 1.
void SetScreenSize(int width, int height);

}  // namespace platform
