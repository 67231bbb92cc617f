/*
 * Controls the game's time scale, its fades and the pause. Scale changes are clamped and carry the
 * fixed step along, while the pause sets the scale directly and remembers the old one for
 * resuming.
 */
#include "game/play/kit/core/time_utility.h"

#include "platform/math/format.h"
#include "platform/platform.h"

namespace {

constexpr float kTunedFixedStep = 0.02f;
constexpr float kTunedFramesPerSecond = 60;

struct PauseState {
    bool m_Paused = false;
    float m_TimeScaleOnPause = 1;
};

float ClampTimeScale(float scale) {
    const float clamped = platform::Clamp(scale, rk_TimeUtility::kMinTimeScale, rk_TimeUtility::kMaxTimeScale);
    if (clamped != scale) {
        platform::LogWarning("Warning: (rk_TimeUtility) TimeScale was clamped to within the supported range (" +
                             platform::FormatNumber(rk_TimeUtility::kMinTimeScale) + " - " +
                             platform::FormatNumber(rk_TimeUtility::kMaxTimeScale) + ").");
    }
    return clamped;
}

}  // namespace

float rk_TimeUtility::TimeScale() { return platform::TimeScale(); }

void rk_TimeUtility::SetTimeScale(float scale) {
    platform::SetTimeScale(ClampTimeScale(scale));
    // Reads the scale back after clamping. With an initial step of 0.02, a scale of 0.5 gives
    // 0.01.
    platform::SetFixedStep(InitialFixedTimeStep() * TimeScale());
}

void rk_TimeUtility::FadeTimeScale(float target_time_scale, float fade_speed) {
    if (TimeScale() == target_time_scale) return;
    // Covers a share of the remaining distance, so the fade slows near its end: at 60 frames per
    // second, speed 0.1 closes a tenth per frame.
    SetTimeScale(platform::Lerp(TimeScale(), ClampTimeScale(target_time_scale), Delta() * fade_speed));
}

bool rk_TimeUtility::Paused() { return platform::Engine::State<PauseState>().m_Paused; }

void rk_TimeUtility::SetPaused(bool paused) {
    PauseState& state = platform::Engine::State<PauseState>();
    // Without this, pausing twice would store 0 as the scale to resume with.
    if (state.m_Paused == paused) return;
    state.m_Paused = paused;
    if (paused) state.m_TimeScaleOnPause = TimeScale();
    // Bypasses SetTimeScale, whose clamp would turn 0 into 0.1.
    platform::SetTimeScale(paused ? 0 : state.m_TimeScaleOnPause);
}

float rk_TimeUtility::AdjustedTimeScale() { return 1 / (TimeScale() * (kTunedFixedStep / platform::FixedStep())); }

// At 30 frames per second this gives 2.
float rk_TimeUtility::Delta() { return platform::FrameTime() * kTunedFramesPerSecond; }

float rk_TimeUtility::InitialFixedTimeStep() { return platform::Clock().FixedStep(); }
