#pragma once

#include <map>
#include <memory>
#include <set>
#include <utility>

#include "platform/device/gl.h"
#include "platform/render/texture.h"

namespace platform {

/// Decodes pictures on first use into GL textures with premultiplied alpha, top row first. Null gives plain white,
/// and so does a picture that cannot be decoded, after one error.
class TextureCache {
public:
    TextureCache();

    /// For the interface: clamped, and an SVG rasterised finely enough for a size of that many pixels.
    GLuint ForSprite(const std::shared_ptr<Texture>& texture, Vec2 pixels);
    /// For the world: repeating, at its own size.
    GLuint ForSurface(const std::shared_ptr<Texture>& texture);

private:
    /// The magnification is a power of two, so that few sizes are kept; 0 stands for a surface.
    using Key = std::pair<std::shared_ptr<Texture>, int>;

    GLuint Get(const Key& key);

    GlTexture m_White;
    std::map<Key, GlTexture> m_Textures;
    std::set<const Texture*> m_Broken;
};

}  // namespace platform
