/*
 * Compares the engine's frame over ten thousand components with as many plain virtual calls, and
 * times the searches for one object among few and many others. Each benchmark starts an engine of
 * its own and fills the scene through MakeTickers before the timing begins.
 */
#include <benchmark/benchmark.h>

#include "platform/platform.h"
#include "support/allocations.h"

namespace {

constexpr int kTickerCount = 10'000;

class Ticker : public platform::Component {
public:
    // Does the same work as OnFrame, so the two benchmarks differ only in how the call arrives.
    virtual void Tick() { ++m_Ticks; }

private:
    void OnFrame() override { ++m_Ticks; }

    int m_Ticks = 0;
};

class Needle : public platform::Component {};

// Needs a running engine, whose scene the new objects join. The pointers are of use only while
// those objects exist.
std::vector<Ticker*> MakeTickers(int count) {
    std::vector<Ticker*> tickers;
    for (int i = 0; i < count; ++i)
        tickers.push_back(&platform::CreateObject(std::to_string(i)).AddComponent<Ticker>());
    return tickers;
}

/// What `FrameOverComponents` is measured against.
void PlainVirtualCalls(benchmark::State& state) {
    const platform::Engine engine({});
    const std::vector<Ticker*> tickers = MakeTickers(kTickerCount);
    // Through a pointer that the compiler cannot see through, or it would not make the calls at all.
    auto tick = &Ticker::Tick;
    benchmark::DoNotOptimize(tick);
    for (auto _ : state) {
        for (Ticker* ticker : tickers) (ticker->*tick)();
    }
}
BENCHMARK(PlainVirtualCalls);

void FrameOverComponents(benchmark::State& state) {
    platform::Engine engine({});
    MakeTickers(kTickerCount);
    // Two untimed frames come first, so that the work of starting up is neither timed nor counted.
    for (int i = 0; i < 2; ++i) engine.Step(1.0f / 60);
    const std::size_t before = Allocations::SoFar().Count;
    for (auto _ : state) engine.Step(1.0f / 60);
    // The total of all iterations and not an average, so even a single allocation shows.
    state.counters["allocations"] = static_cast<double>(Allocations::SoFar().Count - before);
}
BENCHMARK(FrameOverComponents);

template <class Search>
void Find(benchmark::State& state, Search search) {
    const platform::Engine engine({});
    MakeTickers(static_cast<int>(state.range(0)));
    // The needle is created after all the tickers, so a search that goes through the objects in
    // order of creation has to pass every one.
    SceneObject& needle = platform::CreateObject("Needle");
    needle.SetTag("Sharp");
    needle.AddComponent<Needle>();
    for (auto _ : state) benchmark::DoNotOptimize(search());
}
BENCHMARK_CAPTURE(Find, ByName, [] { return platform::FindObject("Needle"); })->Arg(100)->Arg(10'000);
BENCHMARK_CAPTURE(Find, ByTag, [] { return platform::FindObjectWithTag("Sharp"); })->Arg(100)->Arg(10'000);
BENCHMARK_CAPTURE(Find, ByType, [] { return platform::FindComponent<Needle>(); })->Arg(100)->Arg(10'000);

}  // namespace
