#pragma once

/// Slow motion and pause. The fixed step follows the time scale, so that physics stays smooth when time is slowed.
class rk_TimeUtility {
public:
    static constexpr float kMinTimeScale = 0.1f;
    static constexpr float kMaxTimeScale = 1;

    static float TimeScale();
    /// Clamps, with a warning.
    static void SetTimeScale(float scale);
    /// One frame's step of a fade.
    static void FadeTimeScale(float target_time_scale, float fade_speed);

    static bool Paused();
    static void SetPaused(bool paused);

    /// 1 while the fixed step follows the time scale; infinite while time stands still.
    static float AdjustedTimeScale();
    /// The frame time in sixtieths of a second, which is what the kit's tuning values count in.
    static float Delta();
    /// That of a new clock.
    static float InitialFixedTimeStep();
};
