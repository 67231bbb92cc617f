#pragma once

#include "platform/ui/widgets/widget.h"

namespace platform {

/// Chooses a number. Every change, by code too, sends "changed" to its object's state machines.
class Slider final : public Widget {
public:
    static void Describe(Type<Slider>& type);

    float Min = 0;
    float Max = 1;
    float Step = 0;  ///< What a drag rounds to; 0 for no rounding.
    Color Tint = kAccent;

    float Value() const { return m_Value; }
    /// Clamped to the range.
    void SetValue(float value);

    void Paint(Painter& painter) const override;

private:
    bool KeepsDrag() const override { return true; }
    void OnPress(Vec2 position) override;
    void OnDrag(Vec2 position, Vec2) override { OnPress(position); }

    float m_Value = 0;
};

}  // namespace platform
