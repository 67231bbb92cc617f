#pragma once

#include <string>

#include "platform/ui/anchor.h"
#include "platform/ui/element.h"

namespace platform {

/// A text. It is never read as markup, and shrinks where it would not fit.
class Label final : public Element {
public:
    static void Describe(Type<Label>& type);

    std::string Text;
    Color Tint = Color::White();
    float Size = 22;
    Anchor Align;
    float Padding = 0;  ///< Kept free at its left and right.
    bool Wrap = false;
    bool Bold = false;
    bool Italic = false;
    bool Shadow = false;

    void Paint(Painter& painter) const override;
};

}  // namespace platform
