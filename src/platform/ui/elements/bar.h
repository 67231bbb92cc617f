#pragma once

#include "platform/ui/element.h"

namespace platform {

/// A gauge that is set either by a whole value or by its fill; each sets the other.
class Bar final : public Element {
public:
    static void Describe(Type<Bar>& type);

    int Max = 100;
    Color Tint = Color::White();
    Color BackTint{0, 0, 0, 0.5f};
    float Radius = 3;

    int Value() const { return m_Value; }
    void SetValue(int value);
    /// 0 to 1.
    float Fill() const { return m_Fill; }
    void SetFill(float fill);

    void Paint(Painter& painter) const override;

private:
    void OnAfterRead() override { SetValue(m_Value); }

    int m_Value = 0;
    float m_Fill = 0;
};

}  // namespace platform
