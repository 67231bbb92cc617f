#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/random.h"
#include "platform/scene/clock.h"
#include "platform/scene/log.h"
#include "platform/scene/ref.h"

namespace platform {

class Calendar;
class TypeRegistry;

/// Engine state that takes part in the frame. It joins when `Engine::State` first makes it; within one moment,
/// systems run in that order.
class System : public Referable {
public:
    /// Input and finished transfers are taken in; the clock has already advanced.
    virtual void BeginFrame() {}
    /// One physics step, after the components' `OnPhysicsStep`.
    virtual void Simulate(float /*step*/) {}
    /// Pointer and interface events, before `OnFrame`.
    virtual void Interact() {}
    virtual void Navigate() {}
    virtual void Animate() {}
    /// After `OnAfterFrame` and before `OnOverlay`: the moment of the visibility hooks.
    virtual void PrepareDrawing() {}
    /// After `OnOverlay` and the gizmo passes.
    virtual void Present() {}
    /// A scene's objects have had their creation and enable hooks, and none has started yet.
    virtual void SceneLoaded() {}
    /// Last of all, after destruction and scene loading; also once more when the engine has quit.
    virtual void EndFrame() {}
};

struct EngineOptions {
    std::string ContentFolder;
    std::string DataFolder;  ///< For what outlives the run. Empty keeps everything in memory.
    std::uint32_t Seed = 0;
    LogSink Sink;
};

/// One run of the game. It owns the scene and all class-wide state, and only one exists at a time.
class Engine {
public:
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Quits, then destroys the states, youngest first.
    ~Engine();

    static Engine& Current() { return *s_Current; }
    static bool Exists() { return s_Current != nullptr; }

    /// This run's one `T`, default-constructed on first use. Cheap enough to call for every access.
    template <class T>
    static T& State() {
        static const std::size_t slot = NewStateSlot();
        const std::vector<void*>& slots = s_Current->m_StateSlots;
        if (slot < slots.size() && slots[slot]) return *static_cast<T*>(slots[slot]);
        auto state = std::make_shared<T>();
        System* system = nullptr;
        if constexpr (std::derived_from<T, System>) system = state.get();
        s_Current->AdoptState(slot, state, system);
        return *state;
    }

    /// Runs one frame that took `real_seconds`.
    void Step(float real_seconds);
    /// `OnQuit`, then every object is destroyed and the systems end one last frame. The states stay, to say how that
    /// went, until the engine goes. Only the first call does anything, and no frame may follow it.
    void Quit();

    const EngineOptions& Options() const { return m_Options; }
    TypeRegistry& Types();
    Clock& GetClock() { return m_Clock; }
    Random& GetRandom() { return m_Random; }
    Calendar& GetCalendar();

    /// Asks the program's loop to end after this frame.
    void RequestQuit() { m_QuitRequested = true; }
    bool QuitRequested() const { return m_QuitRequested; }
    bool IsQuitting() const { return m_Quitting; }

    bool IsPlaying = true;
    bool DrawsGizmos = false;

private:
    friend class Scenes;

    struct OwnedState {
        std::size_t Slot;
        std::shared_ptr<void> Object;
    };

    static std::size_t NewStateSlot();
    void AdoptState(std::size_t slot, std::shared_ptr<void> state, System* system);
    void RunSystems(void (System::*moment)());
    void RunPhysicsSteps();
    void RunDrawing();

    static inline Engine* s_Current = nullptr;

    EngineOptions m_Options;
    Clock m_Clock;
    Random m_Random;
    std::vector<void*> m_StateSlots;
    std::vector<OwnedState> m_States;
    std::vector<System*> m_Systems;
    bool m_QuitRequested = false;
    bool m_Quitting = false;
};

/// Scaled seconds since the application started; constant within a frame.
inline float GameTime() { return Engine::Current().GetClock().GameTime(); }
/// Scaled seconds that this frame took; the fixed step inside a physics step.
inline float FrameTime() { return Engine::Current().GetClock().FrameTime(); }
inline float UnscaledFrameTime() { return Engine::Current().GetClock().UnscaledFrameTime(); }
/// Unscaled seconds since the application started.
inline float RealTime() { return Engine::Current().GetClock().RealTime(); }
inline int FrameCount() { return Engine::Current().GetClock().FrameCount(); }
inline float TimeScale() { return Engine::Current().GetClock().TimeScale(); }
inline void SetTimeScale(float scale) { Engine::Current().GetClock().SetTimeScale(scale); }
inline float FixedStep() { return Engine::Current().GetClock().FixedStep(); }
inline void SetFixedStep(float seconds) { Engine::Current().GetClock().SetFixedStep(seconds); }
inline bool IsPlaying() { return Engine::Current().IsPlaying; }
/// The one generator that all of the game draws from.
inline Random& Rng() { return Engine::Current().GetRandom(); }

}  // namespace platform
