#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/platform.h"

/// The kit's scheduler of delayed calls. It lives on the object "Timers", which it makes on first use and keeps across
/// scene loads. Calls that fall due in the same frame run newest first, and a call can come one frame late.
///
///     rk_Timer::In(0.4f, {*this, [this] { Nudge(); }}, &m_Timer);
class rk_Timer : public platform::Component {
    struct Entry;
    struct Schedule;

public:
    static constexpr int MaxEventsPerFrame = 500;
    static constexpr int kForever = 0;         ///< As a number of iterations.
    static constexpr float kSameAsDelay = -1;  ///< As an interval.

    /// A function that is dropped uncalled once its owner has been destroyed.
    template <class... Args>
    struct OwnedFunction {
        OwnedFunction() = default;
        /// `method_name` is a literal, by which `CancelAll` can find the call.
        OwnedFunction(const platform::Referable& owner, std::function<void(Args...)> call,
                      std::string_view method_name = {})
            : Owner(owner.GetHandle()), Call(std::move(call)), MethodName(method_name) {}

        platform::Handle Owner;
        std::function<void(Args...)> Call;
        std::string_view MethodName;
    };
    using Callback = OwnedFunction<>;
    using ArgCallback = OwnedFunction<const platform::Value&>;

    /// Controls the call last scheduled with it. Times are game time; an inactive handle answers 0 or false.
    class Handle {
    public:
        bool Active() const { return Current() != nullptr; }
        int Id() const { return Active() ? m_Id : 0; }
        std::string_view MethodName() const;

        void Cancel();
        /// Makes the call now, as one of its iterations.
        void Execute();

        bool Paused() const;
        void SetPaused(bool paused);
        /// True once the call is gone.
        bool CancelOnLoad() const;
        void SetCancelOnLoad(bool cancel);

        int IterationsTotal() const { return Active() ? m_StartIterations : 0; }
        int IterationsLeft() const;
        float Interval() const;
        float Delay() const { return TimeOfFirstIteration() - TimeOfInitiation(); }
        /// How long it has run unpaused.
        float Duration() const;
        float DurationTotal() const;
        float DurationLeft() const;
        float TimeOfInitiation() const;
        float TimeOfFirstIteration() const { return Active() ? m_FirstDueTime : 0; }
        float TimeOfNextIteration() const;
        float TimeOfLastIteration() const;
        float TimeUntilNextIteration() const;

    private:
        friend class rk_Timer;

        Entry* Current() const;

        std::weak_ptr<Entry> m_Event;
        int m_Id = 0;
        int m_StartIterations = 1;
        float m_FirstDueTime = 0;
    };

    // Scheduling with a handle that is still active cancels its earlier call.
    static void In(float delay, Callback callback, Handle* handle = nullptr);
    static void In(float delay, Callback callback, int iterations, Handle* handle = nullptr);
    static void In(float delay, Callback callback, int iterations, float interval, Handle* handle = nullptr);
    static void In(float delay, ArgCallback callback, platform::Value arguments, Handle* handle = nullptr);
    static void In(float delay, ArgCallback callback, platform::Value arguments, int iterations,
                   Handle* handle = nullptr);
    static void In(float delay, ArgCallback callback, platform::Value arguments, int iterations, float interval,
                   Handle* handle = nullptr);
    /// Calls at once when there is no delay.
    static void NowOrIn(float delay, Callback callback);
    /// Makes the handle a stopwatch.
    static void Start(Handle& handle);

    static void Cancel(Handle& handle) { handle.Cancel(); }
    static void CancelAll();
    static void CancelAll(std::string_view method_name);
    static void DestroyAll();

protected:
    void OnCreate() override;
    void OnFrame() override;
};
