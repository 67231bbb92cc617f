/*
 * Watches a moving creature with two timed tests: whether it gets away from a reference position,
 * and whether it covers more ground than a small circle would. Check advances both timers and
 * passes each result to Judge, which keeps the count of critical positions and raises the shared
 * flag. The progress test comes first because the circling test reuses the distance it measured.
 */
#include "creatures/motion/deadlock.h"

#include <limits>

#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

void MoveDeadlockObject::Describe(platform::Type<MoveDeadlockObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(Action), FIELD(Behaviour), FIELD(MinMoveDistance), FIELD(MoveInterval),
                FIELD(MoveMaxCriticalPositions), FIELD(LoopRange), FIELD(LoopInterval),
                FIELD(LoopMaxCriticalPositions));
}

void MoveDeadlockObject::Copy(const MoveDeadlockObject* source) {
    if (!source) return;
    VornDataObject::Copy(source);
    Action = source->Action;
    Behaviour = source->Behaviour;
    MinMoveDistance = source->MinMoveDistance;
    MoveInterval = source->MoveInterval;
    MoveMaxCriticalPositions = source->MoveMaxCriticalPositions;
    LoopRange = source->LoopRange;
    LoopInterval = source->LoopInterval;
    LoopMaxCriticalPositions = source->LoopMaxCriticalPositions;
}

bool MoveDeadlockObject::Check(const Transform* transform, Vec3 velocity) {
    if (!Enabled || !transform) return false;
    if (velocity.z == 0) {
        // Standing restarts both intervals but keeps the critical positions and the flag.
        m_Progress.Timer = m_Circling.Timer = 0;
        return false;
    }

    m_Progress.Timer += platform::FrameTime();
    m_Circling.Timer += platform::FrameTime();
    const Vec3 position = transform->Position();
    if (m_DeadlockPosition == Vec3::Zero()) m_DeadlockPosition = position;

    if (m_Progress.Timer >= MoveInterval) {
        m_DeadlocksDistance = Distance(position, m_DeadlockPosition);
        // The reference moves on only when a new interval starts, so until then the distance is
        // still measured from the old place.
        if (Judge(m_Progress, m_DeadlocksDistance > MinMoveDistance, MoveMaxCriticalPositions))
            m_DeadlockPosition = position;
    }
    // With the defaults, a distance of 1 passes the progress test, being above 0.25, but fails
    // this one, which needs more than 2.
    if (m_Circling.Timer >= LoopInterval) Judge(m_Circling, m_DeadlocksDistance > LoopRange, LoopMaxCriticalPositions);

    // The flag falls only in a frame that leaves both tests with a timer of 0 and no critical
    // positions.
    if (m_Progress.IsFresh() && m_Circling.IsFresh()) m_Deadlocked = false;
    return m_Deadlocked;
}

bool MoveDeadlockObject::Judge(Watch& watch, bool passed, int most_critical_positions) {
    // Stops at the largest int, since overflowing a signed counter is undefined.
    const auto count_up = [](int& counter) { counter += counter < std::numeric_limits<int>::max(); };
    if (!passed) {
        if (!m_Deadlocked) count_up(watch.Failures);
        count_up(watch.CriticalPositions);
        // A failure leaves the timer running, so the next test comes a frame later. With a maximum
        // of 10, the eleventh failure from a count of 0 raises the flag.
        if (watch.CriticalPositions > most_critical_positions) m_Deadlocked = true;
        return false;
    }
    // Each passed test pays off one failure. After 3 failures, three passes bring the count to 0
    // and the fourth starts a new interval.
    if (watch.CriticalPositions > 0) {
        --watch.CriticalPositions;
        return false;
    }
    watch.Timer = 0;
    return true;
}

void MoveDeadlockObject::Reset(const Transform* transform) {
    if (!transform) return;
    m_Progress.Timer = m_Circling.Timer = 0;
    m_Deadlocked = false;
    m_DeadlockPosition = transform->Position();
}

}  // namespace Vorn::Creatures::inline Objects
