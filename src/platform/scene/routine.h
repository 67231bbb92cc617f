#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

struct RoutineRun;

/// Refers to a started routine. Awaiting it waits until that routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : m_Run(std::move(run)) {}

    bool IsRunning() const;
    /// From inside the routine itself, it ends at its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> m_Run;
};

// What a routine can `co_await`, besides a `RoutineHandle` and another `Routine` (which runs as a part of it).

struct NextFrame {};
struct EndOfFrame {};

/// Scaled seconds, and at least until the next frame.
struct Seconds {
    explicit Seconds(float length) : Length(length) {}
    float Length;
};

/// Asked once a frame, from the next frame on.
struct Until {
    explicit Until(std::function<bool()> condition) : Condition(std::move(condition)) {}
    std::function<bool()> Condition;
};

/// A coroutine that a component runs over several frames: see `Component::StartRoutine`. Take arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// Suspends one routine and goes on with another.
    struct Transfer {
        std::coroutine_handle<> Next;
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return Next; }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineRun* Run = nullptr;
        Frame Caller;  ///< Null for the outermost routine of a run.

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Transfer final_suspend() const noexcept;
        void return_void() const {}
        void unhandled_exception() const { throw; }

        std::suspend_always await_transform(NextFrame) const;
        std::suspend_always await_transform(EndOfFrame) const;
        std::suspend_always await_transform(Seconds seconds) const;
        std::suspend_always await_transform(const Until& until) const;
        std::suspend_always await_transform(const RoutineHandle& other) const;
        Transfer await_transform(Routine&& inner);
    };

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, nullptr)) {}
    ~Routine() {
        if (m_Frame) m_Frame.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

}  // namespace platform
