#include <benchmark/benchmark.h>

#include "app/wiring.h"
#include "game/meta/profile.h"
#include "game/play/actors/damage_handler_zombie.h"
#include "game/play/kit/events/player_event_handler.h"
#include "platform/machines/state_machine.h"
#include "platform/scene/scenes.h"
#include "platform/services/storage/checked_settings.h"
#include "support/folders.h"
#include "support/frame_times.h"

namespace {

constexpr float kMissionFrame = 1.0f / 60;
constexpr int kHordeMission = 5;

/// A run of the game whose profile has the town's survival mission selected.
class HordeMission {
public:
    HordeMission() {
        app::RegisterAllTypes(m_Engine.Types());
        Enter();  // Makes a profile.
        platform::CheckedStore().SetInt(profile::kCurrentMission, kHordeMission);
    }

    void Enter() {
        platform::Engine::State<platform::Scenes>().LoadNow("level1");
        Run(2);
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) m_Engine.Step(kMissionFrame);
    }

private:
    platform::Engine m_Engine{{ShippedContentFolder(), "", 1, [](platform::LogLevel, std::string_view) {}}};
};

/// The load and the first frames, in which the navigation mesh is baked.
void MissionLoad(benchmark::State& state) {
    HordeMission mission;
    for (auto _ : state) mission.Enter();
}
BENCHMARK(MissionLoad)->Unit(benchmark::kMillisecond);

/// Three groups at once, which is more than any mission sends, on their way to a player who cannot die.
void MissionFrame(benchmark::State& state) {
    HordeMission mission;
    mission.Enter();
    for (const char* group : {"Group2", "Group4"}) platform::SendEvent(platform::FindObject(group), "start");
    mission.Run(240);
    auto& player = *platform::FindComponent<rk_FPPlayerEventHandler>();
    FrameTimes frames;
    for (auto _ : state) {
        player.Health.Set(100);
        const double start = ThreadSeconds();
        mission.Run(1);
        frames.Add(ThreadSeconds() - start);
    }
    state.counters["p99_ms"] = frames.Percentile(0.99) * 1000;
    state.counters["zombies"] = static_cast<double>(platform::FindComponents<DamageHandler_Zombie>().size());
}
BENCHMARK(MissionFrame)->Iterations(3600)->Unit(benchmark::kMicrosecond);

}  // namespace
