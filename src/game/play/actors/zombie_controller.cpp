/*
 * Wakes a group's zombies at intervals and sets the enemy count for the next checkpoint. The
 * waking ends by starting a second pass that switches the patrols on once more. The count is set
 * by separate calls and uses the size of the list, whether or not the zombies are awake.
 */
#include "game/play/actors/zombie_controller.h"

#include "game/play/actors/checkpoints.h"
#include "game/play/actors/damage_handler_zombie.h"
#include "platform/scene/describe.h"

namespace {

using checkpoints::kSurvivalOverlap;
using checkpoints::LevelType;

constexpr float kWakeInterval = 0.33f;
constexpr float kPatrolCheckInterval = 0.1f;

void WakeZombie(SceneObject& zombie) {
    zombie.SetActive(true);
    SetPatrolling(zombie, true);
    if (auto* handler = zombie.GetComponent<DamageHandler_Zombie>()) handler->is_started_moving = true;
}

}  // namespace

void ZombieController::Describe(platform::Type<ZombieController>& type) {
    type.Fields(FIELD(Zombies));
    type.Methods(METHOD(StartPatrol), METHOD(SetActiveZombieCount), METHOD(SetActiveZombieCount_Survive_LastGroup));
}

platform::Routine ZombieController::WakeOneByOne() {
    for (Ref<SceneObject> zombie : Zombies) {
        if (!zombie) continue;
        WakeZombie(*zombie);
        co_await platform::Seconds(kWakeInterval);
    }
    // Ten zombies take about 3.3 seconds to wake, and a stagger in that time switches off the
    // patrol of one woken early.
    StartRoutine(RestorePatrols());
}

platform::Routine ZombieController::RestorePatrols() {
    for (Ref<SceneObject> zombie : Zombies) {
        if (!zombie) continue;
        SetPatrolling(*zombie, true);
        co_await platform::Seconds(kPatrolCheckInterval);
    }
}

void ZombieController::SetActiveZombieCount() {
    const LevelType level = checkpoints::CurrentLevelType();
    if (level == LevelType::Ordinary) BeginCount(0);
    // A later group of 10 starts at 14 and reaches the threshold of 4 after 10 deaths. Group1 has
    // no group before it, so nothing is added.
    if (level == LevelType::Survival) BeginCount(Object().Name() == "Group1" ? 0 : kSurvivalOverlap);
}

void ZombieController::SetActiveZombieCount_Survive_LastGroup() {
    // A group of 10 starts at 18, so the threshold of 4 takes 14 deaths: its own 10 and 4 left
    // over.
    if (checkpoints::CurrentLevelType() == LevelType::Survival) BeginCount(2 * kSurvivalOverlap);
}

void ZombieController::BeginCount(int extra) const {
    checkpoints::BeginCount(Object().Name(), static_cast<int>(Zombies.size()) + extra);
}
