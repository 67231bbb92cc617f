/*
 * Finds a picture's file, keeps its bytes and works out its size without decoding it. `Open` takes
 * the PNG when both formats exist. The side readers answer 0 for what they cannot read, and `Open`
 * turns that into a `DataError`.
 */
#include "platform/render/texture.h"

#include <charconv>
#include <string_view>

#include "platform/scene/data/content.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

constexpr int kLargestTextureSide = 8192;

/// `axis` is 0 for the width and 1 for the height. 0 for a file that is no PNG.
int PngSide(std::string_view bytes, std::size_t axis) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    constexpr std::size_t kSizeOffset = 16;
    // The width fills bytes 16 to 19 and the height 20 to 23, so 24 bytes must be there before
    // either is read.
    if (!bytes.starts_with(kSignature) || bytes.size() < kSizeOffset + 8) return 0;
    // The highest byte comes first: 0, 0, 2, 128 gives 2 * 256 + 128 = 640. Four bytes can exceed
    // an `int`, hence the `double`.
    double side = 0;
    for (const char byte : bytes.substr(kSizeOffset + axis * 4, 4))
        side = side * 256 + static_cast<unsigned char>(byte);
    return TruncateToInt(side);
}

/// 0 when the root element lacks the attribute.
int SvgSide(std::string_view text, std::string_view attribute) {
    const std::size_t start = text.find("<svg");
    if (start == std::string_view::npos) return 0;
    const std::string_view root = text.substr(start, text.find('>', start) - start);
    // The space in front keeps `width` from matching inside `stroke-width`.
    for (const char space : {' ', '\n', '\t'}) {
        const std::string key = space + std::string(attribute) + '=';
        const std::size_t found = root.find(key);
        if (found == std::string_view::npos || found + key.size() >= root.size()) continue;
        int side = 0;
        // The extra 1 skips the opening quote. Reading stops at the first character that is no
        // digit, so "64.5px" gives 64, and a value without leading digits leaves 0.
        std::from_chars(root.data() + found + key.size() + 1, root.data() + root.size(), side);
        return side;
    }
    return 0;
}

}  // namespace

void Texture::Open() {
    const Content& content = Engine::State<Content>();
    const bool is_png = content.Exists(Path() + ".png");
    const std::string file = Path() + (is_png ? ".png" : ".svg");
    m_Format = is_png ? Format::Png : Format::Svg;
    m_Bytes = content.ReadFile(file);
    m_Width = is_png ? PngSide(m_Bytes, 0) : SvgSide(m_Bytes, "width");
    m_Height = is_png ? PngSide(m_Bytes, 1) : SvgSide(m_Bytes, "height");

    const auto is_usable = [](int side) { return side > 0 && side <= kLargestTextureSide; };
    if (!is_usable(m_Width) || !is_usable(m_Height))
        throw DataError(file + ": not a picture with a width and a height");
}

}  // namespace platform
