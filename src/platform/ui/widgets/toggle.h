#pragma once

#include "platform/ui/widgets/widget.h"

namespace platform {

/// A check box at the left of its rectangle. A click flips it and sends "changed" to its object's state machines.
class Toggle final : public Widget {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn = false;
    Color Tint = kAccent;

    void Paint(Painter& painter) const override;

private:
    void OnClick(Vec2 position) override;
};

}  // namespace platform
