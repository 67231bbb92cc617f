/*
 * Carries out the life cycle of a component and hands its delayed calls and routines to the
 * `Scheduler`. `Settle` is the centre: it compares the state the flags call for with the current
 * one and runs the hooks between them. `SetEnabled` and `RunDestruction` change a flag and then
 * rely on it.
 */
#include "platform/scene/component.h"

#include <algorithm>

#include "platform/scene/detail/passes.h"
#include "platform/scene/detail/scheduler.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"

namespace platform {

std::size_t ComponentQuery::NewId() {
    static std::size_t next = 0;
    return next++;
}

void Component::SetEnabled(bool enabled) {
    if (m_IsEnabled == enabled) return;
    m_IsEnabled = enabled;
    // Before creation only the flag is noted; `Settle` reads it when the component is created.
    if (m_IsCreated) Settle();
}

// The `dynamic_cast` runs once for each pair of class and query, and its answer is kept for all
// components of the class. Query 5 on a table of 3 entries grows it to 6, filled with -1, so that
// a stored 0 still counts as an answer.
bool Component::Is(const ComponentQuery& query) const {
    constexpr std::int8_t kNotAsked = -1;
    std::vector<std::int8_t>& answers = *m_QueryAnswers;
    if (query.Id >= answers.size()) answers.resize(query.Id + 1, kNotAsked);
    if (answers[query.Id] == kNotAsked) answers[query.Id] = query.Matches(*this);
    return answers[query.Id];
}

FieldAccess Component::FindField(std::string_view name) { return GetType().FindField(dynamic_cast<void*>(this), name); }

std::optional<Value> Component::CallMethod(std::string_view name, std::span<const Value> arguments) {
    const MethodInfo* method = GetType().FindMethod(name, arguments);
    if (!method) return std::nullopt;
    return std::optional<Value>(std::in_place, method->Call(*this, arguments));
}

CallId Component::CallLater(std::string_view method, float delay) {
    return Engine::State<Scheduler>().Schedule(*this, method, delay);
}

void Component::CancelCall(CallId call) { Engine::State<Scheduler>().Cancel(call); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_Object->IsActive() || m_IsDying) return {};
    std::erase_if(m_Routines, [](const RoutineHandle& each) { return !each.IsRunning(); });
    const std::shared_ptr<RoutineRun> run = Engine::State<Scheduler>().Adopt(std::move(routine));
    // The handle is listed before the routine begins, because its first stretch may itself call
    // `StopAllRoutines`.
    m_Routines.emplace_back(run);
    Scheduler::Begin(*run);
    return RoutineHandle(run);
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : m_Routines) routine.Stop();
    m_Routines.clear();
}

void Component::OnPhysicsStep() { Engine::State<Passes>().LeaveForGood(*this, Pass::PhysicsStep); }
void Component::OnFrame() { Engine::State<Passes>().LeaveForGood(*this, Pass::Frame); }
void Component::OnAfterFrame() { Engine::State<Passes>().LeaveForGood(*this, Pass::AfterFrame); }
void Component::OnOverlay() { Engine::State<Passes>().LeaveForGood(*this, Pass::Overlay); }

void Component::FinishReading() {
    GetType().BindFields(dynamic_cast<void*>(this), *this);
    OnAfterRead();
}

void Component::Settle() {
    // Asked again after `OnCreate`, which may have deactivated or destroyed the object.
    const auto is_present = [this] { return m_Object->IsActive() && !m_IsDying; };
    if (is_present() && !std::exchange(m_IsCreated, true)) OnCreate();

    const bool should_be_awake = is_present() && m_IsEnabled;
    // The flag changes before the hooks run, so a hook that comes back here finds the state up to
    // date. If `OnCreate` disables the component, both calls see false against false and
    // `OnEnable` does not run.
    if (std::exchange(m_IsAwake, should_be_awake) == should_be_awake) return;
    if (should_be_awake) {
        // Joining comes before the hook, so if `OnEnable` disables the component, the nested
        // `Leave` has the last word. The branch below keeps the same order for `OnDisable`.
        Engine::State<Passes>().Join(*this);
        OnEnable();
    } else {
        Engine::State<Passes>().Leave(*this);
        OnDisable();
    }
}

// An `OnDisable` that destroys the object comes back here, and `OnDestroy` then runs before the handles die.
void Component::RunDestruction() {
    // Set first, so that `Settle` puts the component to sleep and `StartRoutine` refuses new
    // routines from the last hooks.
    m_IsDying = true;
    StopAllRoutines();
    Settle();
    // A component that was never created gets no `OnDestroy`, and a nested destruction does not
    // run it twice.
    if (std::exchange(m_IsCreated, false)) OnDestroy();
}

}  // namespace platform
