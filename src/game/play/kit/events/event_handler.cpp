/*
 * Connects components to an actor's events by name, and passes activity changes on as component
 * states. Each event adds itself to the hub's list when constructed; OnCreate turns that list into
 * a table of callback names and then binds the components that registered too early. After that,
 * Register looks up a component's methods and properties in the table, and Bind logs a wrong
 * signature instead of binding it. The state hub also subscribes to its activities, so that a
 * start or stop reaches the kit components below it.
 */
#include "game/play/kit/events/event_handler.h"

#include <algorithm>

#include "game/play/kit/core/component.h"

namespace {

/// Empty when the method suits the invoker.
std::string SignatureProblem(const platform::MethodInfo& method, const rk_Event::Invoker& invoker) {
    using platform::ShortTypeName;
    const std::string name = "'" + std::string(method.Name) + "'";
    const std::size_t count = method.Parameters.size();
    const std::size_t expected_count = invoker.Parameter == typeid(void) ? 0 : 1;

    if (*method.Result != invoker.Result) {
        return "Return type (" + ShortTypeName(*method.Result) + ") is not valid for " + name +
               ". Return type declared in event handler was: (" + ShortTypeName(invoker.Result) + ").";
    }
    if (count > expected_count) {
        return "Can't register method " + name + " with " + std::to_string(count) +
               " parameters. Max parameter count: 1 of type (" + ShortTypeName(invoker.Parameter) + ").";
    }
    if (count < expected_count) {
        return "Can't register method " + name + " with 0 parameters. Expected: 1 parameter of type (" +
               ShortTypeName(invoker.Parameter) + ").";
    }
    if (count == 1 && *method.Parameters[0].Id != invoker.Parameter) {
        return "Parameter type (" + ShortTypeName(*method.Parameters[0].Id) + ") is not valid for " + name +
               ". Parameter type declared in event handler was: (" + ShortTypeName(invoker.Parameter) + ").";
    }
    return {};
}

void ReportHubError(const rk_EventHandler& hub, const std::string& problem) {
    platform::LogError("Error: (" + rk_Utility::TextOf(hub) + ") " + problem);
}

}  // namespace

// The hub keeps a plain pointer, so an event has to live as long as its hub, as a field of it
// does. Base members are constructed before a subclass's fields, so the list exists by then.
rk_Event::rk_Event(rk_EventHandler& hub, std::string_view name) : m_Hub(hub), m_Name(name) {
    hub.m_Events.push_back(this);
}

void rk_EventHandler::OnCreate() {
    StoreCallbackNames();
    // Has to be set before the loop: otherwise Register would put each target back on the list and
    // the loop would never end. The list is emptied from the back, so of two waiting components
    // with the same getter, the one that registered first is bound last and counts.
    m_Initialized = true;
    for (; !m_PendingRegistrants.empty(); m_PendingRegistrants.pop_back()) {
        if (platform::Component* target = m_PendingRegistrants.back()) Register(target);
    }
}

void rk_EventHandler::StoreCallbackNames() {
    if (m_Events.empty()) {
        platform::LogWarning("Warning: (" + rk_Utility::TextOf(*this) + ") Found no fields to store as events.");
    }
    for (rk_Event* event : m_Events) {
        int index = 0;
        for (const rk_Event::Invoker& invoker : event->Invokers()) {
            // For Reload, "CanStart_Reload" leads to that event with index 4, its place in
            // Invokers. Two events with the same full callback name share one key, and the later
            // one keeps it.
            m_EventsByCallback[std::string(invoker.Prefix).append(event->Name())] = {event, index++};
        }
    }
}

void rk_EventHandler::Register(platform::Component* target) {
    if (!target) return ReportHubError(*this, "Target object was null.");
    if (!m_Initialized) return m_PendingRegistrants.push_back(target);

    for (const platform::MethodInfo& method : target->GetType().Methods()) {
        Bind(*target, std::string(method.Name), method);
    }
    constexpr std::string_view kValuePrefix = "OnValue_";
    for (const platform::PropertyInfo& property : target->GetType().Properties()) {
        if (!property.Name.starts_with(kValuePrefix)) continue;
        const std::string_view value = property.Name.substr(kValuePrefix.size());
        // "OnValue_Health" is cut to "Health" and looked up as "Get OnValue_Health", so getter and
        // setter have separate keys. A read-only property binds just the getter.
        Bind(*target, std::string(rk_Event::kGetterPrefix).append(value), property.Get);
        if (property.Set) Bind(*target, std::string(rk_Event::kSetterPrefix).append(value), property.Set);
    }
}

void rk_EventHandler::Bind(platform::Component& target, const std::string& callback_name,
                           const platform::MethodInfo& method) {
    const auto found = m_EventsByCallback.find(callback_name);
    if (found == m_EventsByCallback.end()) return;
    const auto [event, invoker] = found->second;
    const std::string problem = SignatureProblem(method, event->Invokers()[invoker]);
    if (!problem.empty()) return ReportHubError(*this, problem);
    event->Register(target, method, invoker);
}

void rk_EventHandler::Unregister(const platform::Component* target) {
    if (!target) return ReportHubError(*this, "Target object was null.");
    for (rk_Event* event : m_Events) event->Unregister(*target);
    // A component that leaves before the hub is created must not be bound when it is.
    std::erase(m_PendingRegistrants, target);
}

void rk_StateEventHandler::OnCreate() {
    rk_EventHandler::OnCreate();
    const auto targets = Object().GetComponentsInChildren<rk_Component>(platform::Inactive::Include);
    m_StateTargets.assign(targets.begin(), targets.end());
    for (rk_Event* event : Events()) {
        // The cast also finds activities with an argument, such as SetWeapon, since they derive
        // from the plain one.
        if (auto* activity = dynamic_cast<rk_Activity<>*>(event)) BindStateToActivity(*activity);
    }
}

void rk_StateEventHandler::BindStateToActivity(rk_Activity<>& activity) {
    const std::string_view name = activity.Name();
    if (name.empty()) return ReportHubError(*this, "Can't bind a state to an activity without a name.");
    m_Activities.push_back(&activity);
    activity.StartCallbacks.Subscribe(*this, [this, name] { SetState(name, true); });
    activity.StopCallbacks.Subscribe(*this, [this, name] { SetState(name, false); });
}

void rk_StateEventHandler::RefreshActivityStates() {
    // Idle activities are passed on too, which switches off a state that was set by hand.
    for (const rk_Activity<>* activity : m_Activities) SetState(activity->Name(), activity->Active());
}

void rk_StateEventHandler::SetState(std::string_view state, bool enabled) {
    for (rk_Component* target : m_StateTargets) {
        if (target) target->SetState(state, enabled, /*recursive=*/true, /*include_disabled=*/true);
    }
}
