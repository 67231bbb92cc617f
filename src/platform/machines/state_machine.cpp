/*
 * Runs a machine's scripts as routines, in answer to events and changes of state. Enabling only
 * marks a start as due; the next frame pass, Send or GoTo carries it out through StartIfDue, which
 * runs the machine's own Do and then enters the first state unless one was chosen. Run gives each
 * run a ticket, and Perform stops once that ticket is void. A change of state voids the state's
 * tickets and leaves the machine's.
 */
#include "platform/machines/state_machine.h"

#include <algorithm>

#include "platform/machines/operands.h"
#include "platform/machines/verbs.h"
#include "platform/physics/collider.h"
#include "platform/scene/describe.h"

namespace platform {
namespace {

/// So many scripts started one from another, with no wait between, are taken for an endless cycle.
constexpr int kMaxScriptNesting = 200;

/// Only colliders with this tag raise "trigger_enter" and "trigger_exit".
constexpr std::string_view kTriggeringTag = "Player";

/// No event has this name, so it can stand for a "Do" among the tickets.
const std::string kEntryScript;

void PutOnTop(std::vector<const Action*>& stack, const Script& script) {
    if (!script.Actions) return;
    // Pushed last to first, so that the first is popped first: a, b, c go in as c, b, a. A branch
    // put on top runs before what is left of its script.
    for (auto action = script.Actions->rbegin(); action != script.Actions->rend(); ++action) stack.push_back(&*action);
}

}  // namespace

void StateMachine::Describe(Type<StateMachine>& type) {
    type.Fields(FIELD_AS("Variables", Locals), FIELD(m_Globals), FIELD(m_Do), FIELD(m_On), FIELD(m_States));
    type.Methods(METHOD(Send), METHOD(GoTo));
    type.Properties(GETTER(StateName));
}

void StateMachine::OnCreate() {
    // Declare keeps values that exist already: if a variable stands at 5, a machine that declares
    // it as 0 leaves it at 5.
    GlobalVariables().Declare(m_Globals);
    CheckStateNames(m_Do);
    for (const auto& [event, script] : m_On) CheckStateNames(script);
    for (const MachineState& state : m_States.All) {
        CheckStateNames(state.Do);
        for (const auto& [event, script] : state.On) CheckStateNames(script);
    }
}

void StateMachine::OnEnable() { m_IsStartDue = true; }

void StateMachine::StartIfDue() {
    // The flag is cleared first, because the scripts started below may call Send or GoTo, which
    // come back here.
    if (!std::exchange(m_IsStartDue, false)) return;
    EndScripts(m_StateTickets);
    EndScripts(m_MachineTickets);
    m_State = nullptr;
    Run(m_Do, m_MachineTickets[kEntryScript]);
    if (!m_State && !m_States.All.empty()) GoTo(m_States.All.front().Name);
}

void StateMachine::Send(std::string_view event) {
    if (!IsActiveAndEnabled()) return;
    StartIfDue();
    Received(std::string(event));
    // The state's script comes before the machine's, and an event that it answers goes no further.
    if (m_State && Answer(event, m_State->On, m_StateTickets)) return;
    Answer(event, m_On, m_MachineTickets);
}

void StateMachine::GoTo(std::string_view state) {
    const MachineState* next = FindState(state);
    if (!next || !IsActiveAndEnabled()) return;
    StartIfDue();
    EndScripts(m_StateTickets);
    // This points into m_States.All, so that list must not change while a state is set.
    m_State = next;
    Run(next->Do, m_StateTickets[kEntryScript]);
}

void StateMachine::Report(std::string_view problem) const {
    const std::string state = m_State ? ", state " + m_State->Name : "";
    LogError("State machine on " + Object().Path() + state + ": " + std::string(problem));
}

void StateMachine::SendForTrigger(std::string_view event, const Collider& other) {
    if (other.Object().Tag() == kTriggeringTag) Send(event);
}

bool StateMachine::Answer(std::string_view event, const EventScripts& scripts, Tickets& tickets) {
    const auto found = scripts.find(event);
    if (found == scripts.end()) return false;
    Run(found->second, tickets[found->first]);
    return true;
}

void StateMachine::Run(const Script& script, std::shared_ptr<Ticket>& ticket) {
    if (!script.Actions || !IsActiveAndEnabled()) return;
    // Two states whose Do goes to the other nest one Run inside the next; the 201st finds
    // m_Nesting at 200 and halts the machine.
    if (m_Nesting >= kMaxScriptNesting) return Halt();
    // A script started again for the same event replaces its earlier run, which stops at its next
    // check.
    if (ticket) ticket->IsVoid = true;
    ticket = std::make_shared<Ticket>();
    ++m_Nesting;
    StartRoutine(Perform(script, ticket));
    --m_Nesting;
}

// Holds its own copy of the script, since the pending pointers lead into the list that it shares.
Routine StateMachine::Perform(Script script, std::shared_ptr<Ticket> ticket) {
    std::vector<const Action*> pending;
    PutOnTop(pending, script);
    while (!pending.empty() && !ticket->IsVoid) {
        const Action& action = *pending.back();
        pending.pop_back();
        const ActionOutcome outcome = action.Kind->Perform(Operands(*this), action.Data);
        if (outcome.EndsScript) co_return;
        if (outcome.Branch) PutOnTop(pending, *outcome.Branch ? action.Then : action.Else);
        if (outcome.IsOver) {
            // The ticket is asked first, so a voided run wakes without asking its action again,
            // and the loop then ends.
            const Until over([&] { return ticket->IsVoid || outcome.IsOver(); });
            co_await over;
        }
    }
}

void StateMachine::EndScripts(Tickets& tickets) {
    for (const auto& [event, ticket] : tickets) {
        if (ticket) ticket->IsVoid = true;
    }
}

void StateMachine::Halt() {
    Report("it cycles without end and is stopped");
    EndScripts(m_StateTickets);
    EndScripts(m_MachineTickets);
    SetEnabled(false);
}

const MachineState* StateMachine::FindState(std::string_view name) const {
    const auto found = std::ranges::find(m_States.All, name, &MachineState::Name);
    if (found != m_States.All.end()) return &*found;
    Report("unknown state \"" + std::string(name) + '"');
    return nullptr;
}

void StateMachine::CheckStateNames(const Script& script) const {
    if (!script.Actions) return;
    for (const Action& action : *script.Actions) {
        // FindState is called for its report alone, so that a wrong name shows up as soon as the
        // machine is created.
        if (const Json* state = action.Data.Find("goto")) FindState(state->String());
        CheckStateNames(action.Then);
        CheckStateNames(action.Else);
    }
}

void SendEvent(const SceneObject* object, std::string_view event) {
    if (!object) return;
    for (StateMachine* machine : object->GetComponents<StateMachine>()) machine->Send(event);
}

}  // namespace platform
