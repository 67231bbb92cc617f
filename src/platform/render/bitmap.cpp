/*
 * Turns a PNG from the content folder into colours. `LoadBitmap` checks the path before reading,
 * `DecodePng` unpacks the bytes, and a failure in either gives nothing.
 */
#include "platform/render/bitmap.h"

#include <png.h>

#include <memory>
#include <string>

#include "platform/scene/data/content.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

constexpr png_uint_32 kLargestBitmapSide = 8192;

std::optional<Bitmap> DecodePng(const std::string& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // Frees what libpng holds on the early returns as well.
    const std::unique_ptr<png_image, decltype(&png_image_free)> release(&image, png_image_free);
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return std::nullopt;
    // Only the header has been read so far, so this limits the buffer below: 8192 by 8192 pixels
    // of 4 bytes take 256 MB.
    if (image.width > kLargestBitmapSide || image.height > kLargestBitmapSide) return std::nullopt;

    image.format = PNG_FORMAT_RGBA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;  // Keeps the values of a 16-bit file from being gamma-corrected.
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    // A negative stride makes libpng fill the buffer from the last row up, which puts the bottom
    // left pixel first.
    const int bottom_up_stride = -static_cast<int>(PNG_IMAGE_ROW_STRIDE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), bottom_up_stride, nullptr)) return std::nullopt;

    Bitmap bitmap{static_cast<int>(image.width), {}};
    bitmap.Pixels.reserve(bytes.size() / 4);
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        bitmap.Pixels.push_back(Color::FromBytes(bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]));
    }
    return bitmap;
}

}  // namespace

std::optional<Bitmap> LoadBitmap(std::string_view path) {
    const Content& content = Engine::State<Content>();
    const std::string file = std::string(path) + ".png";
    if (!Content::IsInside(file) || !content.Exists(file)) return std::nullopt;
    return DecodePng(content.ReadFile(file));
}

}  // namespace platform
