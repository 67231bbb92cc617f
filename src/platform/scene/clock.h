#pragma once

namespace platform {

/// The engine's time. Game code reads it through the functions of engine.h.
class Clock {
public:
    static constexpr float kLongestFrame = 1.0f / 3;  ///< What the window's loop hands the engine at most.

    float GameTime() const { return static_cast<float>(m_GameTime); }
    float FrameTime() const { return m_InPhysicsStep ? m_FixedStep : m_FrameTime; }
    float UnscaledFrameTime() const { return m_UnscaledFrameTime; }
    float RealTime() const { return static_cast<float>(m_RealTime); }
    /// Game time without the rounding to `float`, for deadlines.
    double ExactGameTime() const { return m_GameTime; }
    int FrameCount() const { return m_FrameCount; }

    float TimeScale() const { return m_TimeScale; }
    void SetTimeScale(float scale);
    float FixedStep() const { return m_FixedStep; }
    void SetFixedStep(float seconds);

    void BeginFrame(float real_seconds);
    /// Enters the next physics step if one is due; otherwise leaves the last and answers false.
    bool NextPhysicsStep();

private:
    double m_GameTime = 0;
    double m_PhysicsTime = 0;
    double m_RealTime = 0;
    float m_FrameTime = 0;
    float m_UnscaledFrameTime = 0;
    float m_TimeScale = 1;
    float m_FixedStep = 0.02f;
    int m_FrameCount = 0;
    bool m_InPhysicsStep = false;
};

}  // namespace platform
