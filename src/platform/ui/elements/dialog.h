#pragma once

#include "platform/ui/element.h"

namespace platform {

/// Open while its object is active: it then shades the screen, keeps pointers and shortcut keys from all that lies
/// behind it, and frees a captured pointer.
class Dialog final : public Element {
public:
    static void Describe(Type<Dialog>& type);
    static bool IsAnyOpen();

    Color Shade{0, 0, 0, 0.6f};

    void Open();
    void Close();

    void Paint(Painter& painter) const override;
    bool Catches(const CanvasPlace&, Vec2) const override { return true; }
};

}  // namespace platform
