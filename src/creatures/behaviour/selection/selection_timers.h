#pragma once

#include "creatures/forward.h"
#include "framework/objects/settings_objects.h"

namespace Vorn::Creatures::inline Objects {

/// Measures game time from its first poll.
class SelectionTimerObject : public VornDataObject {
public:
    static void Describe(platform::Type<SelectionTimerObject>& type);

    SelectionTimerObject() = default;
    explicit SelectionTimerObject(const SelectionTimerObject* source) { SelectionTimerObject::Copy(source); }

    float Span = 0;          ///< Seconds; 0 switches the timer off.
    float SpanMaximum = 60;  ///< For an inspector only.

    void Reset() override { m_StartTime = m_Timer = 0; }
    using VornDataObject::Copy;
    /// Starts the source, if it is idle.
    virtual void Copy(const SelectionTimerObject* source);
    /// Whether the span has passed. True as well for a timer that is off, or that is told to reset.
    virtual bool Update(bool reset);

    /// Starts an idle timer.
    float StartTime() const;
    /// Seconds that had passed at the last poll.
    float Timer() const { return m_Timer; }

protected:
    bool IsOff() const { return !Enabled || Span == 0; }

    mutable float m_StartTime = 0;  ///< Game time; 0 while idle.
    float m_Timer = 0;
};

/// How long the active target is kept after it has stopped qualifying.
class RetainingTimeObject : public SelectionTimerObject {
public:
    using SelectionTimerObject::SelectionTimerObject;

    using SelectionTimerObject::Update;
    /// Whether the span is still running. Does not start the timer.
    bool Update();
};

/// How long a candidate must qualify before it may be taken.
class DelayTimerObject : public SelectionTimerObject {
public:
    using SelectionTimerObject::SelectionTimerObject;
};

class BreakTimerObject : public SelectionTimerObject {
public:
    using SelectionTimerObject::SelectionTimerObject;
};

}  // namespace Vorn::Creatures::inline Objects
