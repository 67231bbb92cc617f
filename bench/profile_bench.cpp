/*
 * Times the checked profile store, once for reading and verifying an entry and once for a frame
 * after two changes. Each benchmark keeps its data in a temporary folder, declared before the
 * engine so that the engine is gone before the folder is.
 */
#include <benchmark/benchmark.h>

#include "platform/services/storage/checked_settings.h"
#include "support/folders.h"

namespace {

using platform::CheckedStore;

/// What the game does with an entry in every frame.
void ReadAndVerifyProfileEntry(benchmark::State& state) {
    const TemporaryFolder folder;
    const platform::Engine engine({"", folder.Path(), 0, {}});
    // Forty further entries, so that the lookups do not run on a nearly empty store.
    for (int i = 0; i < 40; ++i) CheckedStore().SetInt("entry_" + std::to_string(i), i);
    CheckedStore().SetIntArray("Damage", {0, 3, 9});
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckedStore().VerifyArray("Damage"));
        benchmark::DoNotOptimize(CheckedStore().GetIntArray("Damage").back());
    }
}
BENCHMARK(ReadAndVerifyProfileEntry);

/// A purchase: two entries signed and committed.
void FrameThatSavesTheProfile(benchmark::State& state) {
    const TemporaryFolder folder;
    platform::Engine engine({"", folder.Path(), 0, {}});
    for (auto _ : state) {
        CheckedStore().SetInt("Gold", CheckedStore().GetInt("Gold") - 1);
        CheckedStore().SetInt("i_grenade", CheckedStore().GetInt("i_grenade") + 1);
        engine.Step(1.0f / 60);
    }
}
// Wall time is used because waiting for the disk takes no processor time.
BENCHMARK(FrameThatSavesTheProfile)->UseRealTime();

}  // namespace
