#pragma once

// The enumerations that more than one creature folder needs. Scene data may store them as numbers, so the order of the
// values is part of its format.

#include "creatures/forward.h"
#include "framework/enum_types.h"

namespace Vorn::Creatures::inline EnumTypes {

enum class TrophicLevelType { UNDEFINED, HERBIVORE, OMNIVORES, CARNIVORE };
enum class CreatureGenderType { UNDEFINED, MALE, FEMALE, NEUTERED, HERMAPHRODITE };

/// What a target is to the creature that holds it.
enum class TargetType { UNDEFINED, HOME, OUTPOST, ESCORT, PATROL, WAYPOINT, INTERACTOR, ITEM, PLAYER, CREATURE };
/// How a target or a spawn point finds its scene object.
enum class TargetAccessType { OBJECT, NAME, TAG, TYPE };

}  // namespace Vorn::Creatures::inline EnumTypes
