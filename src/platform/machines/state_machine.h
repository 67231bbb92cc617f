#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/machines/script.h"
#include "platform/machines/variables.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace platform {

/// What a button sends to the machines of its object.
inline constexpr std::string_view kClickEvent = "click";
inline constexpr std::string_view kChangedEvent = "changed";
inline constexpr std::string_view kSubmitEvent = "submit";

/// Wires events to actions, as docs/interface.md describes. Each time it is enabled it starts afresh, with its
/// variables as they were: in that frame's passes, or at once when an event comes first.
class StateMachine final : public Component {
public:
    static void Describe(Type<StateMachine>& type);

    Variables Locals;  ///< "Variables" in scene data.
    /// Raised for every event that reaches the machine, answered or not.
    Event<const std::string&> Received;

    /// The event has been handled when this returns. A machine that is switched off takes none.
    void Send(std::string_view event);
    void GoTo(std::string_view state);
    /// Empty without a state.
    std::string StateName() const { return m_State ? m_State->Name : std::string(); }

    /// Logs an error that says which machine and state it is about.
    void Report(std::string_view problem) const;

private:
    /// One run of a script, which ends when its ticket is made void.
    struct Ticket {
        bool IsVoid = false;
    };
    using Tickets = std::map<std::string, std::shared_ptr<Ticket>, std::less<>>;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override { StartIfDue(); }
    void OnAfterFrame() override { StartIfDue(); }
    void OnDisable() override { StopAllRoutines(); }
    void OnTriggerEnter(Collider& other) override { SendForTrigger("trigger_enter", other); }
    void OnTriggerExit(Collider& other) override { SendForTrigger("trigger_exit", other); }

    void StartIfDue();
    void SendForTrigger(std::string_view event, const Collider& other);
    bool Answer(std::string_view event, const EventScripts& scripts, Tickets& tickets);
    void Run(const Script& script, std::shared_ptr<Ticket>& ticket);
    Routine Perform(Script script, std::shared_ptr<Ticket> ticket);
    static void EndScripts(Tickets& tickets);
    void Halt();
    const MachineState* FindState(std::string_view name) const;
    void CheckStateNames(const Script& script) const;

    Variables m_Globals;
    Script m_Do;
    EventScripts m_On;
    MachineStates m_States;

    const MachineState* m_State = nullptr;
    Tickets m_StateTickets;
    Tickets m_MachineTickets;
    int m_Nesting = 0;
    bool m_IsStartDue = false;
};

/// To every machine on the object. Nothing happens without an object or a machine.
void SendEvent(const SceneObject* object, std::string_view event);

}  // namespace platform
