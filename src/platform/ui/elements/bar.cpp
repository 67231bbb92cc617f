/*
 * Keeps a whole value and a fill in step and paints the fill over a back panel.
 */
#include "platform/ui/elements/bar.h"

#include "platform/scene/describe.h"
#include "platform/ui/painter.h"

namespace platform {

void Bar::Describe(Type<Bar>& type) {
    type.Fields(FIELD(m_Value), FIELD(Max), FIELD(Tint), FIELD(BackTint), EXTENT_FIELD(Radius));
    type.Properties(PROPERTY(Value), PROPERTY(Fill));
}

void Bar::SetValue(int value) {
    m_Value = value;
    // The value itself is not clamped: 150 of 100 stays 150 with a fill of 1. A later change of
    // Max leaves the fill as it is until the next set.
    m_Fill = Max > 0 ? Clamp01(static_cast<float>(value) / static_cast<float>(Max)) : 0;
}

void Bar::SetFill(float fill) {
    m_Fill = Clamp01(fill);
    m_Value = RoundToInt(m_Fill * static_cast<float>(Max));
}

void Bar::Paint(Painter& painter) const {
    painter.Draw(PanelShape{painter.Area(), BackTint, painter.Pixels(Radius)});
    painter.Draw(PanelShape{PartOf(painter.Area(), {0, 0}, {m_Fill, 1}), Tint, painter.Pixels(Radius)});
}

}  // namespace platform
