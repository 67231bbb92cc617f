/*
 * Times the game's start, the way from the menu into a mission and a whole scripted campaign by
 * driving the play tests' steps from benchmarks. While the scenes run, MissionMeter opens a record
 * for each one with a player and adds every frame's processor time to it. Campaign reads the worst
 * of these records once the play is over. Failed test expectations are turned into benchmark
 * errors at the end.
 */
#include <benchmark/benchmark.h>

#include <algorithm>

#include "game/meta/profile.h"
#include "game/play/names.h"
#include "platform/scene/scenes.h"
#include "platform/services/storage/checked_settings.h"
#include "play/campaign_steps.h"
#include "support/frame_times.h"
#include "support/memory.h"

namespace {

using platform::Engine;

/// Times the frames of each scene that has a player.
class MissionMeter : public platform::System {
public:
    struct Mission {
        std::string Name;
        FrameTimes Frames;
    };

    // Ranks the missions by their 99th percentile, so a few odd frames do not decide: of 1000
    // frames, the ten slowest are left out.
    const Mission& Busiest() const {
        return *std::ranges::max_element(m_Missions, {},
                                         [](const Mission& each) { return each.Frames.Percentile(0.99); });
    }

private:
    void SceneLoaded() override {
        // Being set anew for each scene, the flag also keeps the menu's frames out of the mission
        // before it.
        m_IsInMission = platform::FindObject(kPlayerObjectName) != nullptr;
        if (!m_IsInMission) return;
        const int number = platform::CheckedStore().GetInt(profile::kCurrentMission);
        m_Missions.push_back(
            {Engine::State<platform::Scenes>().ActiveName() + " at mission " + std::to_string(number), {}});
    }

    void BeginFrame() override { m_FrameStart = ThreadSeconds(); }

    void EndFrame() override {
        // The flag is true only after SceneLoaded has added a record, so there is a last one to
        // add to.
        if (m_IsInMission) m_Missions.back().Frames.Add(ThreadSeconds() - m_FrameStart);
    }

    std::vector<Mission> m_Missions;
    bool m_IsInMission = false;
    double m_FrameStart = 0;
};

/// The play tests' player, outside a test.
class TimedPlayer : public CampaignSteps {
public:
    using CampaignSteps::EnterMission;
    using CampaignSteps::StartGame;

    // Writes the progress straight into the profile instead of playing up to the mission.
    void Unlock(int mission) {
        platform::CheckedStore().SetInt(profile::kLastMission, mission);
        ComeBackAfter(0);
    }

    void PlayTwoDays() {
        ClaimDailyReward();
        PlayMissions(1, 10);
        PlayPistolChallenge(7);
        PlayWeaponTryOut();
        ComeBackAfter(24);
        ClaimDailyReward();
        ClaimPrize();
        PlayMissions(11, 20);
    }

private:
    // The test base class leaves this pure virtual, so a player could not be created without it.
    void TestBody() override {}
};

// Outside a test, GoogleTest still collects failed expectations, and HasFailure finds them.
void DiscardIfPlayFailed(benchmark::State& state) {
    if (testing::Test::HasFailure()) state.SkipWithError("the scripted player did not get through");
}

/// A new engine, the services, the menu and its first second; and quitting.
void StartToMenu(benchmark::State& state) {
    // The temporary player dies at the end of the statement, which brings the teardown into the
    // measured time.
    for (auto _ : state) TimedPlayer().StartGame();
    DiscardIfPlayFailed(state);
}
BENCHMARK(StartToMenu)->Iterations(5)->Unit(benchmark::kMillisecond);

/// From the clicks to half a second into a mission, with nothing cached. The later two come in bundles.
void MenuToMission(benchmark::State& state) {
    TimedPlayer player;
    player.StartGame();
    player.Unlock(static_cast<int>(state.range(0)));
    for (auto _ : state) player.EnterMission();
    DiscardIfPlayFailed(state);
}
BENCHMARK(MenuToMission)->Arg(1)->Arg(6)->Arg(11)->Iterations(1)->Unit(benchmark::kMillisecond);

/// All twenty missions, both challenges and the shopping between them; the player's own thinking included.
void Campaign(benchmark::State& state) {
    ResetPeakMemory();
    TimedPlayer player;
    const MissionMeter& meter = Engine::State<MissionMeter>();
    for (auto _ : state) {
        player.StartGame();
        player.PlayTwoDays();
    }
    // The rate flag divides the engine's clock by the measured time: 1200 seconds of play in 40
    // measured ones give 30.
    state.counters["times_real_time"] = {platform::RealTime(), benchmark::Counter::kIsRate};
    state.counters["peak_mb"] = PeakMegabytes();
    const MissionMeter::Mission& busiest = meter.Busiest();
    state.counters["busiest_median_ms"] = busiest.Frames.Percentile(0.5) * 1000;
    state.counters["busiest_p99_ms"] = busiest.Frames.Percentile(0.99) * 1000;
    state.SetLabel(busiest.Name);
    DiscardIfPlayFailed(state);
}
BENCHMARK(Campaign)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
