/*
 * Runs the start and stop of a two-state action, with conditions that may refuse and times before
 * which neither may happen. TryStart and TryStop check the times, then the conditions; Start, Stop
 * and the automatic stop skip both. All of them change state through SetActive, which runs the
 * callbacks by way of Begin or End, and these set the time from which the next change may be
 * tried. The hub fills the callback and condition lists through Register.
 */
#include "game/play/kit/events/activity.h"

#include <algorithm>

#include "game/play/kit/events/event_handler.h"

namespace {

constexpr float kShortestActivity = 0.001f;

// The values are positions in the table that Invokers returns, and Register switches on them, so
// both must keep the same order: "CanStart_" is entry 4 and so is kCanStart.
enum ActivityInvoker { kOnStart, kOnStop, kOnFailStart, kOnFailStop, kCanStart, kCanStop };

void WarnOfCappedDuration(std::string_view attempt, std::string_view name, std::string_view cap) {
    platform::LogWarning("Warning: (rk_Activity) Tried to set " + std::string(attempt) + " for '" + std::string(name) +
                         "'. Capping at " + std::string(cap) + ".");
}

void ReportMissingParameter(std::string_view attempt, std::string_view name) {
    platform::LogError("Error: (rk_Activity) Tried to " + std::string(attempt) + " '" + std::string(name) +
                       "' but this activity takes no parameters.");
}

}  // namespace

bool rk_Activity<>::TryStart(bool start_if_allowed) {
    // The argument belongs to the current run here, so it stays. The refusals below clear it,
    // because the typed TryStart has stored it already. Only a refusal by a condition runs the
    // fail callbacks; one for time is silent.
    if (m_Active) return false;
    if (platform::GameTime() < NextAllowedStartTime) {
        m_Argument = {};
        return false;
    }
    if (!AllAgree(StartConditions)) {
        m_Argument = {};
        if (start_if_allowed) FailStartCallbacks();
        return false;
    }
    if (start_if_allowed) SetActive(true);
    return true;
}

bool rk_Activity<>::TryStop(bool stop_if_allowed) {
    if (!m_Active || platform::GameTime() < NextAllowedStopTime) return false;
    if (!AllAgree(StopConditions)) {
        if (stop_if_allowed) FailStopCallbacks();
        return false;
    }
    if (stop_if_allowed) SetActive(false);
    return true;
}

void rk_Activity<>::Start(float forced_active_duration) {
    SetActive(true);
    // On a fresh start Begin has just set the time from MinDuration, so this has to come after it.
    // Started at 10 with a MinDuration of 2 and a forced 5, the stop time goes from 12 to 15.
    if (forced_active_duration > 0) NextAllowedStopTime = platform::GameTime() + forced_active_duration;
}

void rk_Activity<>::Stop(float forced_pause_duration) {
    SetActive(false);
    if (forced_pause_duration > 0) Disallow(forced_pause_duration);
}

void rk_Activity<>::Disallow(float duration) { NextAllowedStartTime = platform::GameTime() + duration; }

void rk_Activity<>::SetActive(bool active) {
    if (active == m_Active) return;
    // Set before the callbacks run, so they see the new state, and a callback that asks for the
    // same state again returns at once.
    m_Active = active;
    active ? Begin() : End();
}

void rk_Activity<>::Begin() {
    StartCallbacks();
    NextAllowedStopTime = platform::GameTime() + m_MinDuration;
    if (m_MaxDuration > 0) rk_Timer::In(m_MaxDuration, {Hub(), [this] { SetActive(false); }}, &m_ForceStopTimer);
}

void rk_Activity<>::End() {
    StopCallbacks();
    // Cleared only after the stop callbacks, which may still read it.
    m_Argument = {};
    Disallow(m_MinPause);
}

bool rk_Activity<>::AllAgree(const Conditions& conditions) {
    bool allowed = true;
    conditions(allowed);
    return allowed;
}

platform::Value rk_Activity<>::Argument() const {
    if (!TakesArgument()) ReportMissingParameter("fetch argument from", Name());
    return m_Argument;
}

void rk_Activity<>::SetArgument(platform::Value argument) {
    if (!TakesArgument()) return ReportMissingParameter("set argument for", Name());
    m_Argument = std::move(argument);
}

void rk_Activity<>::SetMinPause(float seconds) { m_MinPause = std::max(0.0f, seconds); }

void rk_Activity<>::SetMinDuration(float seconds) {
    m_MinDuration = std::max(kShortestActivity, seconds);
    // The limit already set wins: with a maximum of 2, asking for 5 leaves both at 2 and logs a
    // warning.
    if (m_MaxDuration == kNoMaximum || m_MinDuration <= m_MaxDuration) return;
    m_MinDuration = m_MaxDuration;
    WarnOfCappedDuration("MinDuration longer than MaxDuration", Name(), "MaxDuration");
}

void rk_Activity<>::SetAutoDuration(float seconds) {
    // Only exactly -1 means no limit. Zero is raised to 0.001, and with a MinDuration of 3 a
    // request for 1 becomes 3.
    m_MaxDuration = seconds == kNoMaximum ? kNoMaximum : std::max(kShortestActivity, seconds);
    if (m_MaxDuration == kNoMaximum || m_MaxDuration >= m_MinDuration) return;
    m_MaxDuration = m_MinDuration;
    WarnOfCappedDuration("MaxDuration shorter than MinDuration", Name(), "MinDuration");
}

std::span<const rk_Event::Invoker> rk_Activity<>::Invokers() const {
    static const Invoker invokers[] = {
        {"OnStart_", typeid(void), typeid(void)},     {"OnStop_", typeid(void), typeid(void)},
        {"OnFailStart_", typeid(void), typeid(void)}, {"OnFailStop_", typeid(void), typeid(void)},
        {"CanStart_", typeid(bool), typeid(void)},    {"CanStop_", typeid(bool), typeid(void)}};
    return invokers;
}

void rk_Activity<>::Register(platform::Component& target, const platform::MethodInfo& method, int invoker) {
    const auto callback = [&target, call = method.As<void>()] { call(target); };
    const auto condition = [&target, ask = method.As<bool>()](bool& allowed) { allowed = allowed && ask(target); };
    switch (invoker) {
        case kOnStart: StartCallbacks.Subscribe(target, callback); break;
        case kOnStop: StopCallbacks.Subscribe(target, callback); break;
        case kOnFailStart: FailStartCallbacks.Subscribe(target, callback); break;
        case kOnFailStop: FailStopCallbacks.Subscribe(target, callback); break;
        case kCanStart: StartConditions.Subscribe(target, condition); break;
        case kCanStop: StopConditions.Subscribe(target, condition); break;
    }
}

void rk_Activity<>::Unregister(const platform::Component& target) {
    for (Event<>* list : {&StartCallbacks, &StopCallbacks, &FailStartCallbacks, &FailStopCallbacks}) {
        list->Unsubscribe(target);
    }
    StartConditions.Unsubscribe(target);
    StopConditions.Unsubscribe(target);
}
