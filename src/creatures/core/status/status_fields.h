/*
 * Maps each strain on a creature to the setting that weighs it, using pointers to members of
 * StatusSettings. A table holds no values itself: code combines an entry with a status object, as
 * in `status.*weight`, to read or write that creature's own setting. Health, stamina and power
 * each have one table, and a mood adds its current and default value to its table. The starting
 * values are drawn and cleared by walking these same tables.
 */
#pragma once

// The status settings as tables, so that one formula serves health, stamina, power and the four moods.

#include <array>

#include "creatures/core/status/status_settings.h"

namespace Vorn::Creatures::StatusFields {

using S = StatusSettings;
using Field = float StatusSettings::*;

/// What weighs on a creature, each from 0 to 100.
enum Strain {
    // The order is the index into every StrainWeights table here and into the WeightRanges of the
    // initialisation. A new or moved strain needs the same change in all of them; since the
    // entries share one type, a swapped pair still compiles.
    kLostHealth,
    kLostStamina,
    kLostPower,
    kDamage,
    kStress,
    kDebility,
    kHunger,
    kThirst,
    kAge,
    kTemperature,
    // Must stay last, as it gives the tables their size: ten strains, numbered 0 to 9.
    kStrainCount
};

/// The weight of each strain; null where a strain does not count.
using StrainWeights = std::array<Field, kStrainCount>;

// Value is the current mood and Default its starting level; both are drawn together at
// initialisation.
struct Mood {
    Field Value;
    Field Default;
    StrainWeights Weights;
};

// The three nulls keep health free of health, stamina and power, so it rests on wear, age and
// temperature alone and can be worked out first.
inline constexpr StrainWeights kHealth{nullptr,
                                       nullptr,
                                       nullptr,
                                       &S::HealthDamageMultiplier,
                                       &S::HealthStressMultiplier,
                                       &S::HealthDebilityMultiplier,
                                       &S::HealthHungerMultiplier,
                                       &S::HealthThirstMultiplier,
                                       &S::HealthAgeMultiplier,
                                       &S::HealthTemperaturMultiplier};
// Stamina may depend on health but not on power or itself.
inline constexpr StrainWeights kStamina{&S::StaminaHealthMultiplier,
                                        nullptr,
                                        nullptr,
                                        &S::StaminaDamageMultiplier,
                                        &S::StaminaStressMultiplier,
                                        &S::StaminaDebilityMultiplier,
                                        &S::StaminaHungerMultiplier,
                                        &S::StaminaThirstMultiplier,
                                        &S::StaminaAgeMultiplier,
                                        &S::StaminaTemperaturMultiplier};
// Power may depend on health and stamina, which ends the chain. Giving health or stamina a weight
// for lost power would make the three depend on each other in a circle.
inline constexpr StrainWeights kPower{
    &S::PowerHealthMultiplier,    &S::PowerStaminaMultiplier, nullptr,
    &S::PowerDamageMultiplier,    &S::PowerStressMultiplier,  &S::PowerDebilityMultiplier,
    &S::PowerHungerMultiplier,    &S::PowerThirstMultiplier,  &S::PowerAgeMultiplier,
    &S::PowerTemperaturMultiplier};

inline constexpr Mood kAggressivity{
    &S::Aggressivity,
    &S::DefaultAggressivity,
    {&S::AggressivityHealthMultiplier, &S::AggressivityStaminaMultiplier, &S::AggressivityPowerMultiplier,
     &S::AggressivityDamageMultiplier, &S::AggressivityStressMultiplier, &S::AggressivityDebilityMultiplier,
     &S::AggressivityHungerMultiplier, &S::AggressivityThirstMultiplier, &S::AggressivityAgeMultiplier,
     &S::AggressivityTemperaturMultiplier}};
inline constexpr Mood kAnxiety{
    &S::Anxiety,
    &S::DefaultAnxiety,
    {&S::AnxietyHealthMultiplier, &S::AnxietyStaminaMultiplier, &S::AnxietyPowerMultiplier, &S::AnxietyDamageMultiplier,
     &S::AnxietyStressMultiplier, &S::AnxietyDebilityMultiplier, &S::AnxietyHungerMultiplier,
     &S::AnxietyThirstMultiplier, &S::AnxietyAgeMultiplier, &S::AnxietyTemperaturMultiplier}};
inline constexpr Mood kExperience{
    &S::Experience,
    &S::DefaultExperience,
    {&S::ExperienceHealthMultiplier, &S::ExperienceStaminaMultiplier, &S::ExperiencePowerMultiplier,
     &S::ExperienceDamageMultiplier, &S::ExperienceStressMultiplier, &S::ExperienceDebilityMultiplier,
     &S::ExperienceHungerMultiplier, &S::ExperienceThirstMultiplier, &S::ExperienceAgeMultiplier,
     &S::ExperienceTemperaturMultiplier}};
inline constexpr Mood kNosiness{
    &S::Nosiness,
    &S::DefaultNosiness,
    {&S::NosinessHealthMultiplier, &S::NosinessStaminaMultiplier, &S::NosinessPowerMultiplier,
     &S::NosinessDamageMultiplier, &S::NosinessStressMultiplier, &S::NosinessDebilityMultiplier,
     &S::NosinessHungerMultiplier, &S::NosinessThirstMultiplier, &S::NosinessAgeMultiplier,
     &S::NosinessTemperaturMultiplier}};

// The order matters: the temperaments of the initialisation hold their ranges by the same index,
// so aggressivity must stay first and nosiness last unless those rows change too.
inline constexpr std::array kMoods{kAggressivity, kAnxiety, kExperience, kNosiness};

}  // namespace Vorn::Creatures::StatusFields
