/*
 * Turns a pointer position into a value along the track, and paints the value back as a filled bar
 * and a knob. Presses and drags both go through OnPress to SetValue, which keeps the range and
 * sends the event.
 */
#include "platform/ui/widgets/slider.h"

#include "platform/machines/state_machine.h"
#include "platform/scene/describe.h"
#include "platform/ui/painter.h"

namespace platform {
namespace {

/// The stretch that the centre of the knob, which is as high as the slider, can travel.
Rect SliderTrack(const Rect& area) { return Inset(area, {area.Height / 2, area.Height / 3}); }

}  // namespace

void Slider::Describe(Type<Slider>& type) {
    type.Extends<Widget>();
    type.Fields(FIELD(m_Value), FIELD(Min), FIELD(Max), FIELD(Step), FIELD(Tint));
    type.Properties(PROPERTY(Value));
}

void Slider::SetValue(float value) {
    const float clamped = Clamp(value, Min, Max);
    // The new value is stored before the event goes out, so a receiver already reads it; setting
    // the same value sends nothing.
    if (std::exchange(m_Value, clamped) != clamped) SendEvent(&Object(), kChangedEvent);
}

void Slider::Paint(Painter& painter) const {
    const float knob = painter.Area().Height;
    const float fraction = InverseLerp(Min, Max, m_Value);
    const Rect track = SliderTrack(painter.Area());
    painter.Draw(PanelShape{track, kWell, knob});
    painter.Draw(PanelShape{PartOf(track, {0, 0}, {fraction, 1}), Tint, knob});
    painter.Draw(PanelShape{AlignedIn(painter.Area(), {knob, knob}, {fraction, 0}), Color::White(), knob});
}

void Slider::OnPress(Vec2 position) {
    const Rect track = SliderTrack(PlacementOf(Object()).Area);
    const float value = Lerp(Min, Max, InverseLerp(track.X, track.Max().x, position.x));
    // Steps count from Min, not from 0: with Min 1 and Step 2, 4.4 becomes 1 + Round(1.7) * 2 = 5.
    // SetValue cuts off a step that rounds past Max.
    SetValue(Step > 0 ? Min + Round((value - Min) / Step) * Step : value);
}

}  // namespace platform
