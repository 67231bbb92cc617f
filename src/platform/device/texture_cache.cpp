/*
 * Turns a texture's encoded bytes into a GL texture and remembers it by texture and magnification.
 * ForSprite and ForSurface choose the magnification, and Get looks the key up or decodes,
 * premultiplies and uploads the picture. Failures are remembered by texture, so one bad size makes
 * all sizes of it white.
 */
#include "platform/device/texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <bit>

#include "platform/device/sdl_surface.h"
#include "platform/scene/log.h"

namespace platform {
namespace {

constexpr int kLargestRaster = 2048;

SdlSurface DecodePicture(const Texture& texture, int magnification) {
    SDL_RWops* file = SDL_RWFromConstMem(texture.Bytes().data(), static_cast<int>(texture.Bytes().size()));
    const SdlSurface decoded(
        texture.GetFormat() == Texture::Format::Png
            ? IMG_LoadPNG_RW(file)
            : IMG_LoadSizedSVG_RW(file, texture.Width() * magnification, texture.Height() * magnification));
    // The loaders leave the stream open for the caller to close.
    SDL_RWclose(file);
    return SdlSurface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
}

void PremultiplyAlpha(SDL_Surface& picture) {
    const std::span bytes(static_cast<std::uint8_t*>(picture.pixels),
                          static_cast<std::size_t>(picture.pitch) * picture.h);
    for (std::size_t pixel = 0; pixel < bytes.size(); pixel += 4) {
        // A channel of 200 under an alpha of 128 becomes 200 * 128 / 255 = 100. Alpha itself stays
        // as it is.
        for (std::uint8_t& channel : bytes.subspan(pixel, 3)) channel = channel * bytes[pixel + 3] / 255;
    }
}

}  // namespace

TextureCache::TextureCache() {
    constexpr std::uint32_t kWhite = 0xffffffff;
    FillTexture(m_White, 1, 1, &kWhite);
}

GLuint TextureCache::ForSprite(const std::shared_ptr<Texture>& texture, Vec2 pixels) {
    if (!texture || texture->GetFormat() == Texture::Format::Png) return Get({texture, 1});
    // A 64 by 64 SVG shown at 300 by 100 needs 300 / 64, rounded up to 5 and then to 8, giving 512
    // pixels a side. For one 600 wide the limit is 2048 / 600 = 3, which the final min enforces
    // after rounding up to 4.
    const int wanted = CeilToInt(std::max(pixels.x / texture->Size().x, pixels.y / texture->Size().y));
    const int most = std::max(kLargestRaster / std::max(texture->Width(), texture->Height()), 1);
    const auto rounded_up = static_cast<int>(std::bit_ceil(static_cast<unsigned>(Clamp(wanted, 1, most))));
    return Get({texture, std::min(rounded_up, most)});
}

GLuint TextureCache::ForSurface(const std::shared_ptr<Texture>& texture) { return Get({texture, 0}); }

GLuint TextureCache::Get(const Key& key) {
    const auto& [texture, magnification] = key;
    if (!texture || m_Broken.contains(texture.get())) return m_White.Id();
    if (const auto known = m_Textures.find(key); known != m_Textures.end()) return known->second.Id();

    const SdlSurface picture = DecodePicture(*texture, std::max(magnification, 1));
    if (!picture) {
        LogError(texture->Path() + ": the picture cannot be decoded: " + SDL_GetError());
        m_Broken.insert(texture.get());
        return m_White.Id();
    }
    PremultiplyAlpha(*picture);
    // The entry is made only after decoding succeeded, so the lookup above cannot find an unfilled
    // texture.
    const GlTexture& made = m_Textures[key];
    FillTexture(made, picture->w, picture->h, picture->pixels);
    // This and the parameters below act on the bound texture, so FillTexture has to leave the new
    // one bound.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    if (magnification == 0) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    return made.Id();
}

}  // namespace platform
