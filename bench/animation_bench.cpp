/*
 * Measures engine steps over a crowd of figures with ten limbs each, all under one looping walk
 * whose controller is built as JSON text in memory. The text goes into the content store first,
 * since each figure then loads the controller from there by name. Only the steps are timed.
 */
#include <benchmark/benchmark.h>

#include "platform/animation/animator.h"
#include "platform/scene/data/content.h"
#include "platform/scene/scene.h"

namespace {

constexpr int kLimbs = 10;

std::string WalkingController() {
    std::string tracks;
    // The tracks are keyed "0" to "9", the same names that the benchmark gives to the limbs it
    // creates under each figure.
    for (int limb = 0; limb < kLimbs; ++limb) {
        tracks += (limb == 0 ? "\"" : ", \"") + std::to_string(limb) +
                  R"(": {"Rotation": [[0, 30, 0, 0], [0.5, -30, 0, 0], [1, 30, 0, 0]]})";
    }
    return R"({"Parameters": {"status": "Int"}, "Entry": "walk", "States": {"attack": {}, "walk": {
        "Transitions": [{"To": "attack", "When": ["status == 1"]}], "Clip": {"Wrap": "Loop", "Tracks": {)" +
           tracks + "}}}}}";
}

void FrameOfWalkingFigures(benchmark::State& state) {
    platform::Engine engine({});
    platform::Engine::State<platform::Content>().Provide("walker.json", WalkingController());
    for (int i = 0; i < state.range(); ++i) {
        platform::SceneObject& figure = platform::CreateObject("Figure");
        for (int limb = 0; limb < kLimbs; ++limb) platform::CreateObject(std::to_string(limb), &figure);
        figure.AddComponent<platform::Animator>().SetController(
            platform::LoadAsset<platform::AnimatorController>("walker"));
    }
    for (auto _ : state) engine.Step(1.0f / 60);
}
BENCHMARK(FrameOfWalkingFigures)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
