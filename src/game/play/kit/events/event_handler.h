#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "game/play/kit/events/activity.h"
#include "game/play/kit/events/event.h"

class rk_Component;

/// An actor's event hub. A subclass declares the events as fields; the actor's components register, and their
/// described methods and properties are bound by name: "CanStart_Reload" becomes a start condition of `Reload`.
class rk_EventHandler : public platform::Component {
public:
    /// Before the hub has been created, the target waits for that.
    void Register(platform::Component* target);
    void Unregister(const platform::Component* target);

protected:
    void OnCreate() override;

    const std::vector<rk_Event*>& Events() const { return m_Events; }

private:
    friend class rk_Event;

    struct Slot {
        rk_Event* Target;
        int Invoker;
    };

    void StoreCallbackNames();
    void Bind(platform::Component& target, const std::string& callback_name, const platform::MethodInfo& method);

    bool m_Initialized = false;
    std::vector<rk_Event*> m_Events;
    std::unordered_map<std::string, Slot> m_EventsByCallback;
    std::vector<Ref<platform::Component>> m_PendingRegistrants;
};

/// A hub whose activities switch the component states of the same name on every kit component below it.
class rk_StateEventHandler : public rk_EventHandler {
public:
    /// Brings every such state in line with its activity again.
    void RefreshActivityStates();
    void SetState(std::string_view state, bool enabled);

protected:
    void OnCreate() override;

private:
    void BindStateToActivity(rk_Activity<>& activity);

    std::vector<Ref<rk_Component>> m_StateTargets;
    std::vector<rk_Activity<>*> m_Activities;
};
