#pragma once

// The creature classes that most headers only need to name. Core, behaviour and motion all refer to one another.

#include "framework/forward.h"

namespace Vorn::Creatures {

inline namespace Objects {

// Core.
class CollisionObject;
class CreatureObject;
class EnvironmentObject;
class EssentialsObject;
class InventoryActionDataObject;
class InventoryActionObject;
class InventoryObject;
class ReferenceGroupObject;
class StatusObject;
class SurfaceObject;

// Behaviour.
class BehaviourModeObject;
class BehaviourModeRuleObject;
class BehaviourObject;
class BroadcastMessageDataObject;
class InfluenceDataObject;
class InfluenceObject;
class InteractionObject;
class MessageObject;
class MissionsObject;
class TargetObject;

// Motion.
class BodyPartMotionObject;
class MoveObject;

}  // namespace Objects

class VornCreatureCharacter;
class VornCreatureControl;
class VornCreatureEntity;
class VornCreatureItem;
class VornCreatureLocation;
class VornCreatureMarker;
class VornCreaturePlant;
class VornCreaturePlayer;
class VornCreatureRegister;
class VornCreatureWaypoint;

}  // namespace Vorn::Creatures
