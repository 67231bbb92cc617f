#pragma once

// Scene data may store these as numbers, so the order of the values is part of its format.

#include "framework/forward.h"

namespace Vorn::World::inline EnumTypes {

// Entities and damage.

enum class EntityClassType {
    Player,
    Creature,
    Plant,
    Object,
    Door,
    Item,
    Tool,
    Flashlight,
    Weapon,
    RangedWeapon,
    MeleeWeapon,
    Torch,
    Projectile,
    Explosive,
    Mine,
    Turret,
    Organism,
    BodyPart,
    Location,
    Fireplace,
    Waypoint,
    Marker,
    Breadcrumb,
    Mouse,
    Zone,
    Entity,
    Undefined
};
enum class DamageTransferType { Direct, Message, DirectOrMessage, DirectAndMessage };
enum class DamageForceType { None, Direction, Explosion };

// Live values that a component offers to animator parameters and selection conditions.

enum class DynamicBooleanValueType {
    IsGrounded,
    IsJumping,
    IsSliding,
    IsVaulting,
    Deadlocked,
    MovePositionReached,
    MovePositionUpdateRequired,
    TargetMovePositionReached
};
enum class DynamicIntegerValueType { undefined };
enum class DynamicFloatValueType {
    MoveForwardSpeed,
    MoveAngularSpeed,
    MoveDirection,
    MovePositionDistance,
    FallSpeed,
    Altitude,
    AbsoluteAltitude,
    TargetMovePositionDistance
};

// World checks and motion.

enum class GroundCheckType { NONE, RAYCAST, SAMPLEHEIGHT, CUSTOM, ZERO };
enum class WaterCheckType { DEFAULT, CUSTOM };
enum class ObstacleCheckType { NONE, BASIC };
enum class ImpactCheckType { DEFAULT, CUSTOM };
enum class OverlapType { NONE, SPHERE, BOX, CAPSULE };
enum class ObstacleAvoidanceActionType { None, CrossBelow, CrossOver, Stop };
enum class PreferedDirectionType { UNDEFINED, LEFT, RIGHT };
enum class ActionStatusType { IsUndefined, IsFalling, IsGliding, IsJumping, IsSliding, IsVaulting, IsClimbing };
enum class ColliderType { Sphere, Box, Capsule, Mesh };
enum class ColliderEventType { ENTER, STAY, EXIT, HIT };
enum class RandomOffsetType { EXACT, CIRCLE, HEMISPHERE, SPHERE };
enum class RandomSeedType { DEFAULT, TIME, CUSTOM };

// Animation, input and events.

enum class AnimationInterfaceType { NONE, ANIMATOR, LEGACY, CLIP, CUSTOM };
/// DIRECT cross-fades to a named state; ADVANCED sets the animator's parameters.
enum class AnimatorControlType { DIRECT, ADVANCED };
enum class AnimationEventParameterType { None, Float, Integer, String };
enum class BehaviourEventParameterType {
    None,
    Float,
    Integer,
    String,
    Boolean,
    Sender,
    SenderComponent,
    SenderTransform
};
enum class AxisInputType { KeyOrMouseButton, MouseMovement, JoystickAxis };

// Environment and senses.

enum class TemperatureScaleType { CELSIUS, FAHRENHEIT };
enum class WeatherType {
    UNDEFINED,
    FOGGY,
    RAIN,
    HEAVY_RAIN,
    WINDY,
    STORMY,
    CLEAR,
    PARTLY_CLOUDY,
    MOSTLY_CLOUDY,
    CLOUDY
};
enum class OdourType { NONE, CAMPHORACEOUS, MUSKY, FLORAL, MINTY, ETHEREAL, PUNGENT, PUTRID, UNDEFINED };
enum class InfluenceType { Unknown };

// Operators and orders of the selection and behaviour rules.

enum class LogicalOperatorType { EQUAL, NOT, LESS, LESS_OR_EQUAL, GREATER, GREATER_OR_EQUAL };
enum class StringOperatorType { EQUAL, NOT };
enum class ConditionalOperatorType { AND, OR };
enum class SequenceOrderType { CYCLE, RANDOM, PINGPONG };
/// TRUE is 0.
enum class BooleanValueType { TRUE, FALSE };

}  // namespace Vorn::World::inline EnumTypes
