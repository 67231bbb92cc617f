/*
 * Steps timers frame by frame towards impulses whose limits and intervals are drawn at random.
 * Both timers share one schedule: `BeginRun` starts a run, `AdvanceToImpulse` spends a frame and
 * tells whether an impulse is due, and `CountImpulse` then draws the next wait. The polled timer
 * reports the impulse to its holder, while the other calls its own `Action`. The run lives
 * entirely in `m_Run`, so clearing that is what stops a timer.
 */
#include "framework/objects/timers.h"

#include "platform/scene/describe.h"

namespace Vorn::World::inline Objects {

// Defined here and not in the header, so only the `Describe` functions of this source file can
// instantiate it.
template <class Timer>
void ImpulseSchedule::DescribeSchedule(platform::Type<Timer>& type) {
    type.Fields(FIELD(m_TimerEnabled), FIELD(TimerFoldout), FIELD(UseInterval), FIELD(UseEnd), FIELD(UseTrigger));
    type.Fields(FIELD(InitialImpulsTime), FIELD(InitialImpulsTimeMaximum));
    type.Fields(FIELD(ImpulseLimitMin), FIELD(ImpulseLimitMax), FIELD(ImpulseLimitMaximum));
    type.Fields(FIELD(ImpulseIntervalMin), FIELD(ImpulseIntervalMax), FIELD(ImpulseIntervalMaximum));
    type.Fields(FIELD(ImpulseSequenceLimitMin), FIELD(ImpulseSequenceLimitMax), FIELD(ImpulseSequenceLimitMaximum));
    type.Fields(FIELD(ImpulseSequenceBreakLengthMin), FIELD(ImpulseSequenceBreakLengthMax),
                FIELD(ImpulseSequenceBreakLengthMaximum));
}

void ImpulseSchedule::CopySchedule(const ImpulseSchedule& source) {
    // Copies everything and then puts back what must stay, so a newly added setting is taken
    // without a change here.
    ImpulseSchedule copy = source;
    copy.TimerFoldout = TimerFoldout;
    copy.m_TimerEnabled = m_TimerEnabled;
    copy.m_Run = m_Run;
    *this = copy;
}

void ImpulseSchedule::BeginRun() {
    m_Run = {.Active = true};
    if (UseInterval) {
        m_Run.ImpulseInterval = InitialImpulsTime;
        // The maximum is excluded: a range of 2 to 5 draws 2, 3 or 4.
        m_Run.ImpulseLimit = platform::Rng().Range(ImpulseLimitMin, ImpulseLimitMax);
        DrawSequence();
    } else if (!UseEnd) {
        m_Run.ImpulseInterval = InitialImpulsTime;
        m_Run.ImpulseLimit = 1;
    }
}

void ImpulseSchedule::DrawSequence() {
    m_Run.ImpulseSequenceLimit = platform::Rng().Range(ImpulseSequenceLimitMin, ImpulseSequenceLimitMax);
    m_Run.ImpulseSequenceLimitCounter = 0;
    m_Run.ImpulseSequenceBreakLength =
        platform::Rng().Range(ImpulseSequenceBreakLengthMin, ImpulseSequenceBreakLengthMax);
    m_Run.ImpulseSequenceBreakLengthTimer = 0;
}

// Each wait is tested before the frame's time is added, so it lasts one frame longer than its length.
bool ImpulseSchedule::AdvanceToImpulse() {
    if (m_Run.ImpulseLimit > 0 && m_Run.ImpulseLimitCounter >= m_Run.ImpulseLimit) return false;

    // With frames of 0.5 s and a break of 1 s, two frames fill the break timer and a third draws
    // the next sequence. The interval timer stands still meanwhile, so the interval is waited out
    // after the break.
    if (m_Run.ImpulseSequenceLimit != 0 && m_Run.ImpulseSequenceLimitCounter >= m_Run.ImpulseSequenceLimit) {
        if (m_Run.ImpulseSequenceBreakLengthTimer < m_Run.ImpulseSequenceBreakLength) {
            m_Run.ImpulseSequenceBreakLengthTimer += platform::FrameTime();
        } else {
            DrawSequence();
        }
        return false;
    }

    // With an interval of 1 s and frames of 0.5 s, two frames add time and the third gives the
    // impulse.
    if (m_Run.ImpulseIntervalTimer >= m_Run.ImpulseInterval) return true;
    m_Run.ImpulseIntervalTimer += platform::FrameTime();
    return false;
}

void ImpulseSchedule::CountImpulse() {
    // From here on the random interval replaces the initial delay.
    m_Run.ImpulseInterval = platform::Rng().Range(ImpulseIntervalMin, ImpulseIntervalMax);
    m_Run.ImpulseIntervalTimer = 0;
    if (m_Run.ImpulseSequenceLimit > 0) ++m_Run.ImpulseSequenceLimitCounter;
    if (m_Run.ImpulseLimit > 0) ++m_Run.ImpulseLimitCounter;
}

void VornTimerObject::Describe(platform::Type<VornTimerObject>& type) {
    type.Extends<VornDataObject>();
    DescribeSchedule(type);
}

VornTimerObject::VornTimerObject(const VornTimerObject* source) : VornDataObject(source) { SetImpulseData(source); }

void VornTimerObject::SetImpulseData(const VornTimerObject* source) {
    if (!source) return;
    SetTimerEnabled(source->TimerEnabled());
    // Must follow `SetTimerEnabled`, whose override in the direct timer writes `Enabled` itself.
    Enabled = source->Enabled;
    CopySchedule(*source);
    ResetTimer();
}

void VornTimerObject::SetActive(bool start) {
    if (!start) {
        ResetTimer();
    } else if (!Active() && TimerEnabled()) {
        BeginRun();
    }
}

void VornTimerObject::StartWithImpulsLimit(int limit) {
    ResetTimer();
    SetActive(Enabled);
    // Set after the start because `BeginRun` replaces the whole run, limit included. A limit of 0
    // means no limit.
    m_Run.ImpulseLimit = limit;
}

void VornTimerObject::Start(bool reset) {
    if (reset) ResetTimer();
    // Also stops a running timer when `Enabled` is false.
    SetActive(Enabled);
}

void VornTimerObject::Start() { SetActive(Enabled); }

bool VornTimerObject::Stop() {
    ResetTimer();
    return TimerEnabled() && UseEnd;
}

bool VornTimerObject::Update() {
    // `AdvanceToImpulse` comes last because it spends the frame: a timer that is switched off
    // midway keeps its run and resumes where it was.
    if (!Active() || !TimerEnabled() || UseEnd || !AdvanceToImpulse()) return false;
    CountImpulse();
    return true;
}

void VornImpulsTimerObject::Describe(platform::Type<VornImpulsTimerObject>& type) {
    type.Extends<VornOwnerObject>();
    DescribeSchedule(type);
}

void VornImpulsTimerObject::Copy(const VornImpulsTimerObject* source) {
    // Copying onto itself would otherwise stop a running timer and might give its end impulse.
    if (source == this) return;
    VornInfoDataObject::Copy(source);
    SetImpulseData(source);
}

void VornImpulsTimerObject::SetImpulseData(const VornImpulsTimerObject* source) {
    if (!source) return;
    SetTimerEnabled(source->TimerEnabled());
    Enabled = source->Enabled;
    CopySchedule(*source);
    // `CopySchedule` kept the run but took the source's `UseEnd`, so it is the source's setting
    // that decides whether a running timer gives an end impulse here.
    SetActive(false);
}

void VornImpulsTimerObject::SetActive(bool start) {
    if (start) {
        if (!Active() && TimerEnabled()) BeginRun();
        return;
    }
    // The end impulse may itself stop this timer.
    if (UseEnd && Active() && !m_IsGivingEndImpulse) {
        // While this is set, a nested stop only clears the run. Without it, an `Action` that stops
        // the timer would call itself endlessly.
        m_IsGivingEndImpulse = true;
        Action();
        m_IsGivingEndImpulse = false;
    }
    // Cleared after `Action`, so the timer still counts as active during the end impulse, and a
    // run begun in there does not survive.
    m_Run = {};
}

void VornImpulsTimerObject::Update() {
    if (!Active() || !TimerEnabled() || UseEnd || UseTrigger || !AdvanceToImpulse()) return;
    Action();
    CountImpulse();
}

}  // namespace Vorn::World::inline Objects
