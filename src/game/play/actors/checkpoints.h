#pragma once

#include <string_view>

/// The count of enemies left before the next checkpoint, which is kept in the profile. It belongs to the group that set
/// it last, but any zombie's death lowers it.
namespace checkpoints {

/// The profile's "level_type".
enum class LevelType { Ordinary, Survival };

/// A survival level keeps up the pressure: its checkpoints come when the count has fallen to this, not to 0.
inline constexpr int kSurvivalOverlap = 4;

LevelType CurrentLevelType();

void BeginCount(std::string_view group_name, int enemy_count);
/// At the threshold, sends "do_checkpoint" to the checkpoint after the group: "checkpoint_2" after "Group1".
void CountDeath();

}  // namespace checkpoints
