/*
 * Makes delayed method calls and resumes coroutines at set moments of the frame. What a routine
 * awaits becomes a wait recorded in its `RoutineRun`, which it shares with the routines nested in
 * it; `ResumeRoutines` and `ResumeAtEndOfFrame` test that record and resume the innermost frame.
 * Calls and routines are cancelled by marking them and erased later, so indices stay valid while a
 * pass runs.
 */
#include "platform/scene/detail/scheduler.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"

namespace platform {

/// One started routine, with those that it awaits.
struct RoutineRun {
    explicit RoutineRun(Routine outermost) : Outermost(std::move(outermost)) {}

    // Noting the current frame keeps `IsReady` false until the next one, so even a deadline of 0
    // waits a frame.
    void WaitFor(double deadline, std::function<bool()> condition = nullptr) {
        AwaitsEndOfFrame = false;
        SuspendedInFrame = FrameCount();
        Deadline = deadline;
        Condition = std::move(condition);
    }

    bool IsReady() const {
        if (HasEnded || AwaitsEndOfFrame || SuspendedInFrame >= FrameCount() || !HasPassed(Deadline)) return false;
        return !Condition || (Condition() && !HasEnded);  // Asking may itself end the routine.
    }

    Routine Outermost;
    Routine::Frame Innermost;
    bool HasEnded = false;
    bool AwaitsEndOfFrame = false;
    int SuspendedInFrame = 0;
    double Deadline = 0;
    std::function<bool()> Condition;
};

double DeadlineAfter(float delay) { return Engine::Current().GetClock().ExactGameTime() + (delay > 0 ? delay : 0); }

bool HasPassed(double deadline) {
    // With a deadline of 1.0, a clock at 0.999995 already counts, since 0.999995 + 0.00001 exceeds
    // 1.0.
    constexpr double kTolerance = 1e-5;
    return Engine::Current().GetClock().ExactGameTime() + kTolerance >= deadline;
}

bool RoutineHandle::IsRunning() const {
    const auto run = m_Run.lock();
    return run && !run->HasEnded;
}

void RoutineHandle::Stop() const {
    if (const auto run = m_Run.lock()) run->HasEnded = true;
}

// Hands control straight back to the awaiting routine. When the outermost one ends, the no-op
// coroutine returns control to whoever called `resume`.
Routine::Transfer Routine::promise_type::final_suspend() const noexcept {
    Run->Innermost = Caller;
    if (Caller) return {Caller};
    Run->HasEnded = true;
    return {std::noop_coroutine()};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) const {
    Run->WaitFor(0);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) const {
    Run->AwaitsEndOfFrame = true;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds seconds) const {
    Run->WaitFor(DeadlineAfter(seconds.Length));
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const Until& until) const {
    Run->WaitFor(0, until.Condition);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other) const {
    Run->WaitFor(0, [other] { return !other.IsRunning(); });
    return {};
}

// Starts the inner routine at once, within the same `resume`. A run that is already stopped
// suspends here instead, and the inner one never begins.
Routine::Transfer Routine::promise_type::await_transform(Routine&& inner) {
    if (Run->HasEnded) return {std::noop_coroutine()};
    inner.m_Frame.promise().Run = Run;
    inner.m_Frame.promise().Caller = Frame::from_promise(*this);
    Run->Innermost = inner.m_Frame;
    return {inner.m_Frame};
}

CallId Scheduler::Schedule(Component& target, std::string_view method, float delay) {
    m_Calls.push_back({++m_LastCallId, &target, std::string(method), DeadlineAfter(delay)});
    return m_LastCallId;
}

void Scheduler::Cancel(CallId id) {
    // Ids only grow and erasing keeps the order, so the list is sorted by id.
    const auto found = std::ranges::lower_bound(m_Calls, id, {}, &DelayedCall::Id);
    if (found != m_Calls.end() && found->Id == id) found->Target = nullptr;
}

void Scheduler::RunDelayedCalls() {
    std::erase_if(m_Calls, [](const DelayedCall& call) { return !call.Target; });
    m_DueCalls.clear();
    for (std::size_t i = 0; i < m_Calls.size(); ++i) {
        if (HasPassed(m_Calls[i].Due)) m_DueCalls.push_back(i);
    }
    // Earliest first, and ties in order of scheduling: dues of 2.0, 1.5 and 1.5 fire as indices 1,
    // 2, 0. Calls scheduled meanwhile are not in this list and wait for the next run, even without
    // a delay.
    std::ranges::sort(m_DueCalls, {}, [this](std::size_t i) { return std::pair(m_Calls[i].Due, i); });
    for (const std::size_t index : m_DueCalls) Fire(index);
}

void Scheduler::Fire(std::size_t index) {
    DelayedCall& call = m_Calls[index];
    Component* target = call.Target;
    if (!target) return;
    // Cleared first, so that nothing the method does can make this call fire twice.
    call.Target = nullptr;
    const std::string method = call.Method;  // The call may schedule others, which moves this one.
    if (!target->CallMethod(method)) {
        LogError(target->Object().Path() + ": " + target->GetType().Name() + " has no method \"" + method +
                 "\" to call");
    }
}

std::shared_ptr<RoutineRun> Scheduler::Adopt(Routine routine) {
    const auto run = std::make_shared<RoutineRun>(std::move(routine));
    run->Innermost = run->Outermost.m_Frame;
    run->Innermost.promise().Run = run.get();
    return m_Runs.emplace_back(run);
}

void Scheduler::Begin(RoutineRun& run) { run.Innermost.resume(); }

void Scheduler::ResumeRoutines() {
    // The count is fixed beforehand, so routines started by a resumed one are not visited in this
    // pass.
    for (std::size_t i = 0, count = m_Runs.size(); i < count; ++i) {
        const RoutineRun& run = *m_Runs[i];
        if (run.IsReady()) run.Innermost.resume();
    }
}

void Scheduler::ResumeAtEndOfFrame() {
    for (std::size_t i = 0, count = m_Runs.size(); i < count; ++i) {
        const RoutineRun& run = *m_Runs[i];
        if (!run.HasEnded && run.AwaitsEndOfFrame) run.Innermost.resume();
    }
}

void Scheduler::DropEndedRoutines() {
    std::erase_if(m_Runs, [](const auto& run) { return run->HasEnded; });
}

}  // namespace platform
