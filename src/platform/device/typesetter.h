#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/painter.h"

namespace platform {

/// White text as premultiplied RGBA, top row first.
struct TextPicture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
};

/// Sets text in the system's font, at the very size it is shown at.
class Typesetter {
public:
    static constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans";

    /// The files are `<font>.ttf` and `<font>-Bold.ttf`. One that cannot be opened is reported when first needed.
    explicit Typesetter(std::string font = kSystemFont);
    Typesetter(const Typesetter&) = delete;
    ~Typesetter();

    /// Empty without a font.
    TextPicture Set(const TextShape& text);

private:
    class Face;

    std::string m_Font;
    std::array<std::unique_ptr<Face>, 2> m_Faces;  ///< Regular and bold.
};

}  // namespace platform
