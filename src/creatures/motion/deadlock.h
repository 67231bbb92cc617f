#pragma once

#include <string>

#include "framework/objects/settings_objects.h"

namespace Vorn::Creatures {

inline namespace EnumTypes {

/// What the hub does about a deadlock: kill the creature, switch its mode, or draw a new offset for its target.
enum class DeadlockActionType { DIE, BEHAVIOUR, UPDATE };

}  // namespace EnumTypes

inline namespace Objects {

/// Notices a creature that wants to walk but is stuck or goes round in small circles.
class MoveDeadlockObject : public VornDataObject {
public:
    static void Describe(platform::Type<MoveDeadlockObject>& type);

    MoveDeadlockObject() = default;
    explicit MoveDeadlockObject(const MoveDeadlockObject* source) { Copy(source); }

    DeadlockActionType Action = DeadlockActionType::DIE;
    std::string Behaviour;  ///< The mode key for BEHAVIOUR.
    float MinMoveDistance = 0.25f;
    float MoveInterval = 2;  ///< Seconds.
    int MoveMaxCriticalPositions = 10;
    float LoopRange = 2;     ///< Covering no more than this in a move interval counts as circling.
    float LoopInterval = 5;  ///< Seconds.
    int LoopMaxCriticalPositions = 10;

    using VornDataObject::Copy;
    void Copy(const MoveDeadlockObject* source);

    /// Once a frame, after the move. False while the creature wants to stand, whatever `Deadlocked` says.
    bool Check(const Transform* transform, Vec3 velocity);
    using VornDataObject::Reset;
    /// Keeps the critical positions, so a creature that is still stuck is flagged again at its next test.
    void Reset(const Transform* transform);

    bool Deadlocked() const { return m_Deadlocked; }
    int DeadlocksCriticalPositions() const { return m_Progress.CriticalPositions; }
    int DeadlocksCriticalLoops() const { return m_Circling.CriticalPositions; }
    float DeadlockMoveTimer() const { return m_Progress.Timer; }
    float DeadlockLoopTimer() const { return m_Circling.Timer; }
    int DeadlocksCount() const { return m_Progress.Failures; }
    int DeadlockLoopsCount() const { return m_Circling.Failures; }
    /// From the reference position, at the last progress test.
    float DeadlocksDistance() const { return m_DeadlocksDistance; }

private:
    /// One of the two tests. Once its interval is over it is taken every frame, until it has made up for its failures.
    struct Watch {
        float Timer = 0;
        int CriticalPositions = 0;
        int Failures = 0;  ///< Those while not yet deadlocked, ever.

        bool IsFresh() const { return Timer == 0 && CriticalPositions == 0; }
    };

    /// True when the test starts a new interval.
    bool Judge(Watch& watch, bool passed, int most_critical_positions);

    bool m_Deadlocked = false;
    Watch m_Progress;
    Watch m_Circling;
    float m_DeadlocksDistance = 0;
    Vec3 m_DeadlockPosition;  ///< Zero until the creature first moves.
};

}  // namespace Objects
}  // namespace Vorn::Creatures
