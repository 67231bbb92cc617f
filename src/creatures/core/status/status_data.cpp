/*
 * Registers a creature's status settings with the platform's type description and copies them from
 * one status to another. A copy runs from the entity base to the plain settings and then to the
 * four parts: senses, temperature, inventory and memory. The target's parts are reached through
 * accessors and overwritten in place by their own Copy, not replaced. Wear, armour and timers
 * belong to the derived StatusObject and are neither described nor copied here.
 */
#include "creatures/core/status/status_data.h"

#include "creatures/core/inventory/inventory.h"
#include "creatures/core/status/memory.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

// Being a static member, it may name the private lazy parts. A setting added to StatusSettings
// must be named here as well to be described, whereas Copy assigns the settings as a whole.
void StatusDataObject::Describe(platform::Type<StatusDataObject>& type) {
    type.Extends<EntityStatusObject>();
    type.Fields(FIELD(m_Sensoria), FIELD(m_Temperatur), FIELD(m_Inventory), FIELD(m_Memory));
    type.Fields(FIELD(ReactionTime), FIELD(DefaultReactionTime), FIELD(ReactionTimeVariance), FIELD(AutoReactionTime),
                FIELD(ReactionTimeFitnessMultiplier));
    type.Fields(FIELD(RecoveryPhase), FIELD(RecoveryPhaseMin), FIELD(RecoveryPhaseMax), FIELD(RecoveryPhaseMaximum),
                FIELD(RemovingDelay), FIELD(RemovingDelayMin), FIELD(RemovingDelayMax), FIELD(RemovingDelayMaximum));
    type.Fields(FIELD(FitnessRecreationLimit), FIELD(FitnessVitalityLimit));
    type.Fields(FIELD(TrophicLevel), FIELD(GenderType), FIELD(IsCannibal), FIELD(UseDynamicInitialisation),
                FIELD(UseAdvanced), FIELD(UseArmor));
    type.Fields(FIELD(UseEnvironmentTemperature), FIELD(MinEnvironmentTemperature), FIELD(MaxEnvironmentTemperature),
                FIELD(ComfortEnvironmentTemperature), FIELD(UseTime), FIELD(UseDate));
    type.Fields(FIELD(UseShelter), FIELD(ShelterTag), FIELD(IsSheltered), FIELD(UseIndoor), FIELD(IndoorTag),
                FIELD(IsIndoor));
    // Each mood lists its current value, its default and its ten weights. Temperature stands
    // before age here but after it in StatusFields::Strain; that does no harm, because the tables
    // bind weights by member pointer and not by this order.
    type.Fields(
        FIELD(Aggressivity), FIELD(DefaultAggressivity), FIELD(AggressivityHealthMultiplier),
        FIELD(AggressivityStaminaMultiplier), FIELD(AggressivityPowerMultiplier), FIELD(AggressivityDamageMultiplier),
        FIELD(AggressivityStressMultiplier), FIELD(AggressivityDebilityMultiplier), FIELD(AggressivityHungerMultiplier),
        FIELD(AggressivityThirstMultiplier), FIELD(AggressivityTemperaturMultiplier), FIELD(AggressivityAgeMultiplier));
    type.Fields(FIELD(Anxiety), FIELD(DefaultAnxiety), FIELD(AnxietyHealthMultiplier), FIELD(AnxietyStaminaMultiplier),
                FIELD(AnxietyPowerMultiplier), FIELD(AnxietyDamageMultiplier), FIELD(AnxietyStressMultiplier),
                FIELD(AnxietyDebilityMultiplier), FIELD(AnxietyHungerMultiplier), FIELD(AnxietyThirstMultiplier),
                FIELD(AnxietyTemperaturMultiplier), FIELD(AnxietyAgeMultiplier));
    type.Fields(FIELD(Experience), FIELD(DefaultExperience), FIELD(ExperienceHealthMultiplier),
                FIELD(ExperienceStaminaMultiplier), FIELD(ExperiencePowerMultiplier), FIELD(ExperienceDamageMultiplier),
                FIELD(ExperienceStressMultiplier), FIELD(ExperienceDebilityMultiplier),
                FIELD(ExperienceHungerMultiplier), FIELD(ExperienceThirstMultiplier),
                FIELD(ExperienceTemperaturMultiplier), FIELD(ExperienceAgeMultiplier));
    type.Fields(FIELD(Nosiness), FIELD(DefaultNosiness), FIELD(NosinessHealthMultiplier),
                FIELD(NosinessStaminaMultiplier), FIELD(NosinessPowerMultiplier), FIELD(NosinessDamageMultiplier),
                FIELD(NosinessStressMultiplier), FIELD(NosinessDebilityMultiplier), FIELD(NosinessHungerMultiplier),
                FIELD(NosinessThirstMultiplier), FIELD(NosinessTemperaturMultiplier), FIELD(NosinessAgeMultiplier));
    // Health has no weight for lost health, stamina or power, which matches the three nulls in
    // StatusFields::kHealth. HealthRecreationMultiplier has no entry in that table, so it is not
    // one of the strain weights.
    type.Fields(FIELD(HealthDamageMultiplier), FIELD(HealthStressMultiplier), FIELD(HealthDebilityMultiplier),
                FIELD(HealthHungerMultiplier), FIELD(HealthThirstMultiplier), FIELD(HealthTemperaturMultiplier),
                FIELD(HealthAgeMultiplier), FIELD(HealthRecreationMultiplier));
    type.Fields(FIELD(PowerDamageMultiplier), FIELD(PowerStressMultiplier), FIELD(PowerDebilityMultiplier),
                FIELD(PowerHungerMultiplier), FIELD(PowerThirstMultiplier), FIELD(PowerTemperaturMultiplier),
                FIELD(PowerAgeMultiplier), FIELD(PowerStaminaMultiplier), FIELD(PowerHealthMultiplier));
    type.Fields(FIELD(StaminaDamageMultiplier), FIELD(StaminaStressMultiplier), FIELD(StaminaDebilityMultiplier),
                FIELD(StaminaHungerMultiplier), FIELD(StaminaThirstMultiplier), FIELD(StaminaTemperaturMultiplier),
                FIELD(StaminaAgeMultiplier), FIELD(StaminaHealthMultiplier));
    type.Fields(FIELD(FitnessSpeedMultiplier));
}

// Does nothing for a null source or for itself. The copying constructor passes its pointer on
// unchecked, so the null test must stay ahead of the first dereference.
void StatusDataObject::Copy(const StatusDataObject* source) {
    if (!source || source == this) return;
    EntityStatusObject::Copy(source);
    // Comes after the base copy, so that nothing the base does to this flag survives.
    Enabled = true;
    // Assigns the StatusSettings base alone and leaves the lazy parts to the calls below. Current
    // moods are members of that base just like their defaults, so a copy takes over the present
    // mood too.
    StatusSettings::operator=(*source);
    SetSensoria(&source->Sensoria());
    SetTemperatur(&source->Temperatur());
    SetInventory(&source->Inventory());
    SetMemory(&source->Memory());
}

// Defined here because this is where inventory.h and memory.h are included. Memory is reached
// without an owner, while the other three parts are handed the owner component on each access.
InventoryObject& StatusDataObject::Inventory() const { return m_Inventory.Get(OwnerComponent()); }
MemoryObject& StatusDataObject::Memory() const { return *m_Memory; }
void StatusDataObject::SetInventory(const InventoryObject* inventory) { Inventory().Copy(inventory); }
void StatusDataObject::SetMemory(const MemoryObject* memory) { Memory().Copy(memory); }

}  // namespace Vorn::Creatures::inline Objects
