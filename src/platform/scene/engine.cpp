/*
 * Runs the game frame by frame and owns the engine's states. `Step` takes a frame through a fixed
 * order of clock, systems, component passes, delayed calls, routines, drawing and destruction.
 * States made through `State` land in `AdoptState`, which files them by slot for lookup and by age
 * for teardown; those that are systems also join the frame.
 */
#include "platform/scene/engine.h"

#include <stdexcept>

#include "platform/math/date_time.h"
#include "platform/scene/detail/passes.h"
#include "platform/scene/detail/scene_store.h"
#include "platform/scene/detail/scheduler.h"
#include "platform/scene/scenes.h"
#include "platform/scene/type_registry.h"

namespace platform {

Engine::Engine(EngineOptions options) : m_Options(std::move(options)), m_Random(m_Options.Seed) {
    if (s_Current) throw std::logic_error("only one engine can exist at a time");
    // Set before the first `State` call, which reaches the engine through this pointer.
    s_Current = this;
    // Made first, so that they go last.
    State<Calendar>();
    State<Passes>();
    State<Scheduler>();
    State<Scene>();
    State<Scenes>();
}

Engine::~Engine() {
    Quit();
    while (!m_States.empty()) {
        OwnedState youngest = std::move(m_States.back());
        m_States.pop_back();
        // The slot is still filled while the destructor runs, so a `State` call from inside it
        // finds this object and does not make a second one.
        youngest.Object.reset();
        m_StateSlots[youngest.Slot] = nullptr;
    }
    s_Current = nullptr;
}

void Engine::Quit() {
    if (m_Quitting) return;
    // Set first, so that a `Quit` from within a hook returns at once.
    m_Quitting = true;
    State<Scene>().Quit();
    RunSystems(&System::EndFrame);
    m_Systems.clear();
}

TypeRegistry& Engine::Types() { return State<TypeRegistry>(); }
Calendar& Engine::GetCalendar() { return State<Calendar>(); }

void Engine::Step(float real_seconds) {
    Passes& passes = State<Passes>();
    Scheduler& scheduler = State<Scheduler>();

    m_Clock.BeginFrame(real_seconds);
    GetCalendar().Advance(m_Clock.UnscaledFrameTime());
    RunSystems(&System::BeginFrame);
    passes.StartNewcomers();
    RunPhysicsSteps();
    RunSystems(&System::Interact);
    passes.Run(Pass::Frame);
    // Delayed calls go first, so routines resumed in this frame see their effects.
    scheduler.RunDelayedCalls();
    scheduler.ResumeRoutines();
    RunSystems(&System::Navigate);
    RunSystems(&System::Animate);
    passes.Run(Pass::AfterFrame);
    RunDrawing();
    scheduler.ResumeAtEndOfFrame();
    State<Scene>().DestroyDue();
    State<Scenes>().LoadPending();
    State<Scene>().ReleaseDestroyed();
    RunSystems(&System::EndFrame);
}

void Engine::RunPhysicsSteps() {
    while (m_Clock.NextPhysicsStep()) {
        const float step = m_Clock.FixedStep();
        State<Passes>().Run(Pass::PhysicsStep);
        for (std::size_t i = 0; i < m_Systems.size(); ++i) m_Systems[i]->Simulate(step);
    }
}

void Engine::RunDrawing() {
    RunSystems(&System::PrepareDrawing);
    State<Passes>().Run(Pass::Overlay);
    if (DrawsGizmos) State<Scene>().DrawGizmos();
    RunSystems(&System::Present);
}

void Engine::RunSystems(void (System::*moment)()) {
    // By index: a system may make another.
    for (std::size_t i = 0; i < m_Systems.size(); ++i) (m_Systems[i]->*moment)();
}

std::size_t Engine::NewStateSlot() {
    static std::size_t next = 0;
    return next++;
}

void Engine::AdoptState(std::size_t slot, std::shared_ptr<void> state, System* system) {
    // Slot numbers are shared by all engines of the process, so a new engine may meet number 7
    // while it has 3 slots; it then grows to 8, the gaps null.
    if (slot >= m_StateSlots.size()) m_StateSlots.resize(slot + 1);
    m_StateSlots[slot] = state.get();
    m_States.push_back({slot, std::move(state)});
    if (system) m_Systems.push_back(system);
}

}  // namespace platform
