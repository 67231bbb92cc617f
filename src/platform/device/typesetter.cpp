/*
 * Renders a text with SDL_ttf and shrinks it until it fits its area. Set picks the regular or bold
 * face, opening it on first use, and renders at falling sizes, with FitFactor estimating the next
 * one. The result holds coverage alone, as white, so the caller can tint it.
 */
#include "platform/device/typesetter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <utility>

#include "platform/device/sdl_surface.h"
#include "platform/scene/log.h"

namespace platform {
namespace {

constexpr int kSmallestText = 6;
constexpr int kLargestText = 512;
constexpr std::size_t kMostTextBytes = 2000;

/// A line is this much taller than its letters, in parts of the size, and may overhang its area by as much.
constexpr float kLineSlack = 0.25f;

int WrappedAlignment(float alignment) {
    if (alignment < 0.25f) return TTF_WRAPPED_ALIGN_LEFT;
    return alignment < 0.75f ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_RIGHT;
}

/// By what the size has to be multiplied for the picture to fit; 1 or more when it does.
float FitFactor(const TextPicture& picture, const TextShape& text, int size) {
    // A limit of zero or less does not constrain. A picture 125 wide in an area of 100 gives 0.8.
    // For wrapped text the height shrinks roughly with the square of the size, so a height factor
    // of 0.25 asks for half the size.
    const float across = text.Area.Width > 0 ? std::ceil(text.Area.Width) / picture.Width : 1;
    const float down = text.Area.Height > 0 ? (text.Area.Height + size * kLineSlack) / picture.Height : 1;
    // Smaller wrapped text also needs fewer lines.
    return std::min(across, text.Wrap ? std::sqrt(down) : down);
}

TextPicture PremultipliedWhite(const SDL_Surface& surface) {
    TextPicture picture{surface.w, surface.h, {}};
    picture.Pixels.reserve(static_cast<std::size_t>(surface.w) * surface.h * 4);
    for (int y = 0; y < surface.h; ++y) {
        // Rows are stepped by pitch, as a surface may pad them beyond its width.
        const auto* row = static_cast<const Uint32*>(surface.pixels) + y * surface.pitch / sizeof(Uint32);
        for (int x = 0; x < surface.w; ++x) {
            // For premultiplied white all four channels equal the alpha.
            picture.Pixels.insert(picture.Pixels.end(), 4, static_cast<std::uint8_t>(row[x] >> surface.format->Ashift));
        }
    }
    return picture;
}

}  // namespace

class Typesetter::Face {
public:
    explicit Face(const std::string& file) : m_Font(TTF_OpenFont(file.c_str(), kSmallestText), TTF_CloseFont) {
        if (!m_Font) LogError("Cannot open the font " + file + ": " + TTF_GetError());
    }

    TextPicture Render(const TextShape& text, int size) {
        if (!m_Font) return {};
        // The size is set only when it changes; m_Size starts at the size the font was opened
        // with.
        if (std::exchange(m_Size, size) != size) TTF_SetFontSize(m_Font.get(), size);
        TTF_SetFontStyle(m_Font.get(), text.Italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
        TTF_SetFontWrappedAlign(m_Font.get(), WrappedAlignment(text.Alignment.x));

        const std::string shown = text.Text.substr(0, kMostTextBytes);
        // With a width of 0 SDL_ttf breaks lines only at newlines.
        const int wrap_width = text.Wrap ? std::max(FloorToInt(text.Area.Width), 0) : 0;
        const SdlSurface surface(
            TTF_RenderUTF8_Blended_Wrapped(m_Font.get(), shown.c_str(), {255, 255, 255, 255}, wrap_width));
        return surface ? PremultipliedWhite(*surface) : TextPicture();
    }

private:
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> m_Font;
    int m_Size = kSmallestText;
};

Typesetter::Typesetter(std::string font) : m_Font(std::move(font)) { TTF_Init(); }

Typesetter::~Typesetter() {
    // The fonts have to be closed before the library shuts down.
    m_Faces = {};
    TTF_Quit();
}

TextPicture Typesetter::Set(const TextShape& text) {
    std::unique_ptr<Face>& face = m_Faces[text.Bold];
    if (!face) face = std::make_unique<Face>(m_Font + (text.Bold ? "-Bold.ttf" : ".ttf"));

    int size = Clamp(RoundToInt(text.Size), kSmallestText, kLargestText);
    while (true) {
        TextPicture picture = face->Render(text, size);
        // An empty picture must leave here, because FitFactor divides by its width and height.
        if (picture.Pixels.empty() || size == kSmallestText) return picture;
        const float factor = FitFactor(picture, text, size);
        if (factor >= 1) return picture;
        // The cap of size - 1 makes the loop end: from size 40 a factor of 0.99 rounds up to 40
        // again, and the cap turns it into 39. Size is above the minimum here, so the range is
        // never empty.
        size = Clamp(CeilToInt(size * factor), kSmallestText, size - 1);
    }
}

}  // namespace platform
