#pragma once

#include <string>

#include "platform/math/vector.h"
#include "platform/scene/data/asset.h"

namespace platform {

/// A picture: `<path>.svg` or `<path>.png` in the content folder. Only its size is read here; the device decodes it.
class Texture : public MediaAsset {
public:
    enum class Format { Svg, Png };

    void Open() override;

    /// Pixels; for an SVG, the `width` and `height` of its root element.
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Vec2 Size() const { return {static_cast<float>(m_Width), static_cast<float>(m_Height)}; }

    Format GetFormat() const { return m_Format; }
    /// The whole file.
    const std::string& Bytes() const { return m_Bytes; }

private:
    int m_Width = 0;
    int m_Height = 0;
    Format m_Format = Format::Svg;
    std::string m_Bytes;
};

/// A picture in the interface.
using Sprite = Texture;

}  // namespace platform
