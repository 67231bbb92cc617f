/*
 * Counts enemies down in the profile store and sets off the next checkpoint. BeginCount stores the
 * count together with the group's name; CountDeath lowers the count and, at the threshold, finds
 * the checkpoint from the stored name. BeginCount therefore has to come before the deaths it is
 * meant to count.
 */
#include "game/play/actors/checkpoints.h"

#include <optional>
#include <string>

#include "game/meta/profile.h"
#include "platform/machines/state_machine.h"
#include "platform/platform.h"
#include "platform/services/storage/checked_settings.h"

namespace checkpoints {
namespace {

constexpr int kMaxGroups = 11;

SceneObject* NextCheckpoint() {
    const platform::CheckedSettings& store = platform::CheckedStore();
    if (!store.VerifyString(profile::kLastCheckpointName)) return nullptr;
    const std::string group_name = store.GetString(profile::kLastCheckpointName);
    for (int group = 1; group <= kMaxGroups; ++group) {
        if (group_name == "Group" + std::to_string(group)) {
            return platform::FindObject("checkpoint_" + std::to_string(group + 1));
        }
    }
    return nullptr;
}

}  // namespace

LevelType CurrentLevelType() { return static_cast<LevelType>(platform::CheckedStore().GetInt(profile::kLevelType)); }

void BeginCount(std::string_view group_name, int enemy_count) {
    platform::CheckedStore().SetInt(profile::kCheckpointActiveEnemyCount, enemy_count);
    platform::CheckedStore().SetString(profile::kLastCheckpointName, std::string(group_name));
}

void CountDeath() {
    if (!profile::Add(profile::kCheckpointActiveEnemyCount, -1)) return;
    const int threshold = CurrentLevelType() == LevelType::Survival ? kSurvivalOverlap : 0;
    // The test is for equality, so the event goes out on the way down and not at every later
    // death: in a survival level the step from 5 to 4 sends it, the step from 4 to 3 does not.
    if (profile::VerifiedInt(profile::kCheckpointActiveEnemyCount) == threshold) {
        platform::SendEvent(NextCheckpoint(), "do_checkpoint");
    }
}

}  // namespace checkpoints
