/*
 * Measures spans of game time by polling: a start time is noted once, and each poll of a running
 * timer stores how much has passed. The base timer answers true once the span is over, the
 * retaining timer while it lasts.
 */
#include "creatures/behaviour/selection/selection_timers.h"

#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

void SelectionTimerObject::Describe(platform::Type<SelectionTimerObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(Span), FIELD(SpanMaximum));
}

void SelectionTimerObject::Copy(const SelectionTimerObject* source) {
    if (!source || source == this) return;
    VornDataObject::Copy(source);
    // Sharing the start time keeps the copy in step with the source.
    m_StartTime = source->StartTime();
    m_Timer = source->m_Timer;
    Span = source->Span;
    SpanMaximum = source->SpanMaximum;
}

bool SelectionTimerObject::Update(bool reset) {
    if (IsOff()) return true;
    if (reset) {
        Reset();
        return true;
    }
    m_Timer = platform::GameTime() - StartTime();
    return m_Timer >= Span;
}

float SelectionTimerObject::StartTime() const {
    // A first poll at 10 with a span of 2 notes 10 and fails; a poll at 12 succeeds.
    if (m_StartTime == 0) m_StartTime = platform::GameTime();
    return m_StartTime;
}

bool RetainingTimeObject::Update() {
    if (IsOff()) return false;
    m_Timer = platform::GameTime() - m_StartTime;
    return m_Timer <= Span;
}

}  // namespace Vorn::Creatures::inline Objects
