#pragma once

#include "game/play/kit/core/timer.h"
#include "game/play/kit/events/event.h"

template <class T = void>
class rk_Activity;

/// An action with a start and a stop, either of which can be refused. It binds "OnStart_", "OnStop_", "CanStart_",
/// "CanStop_", "OnFailStart_" and "OnFailStop_" with its name. Times are seconds of game time.
template <>
class rk_Activity<void> : public rk_Event {
public:
    static constexpr float kNoMaximum = -1;

    using rk_Event::rk_Event;

    Event<> StartCallbacks;
    Event<> StopCallbacks;
    Event<> FailStartCallbacks;
    Event<> FailStopCallbacks;
    float NextAllowedStartTime = 0;
    float NextAllowedStopTime = 0;

    // With false, these only ask.
    bool TryStart(bool start_if_allowed = true);
    bool TryStop(bool stop_if_allowed = true);

    // These ask no condition. The duration holds even when nothing changes.
    void Start(float forced_active_duration = 0);
    void Stop(float forced_pause_duration = 0);
    void Disallow(float duration);

    bool Active() const { return m_Active; }
    void SetActive(bool active);

    /// That of the current run. An error for an activity that takes none.
    platform::Value Argument() const;
    void SetArgument(platform::Value argument);

    float MinPause() const { return m_MinPause; }
    void SetMinPause(float seconds);
    float MinDuration() const { return m_MinDuration; }
    void SetMinDuration(float seconds);
    /// The activity stops by itself after this long. A start callback may still set it for its own run.
    float AutoDuration() const { return m_MaxDuration; }
    void SetAutoDuration(float seconds);

    std::span<const Invoker> Invokers() const override;
    void Register(platform::Component& target, const platform::MethodInfo& method, int invoker) override;
    void Unregister(const platform::Component& target) override;

protected:
    virtual bool TakesArgument() const { return false; }

private:
    /// Each is asked only while all before it have agreed.
    using Conditions = Event<bool& /*allowed*/>;

    static bool AllAgree(const Conditions& conditions);
    void Begin();
    void End();

    Conditions StartConditions;
    Conditions StopConditions;
    rk_Timer::Handle m_ForceStopTimer;
    platform::Value m_Argument;
    bool m_Active = false;
    float m_MinPause = 0;
    float m_MinDuration = 0;
    float m_MaxDuration = kNoMaximum;
};

/// An activity that is started with an argument, which its callbacks read back from it.
template <class T>
class rk_Activity : public rk_Activity<> {
public:
    using rk_Activity<>::rk_Activity;

    bool TryStart(const T& argument) {
        if (Active()) return false;
        SetArgument(argument);
        return rk_Activity<>::TryStart();
    }

    /// Zero between runs.
    T Argument() const { return rk_Activity<>::Argument().template As<T>().value_or(T{}); }

private:
    bool TakesArgument() const override { return true; }
};
