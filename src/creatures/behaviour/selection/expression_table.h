#pragma once

// What the readers and the menus know of each expression.

#include <span>
#include <string_view>

#include "creatures/behaviour/selection/expression_types.h"

namespace Vorn::Creatures::inline Utilities {

/// Whom an expression asks.
enum class ExpressionFamily {
    Own,
    ActiveTarget,
    LastTarget,
    Target,          ///< The candidate under test.
    Creature,        ///< The creature that the candidate is.
    CreatureTarget,  ///< That creature's active target.
    Environment,
    System
};

// clang-format off
/// What an expression reads there. Each paragraph is one block of the expression menu.
enum class ExpressionReading {
    IsActive, IsLastTarget,

    GameObject, Name, EntityType, Time, TimeTotal, Age, IsDestroyed, Durability, DurabilityInPercent,
    Behaviour, Command, GenderType, TrophicLevel, EnvTemperatureDeviation,

    HasParent, ParentName, ZoneName,

    Fitness, Health, Stamina, Power,

    Damage, Stress, Debility, Hunger, Thirst,

    Aggressivity, Experience, Anxiety, Nosiness,

    Distance, OffsetPositionDistance, MovePositionDistance, LastKnownPositionDistance,

    VisualSense, AuditorySense, OlfactorySense, GustatorySense, TactileSense,
    IsInFieldOfView, IsVisible, IsAudible, IsSmellable,
    VisibilityByDistance, AudibilityByDistance, SmellabilityByDistance,

    Odour, OdourIntensity, WholeOdourIntensity, OdourIntensityNet, OdourIntensityByDistance, OdourRange,

    SlotAmount,

    SlotMaxAmount,

    Position, Altitude, IsDead, NeedsRepose, IsInjured, IsInjuredOrDead, IsSheltered, IsIndoor, IsGrounded,
    IsSelectedByTarget,

    TimeHour, TimeMinute, TimeSecond, DateYear, DateMonth, DateDay, Temperature, Weather, InputKey, InputAxis,

    Nothing
};
// clang-format on

struct ExpressionInfo {
    std::string_view Name;
    SelectionExpressionDataType DataType = SelectionExpressionDataType::UNDEFINED;
    ExpressionFamily Family = ExpressionFamily::System;
    ExpressionReading Reading = ExpressionReading::Nothing;

    /// For the two slot readings only.
    int Slot() const { return Name[Name.find_first_of("0123456789")] - '0'; }
};

/// Indexed by `SelectionExpressionType`.
std::span<const ExpressionInfo> AllExpressions();
/// A nameless entry that reads nothing, for a number that is no expression.
const ExpressionInfo& ExpressionInfoOf(SelectionExpressionType type);

}  // namespace Vorn::Creatures::inline Utilities
