/*
 * Advances real, game and physics time. `BeginFrame` moves the first two, then `NextPhysicsStep`
 * is called until it answers false, which also returns `FrameTime` from the fixed step to the
 * frame's own length.
 */
#include "platform/scene/clock.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr double kFirstMoment = 1e-6;
constexpr double kStepTolerance = 1e-6;
constexpr float kShortestFixedStep = 1e-4f;
constexpr float kLargestTimeScale = 100;

}  // namespace

void Clock::SetTimeScale(float scale) {
    if (scale >= 0) m_TimeScale = std::min(scale, kLargestTimeScale);
}

void Clock::SetFixedStep(float seconds) {
    if (seconds > 0 && std::isfinite(seconds)) m_FixedStep = std::max(seconds, kShortestFixedStep);
}

void Clock::BeginFrame(float real_seconds) {
    m_UnscaledFrameTime = real_seconds > 0 && std::isfinite(real_seconds) ? real_seconds : 0;
    m_FrameTime = m_UnscaledFrameTime * m_TimeScale;
    m_RealTime += m_UnscaledFrameTime;
    m_GameTime = std::max(m_GameTime + m_FrameTime, kFirstMoment);
    ++m_FrameCount;
}

bool Clock::NextPhysicsStep() {
    // With steps of 0.02, a first frame of 0.05 runs two and leaves 0.01 for later frames. The
    // tolerance admits a step that rounding puts slightly late.
    m_InPhysicsStep = m_FrameTime > 0 && m_PhysicsTime + m_FixedStep <= m_GameTime + kStepTolerance;
    if (m_InPhysicsStep) m_PhysicsTime += m_FixedStep;
    return m_InPhysicsStep;
}

}  // namespace platform
