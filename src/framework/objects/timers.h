#pragma once

#include "framework/objects/settings_objects.h"

namespace Vorn::World::inline Objects {

/// The settings and the stepping rule that both forms of timer share: a delay, random intervals, a limit, and
/// sequences separated by breaks. Int ranges exclude their maximum; the `Maximum` fields only bound an inspector.
class ImpulseSchedule {
public:
    bool TimerFoldout = false;
    bool UseInterval = false;  ///< Repeats; otherwise there is one impulse, after the delay.
    bool UseEnd = false;       ///< No impulses while running, one at the stop.
    bool UseTrigger = false;   ///< The holder gives the impulses. The polled timer ignores this.

    float InitialImpulsTime = 0;  ///< Seconds before the first impulse.
    float InitialImpulsTimeMaximum = 60;

    int ImpulseLimitMin = 0;  ///< A drawn limit of 0 is none.
    int ImpulseLimitMax = 0;
    int ImpulseLimitMaximum = 5;

    float ImpulseIntervalMin = 0;  ///< Seconds; 0 is every frame.
    float ImpulseIntervalMax = 0;
    float ImpulseIntervalMaximum = 5;

    int ImpulseSequenceLimitMin = 0;  ///< Impulses between two breaks; a drawn 0 ends the sequences.
    int ImpulseSequenceLimitMax = 0;
    int ImpulseSequenceLimitMaximum = 10;

    float ImpulseSequenceBreakLengthMin = 0;  ///< Seconds.
    float ImpulseSequenceBreakLengthMax = 0;
    float ImpulseSequenceBreakLengthMaximum = 10;

    /// Stays true, though silent, once the limit is reached.
    bool Active() const { return m_Run.Active; }

protected:
    /// The state of one run; all zero while stopped.
    struct Run {
        bool Active = false;
        int ImpulseLimit = 0;
        int ImpulseLimitCounter = 0;
        float ImpulseInterval = 0;
        float ImpulseIntervalTimer = 0;
        int ImpulseSequenceLimit = 0;
        int ImpulseSequenceLimitCounter = 0;
        float ImpulseSequenceBreakLength = 0;
        float ImpulseSequenceBreakLengthTimer = 0;
    };

    template <class Timer>
    static void DescribeSchedule(platform::Type<Timer>& type);

    /// All but `TimerFoldout`, the switch and the run.
    void CopySchedule(const ImpulseSchedule& source);
    void BeginRun();
    /// Spends this frame, and answers whether an impulse falls on it.
    bool AdvanceToImpulse();
    void CountImpulse();

    bool m_TimerEnabled = true;
    Run m_Run;

private:
    void DrawSequence();
};

/// A polled timer: its holder calls `Update` once a frame and acts when that answers true.
class VornTimerObject : public VornDataObject, public ImpulseSchedule {
public:
    static void Describe(platform::Type<VornTimerObject>& type);

    VornTimerObject() = default;
    explicit VornTimerObject(const VornTimerObject* source);

    virtual bool TimerEnabled() const { return Enabled && m_TimerEnabled; }
    virtual void SetTimerEnabled(bool enabled) { m_TimerEnabled = enabled; }
    /// Takes the source's settings and stops.
    void SetImpulseData(const VornTimerObject* source);

    /// Starting a running timer has no effect.
    void SetActive(bool start);
    void ResetTimer() { m_Run = {}; }
    virtual void StartWithImpulsLimit(int limit);
    virtual void Start(bool reset);
    virtual void Start();
    /// True when the holder should act once more, whether or not the timer was running.
    virtual bool Stop();
    virtual bool Update();
};

/// A polled timer that has no switch but `Enabled`.
class VornDirectTimerObject : public VornTimerObject {
public:
    VornDirectTimerObject() = default;
    explicit VornDirectTimerObject(const VornDirectTimerObject* source) : VornTimerObject(source) {}

    bool TimerEnabled() const override { return Enabled; }
    void SetTimerEnabled(bool enabled) override { Enabled = enabled; }
};

/// A timer that calls its own `Action` on each impulse.
class VornImpulsTimerObject : public VornOwnerObject, public ImpulseSchedule {
public:
    static void Describe(platform::Type<VornImpulsTimerObject>& type);

    VornImpulsTimerObject() = default;
    explicit VornImpulsTimerObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) {}
    explicit VornImpulsTimerObject(const VornImpulsTimerObject* source) : VornOwnerObject(source) { Copy(source); }

    using VornOwnerObject::Copy;
    /// The four info fields, then `SetImpulseData`.
    void Copy(const VornImpulsTimerObject* source);
    /// Takes the source's settings and stops, which may give the end impulse.
    void SetImpulseData(const VornImpulsTimerObject* source);

    bool TimerEnabled() const { return Enabled && m_TimerEnabled; }
    void SetTimerEnabled(bool enabled) { m_TimerEnabled = enabled; }

    /// Starting a running timer has no effect. Stopping one that has `UseEnd` gives its impulse.
    void SetActive(bool start);
    virtual void Start() { SetActive(Enabled); }
    virtual void Stop() { SetActive(false); }
    virtual void Update();
    virtual void Action() {}

private:
    bool m_IsGivingEndImpulse = false;
};

}  // namespace Vorn::World::inline Objects
