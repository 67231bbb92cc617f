#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace platform {

/// A picture whose pixels code can read.
struct Bitmap {
    int Width = 0;
    std::vector<Color> Pixels;  ///< Row by row, from the bottom left.
};

/// Decodes `<path>.png` of the content folder. Nothing when that is missing or no picture.
std::optional<Bitmap> LoadBitmap(std::string_view path);

}  // namespace platform
