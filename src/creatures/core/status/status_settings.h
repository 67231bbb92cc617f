#pragma once

#include <string>

#include "creatures/enum_types.h"

namespace Vorn::Creatures::inline Objects {

/// The plain values of a creature's status. Times are seconds; the `Maximum` fields only bound an inspector.
struct StatusSettings {
    float ReactionTime = 0.5f;  ///< Drawn anew after each reaction.
    float DefaultReactionTime = 0.5f;
    float ReactionTimeVariance = 0.25f;       ///< A fraction of the default, to either side.
    bool AutoReactionTime = true;             ///< Has no effect.
    float ReactionTimeFitnessMultiplier = 0;  ///< Tenths of a second for each percent of lost fitness.

    float RecoveryPhase = 0;  ///< How long after a reset the creature counts as spawning; drawn at each reset.
    float RecoveryPhaseMin = 0;
    float RecoveryPhaseMax = 0;
    float RecoveryPhaseMaximum = 30;
    float RemovingDelay = 0;  ///< How long it lies dead; drawn at each reset.
    float RemovingDelayMin = 0;
    float RemovingDelayMax = 0;
    float RemovingDelayMaximum = 300;

    float FitnessRecreationLimit = 0;  ///< At or below this percent it goes home; 0 is never.
    float FitnessVitalityLimit = 0;    ///< At or below this percent it must rest; 0 is never.

    TrophicLevelType TrophicLevel = TrophicLevelType::UNDEFINED;
    CreatureGenderType GenderType = CreatureGenderType::UNDEFINED;
    bool IsCannibal = false;
    bool UseDynamicInitialisation = false;  ///< Each reset draws wear, moods and weights for the trophic level.
    bool UseAdvanced = false;               ///< Otherwise only damage counts, and only for health.
    bool UseArmor = false;

    bool UseEnvironmentTemperature = false;
    float MinEnvironmentTemperature = -25;
    float MaxEnvironmentTemperature = 50;
    float ComfortEnvironmentTemperature = 25;
    bool UseTime = false;
    bool UseDate = false;

    // The component keeps the two flags, from its contacts with triggers that carry the tags.
    bool UseShelter = false;
    std::string ShelterTag{SceneObject::kDefaultTag};
    bool IsSheltered = false;
    bool UseIndoor = false;
    std::string IndoorTag{SceneObject::kDefaultTag};
    bool IsIndoor = false;

    // The moods: a value, the default that a reset gives it, and how much each strain adds in advanced mode.
    // The weights of health, stamina and power apply to what has been lost of them.
    float Aggressivity = 25;
    float DefaultAggressivity = 25;
    float AggressivityHealthMultiplier = 1;
    float AggressivityStaminaMultiplier = 0.01f;
    float AggressivityPowerMultiplier = 0.01f;
    float AggressivityDamageMultiplier = 0.01f;
    float AggressivityStressMultiplier = 0.01f;
    float AggressivityDebilityMultiplier = 0.25f;
    float AggressivityHungerMultiplier = 0;
    float AggressivityThirstMultiplier = 0;
    float AggressivityTemperaturMultiplier = 0;
    float AggressivityAgeMultiplier = 0;

    float Anxiety = 0;
    float DefaultAnxiety = 0;
    float AnxietyHealthMultiplier = 1;
    float AnxietyStaminaMultiplier = 0.01f;
    float AnxietyPowerMultiplier = 0.01f;
    float AnxietyDamageMultiplier = 0.01f;
    float AnxietyStressMultiplier = 0.01f;
    float AnxietyDebilityMultiplier = 0.25f;
    float AnxietyHungerMultiplier = 0;
    float AnxietyThirstMultiplier = 0;
    float AnxietyTemperaturMultiplier = 0;
    float AnxietyAgeMultiplier = 0;

    float Experience = 0;
    float DefaultExperience = 0;
    float ExperienceHealthMultiplier = 0;
    float ExperienceStaminaMultiplier = 0;
    float ExperiencePowerMultiplier = 0.01f;
    float ExperienceDamageMultiplier = 0;
    float ExperienceStressMultiplier = 0;
    float ExperienceDebilityMultiplier = 0;
    float ExperienceHungerMultiplier = 0;
    float ExperienceThirstMultiplier = 0;
    float ExperienceTemperaturMultiplier = 0;
    float ExperienceAgeMultiplier = 0;

    float Nosiness = 0;
    float DefaultNosiness = 0;
    float NosinessHealthMultiplier = 0;
    float NosinessStaminaMultiplier = 0;
    float NosinessPowerMultiplier = 0.01f;
    float NosinessDamageMultiplier = 0;
    float NosinessStressMultiplier = 0;
    float NosinessDebilityMultiplier = 0;
    float NosinessHungerMultiplier = 0;
    float NosinessThirstMultiplier = 0;
    float NosinessTemperaturMultiplier = 0;
    float NosinessAgeMultiplier = 0;

    // In advanced mode: the percent of health, power and stamina that one percent of each strain costs.
    float HealthDamageMultiplier = 1;
    float HealthStressMultiplier = 0;
    float HealthDebilityMultiplier = 0;
    float HealthHungerMultiplier = 0;
    float HealthThirstMultiplier = 0;
    float HealthTemperaturMultiplier = 0;
    float HealthAgeMultiplier = 0;
    float HealthRecreationMultiplier = 0;  ///< Has no effect.

    float PowerDamageMultiplier = 1;
    float PowerStressMultiplier = 0;
    float PowerDebilityMultiplier = 0;
    float PowerHungerMultiplier = 0;
    float PowerThirstMultiplier = 0;
    float PowerTemperaturMultiplier = 0;
    float PowerAgeMultiplier = 0;
    float PowerStaminaMultiplier = 0;
    float PowerHealthMultiplier = 0;

    float StaminaDamageMultiplier = 1;
    float StaminaStressMultiplier = 0;
    float StaminaDebilityMultiplier = 0;
    float StaminaHungerMultiplier = 0;
    float StaminaThirstMultiplier = 0;
    float StaminaTemperaturMultiplier = 0;
    float StaminaAgeMultiplier = 0;
    float StaminaHealthMultiplier = 0.01f;

    float FitnessSpeedMultiplier = 0.01f;  ///< The share of lost fitness that is lost in speed.
};

}  // namespace Vorn::Creatures::inline Objects
