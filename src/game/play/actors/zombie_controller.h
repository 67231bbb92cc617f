#pragma once

#include <vector>

#include "platform/platform.h"

/// A group of zombies, on an object named "Group1" to "Group11". They stay inactive until the level starts the group.
class ZombieController : public platform::Component {
public:
    static void Describe(platform::Type<ZombieController>& type);

    std::vector<Ref<SceneObject>> Zombies;  ///< An empty entry is never woken, but it is counted.

    /// Wakes the zombies one after another.
    void StartPatrol() { StartRoutine(WakeOneByOne()); }

    // These make the next checkpoint wait for this group.
    void SetActiveZombieCount();
    /// Also waits for those left over from the groups before. Only in a survival level.
    void SetActiveZombieCount_Survive_LastGroup();

private:
    platform::Routine WakeOneByOne();
    /// For those that were hit while the others were waking.
    platform::Routine RestorePatrols();
    void BeginCount(int extra) const;
};
