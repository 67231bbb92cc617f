/*
 * Puts a flat set of getters, setters and adders over the creature's status, behaviour and
 * targets, so that callers need not find their way through the hub. The status calls go through
 * Status(), which the base class takes from the creature, so a level has one home and no copy
 * here. The class also fills the steps that its base leaves open, which makes it usable as a
 * component.
 */
#pragma once

#include <string>

#include "creatures/core/components/creature_character.h"

namespace Vorn::Creatures {

/// The component that makes a scene object a creature. It offers the status to state machines, and the live motion to
/// animators.
class VornCreatureControl : public VornCreatureCharacter {
public:
    static void Describe(platform::Type<VornCreatureControl>& type);

    bool GetDynamicBooleanValue(DynamicBooleanValueType type) const override;
    float GetDynamicFloatValue(DynamicFloatValueType type) const override;

    /// The active mode's key, or else the one last asked for.
    const std::string& BehaviourModeKey() const;
    void SetBehaviourModeKey(const std::string& key);
    SceneObject* ActiveTargetGameObject() const;
    SceneObject* LastTargetGameObject() const;

    float StatusDamageInPercent() const { return Status().DamageInPercent(); }
    float StatusStressInPercent() const { return Status().StressInPercent(); }
    float StatusDebilityInPercent() const { return Status().DebilityInPercent(); }
    float StatusHungerInPercent() const { return Status().HungerInPercent(); }
    float StatusThirstInPercent() const { return Status().ThirstInPercent(); }
    // Sets the level outright, in percent, whereas the adders below change it by an amount. These
    // five levels offer both ways.
    void SetStatusDamageInPercent(float value) { Status().SetDamageInPercent(value); }
    void SetStatusStressInPercent(float value) { Status().SetStressInPercent(value); }
    void SetStatusDebilityInPercent(float value) { Status().SetDebilityInPercent(value); }
    void SetStatusHungerInPercent(float value) { Status().SetHungerInPercent(value); }
    void SetStatusThirstInPercent(float value) { Status().SetThirstInPercent(value); }
    // Goes straight to the status. ApplyDamage in the base class takes its standard mode first, if
    // that is enabled, so it is the one to call when the creature should also react.
    void StatusAddDamage(float value) { Status().AddDamage(value); }
    void StatusAddStress(float value) { Status().AddStress(value); }
    void StatusAddDebility(float value) { Status().AddDebility(value); }
    void StatusAddHunger(float value) { Status().AddHunger(value); }
    void StatusAddThirst(float value) { Status().AddThirst(value); }

    float StatusAggressivityInPercent() const { return Status().AggressivityInPercent(); }
    float StatusAnxietyInPercent() const { return Status().AnxietyInPercent(); }
    float StatusExperienceInPercent() const { return Status().ExperienceInPercent(); }
    float StatusNosinessInPercent() const { return Status().NosinessInPercent(); }
    // These four levels have an adder but no setter in this class, so they can be shifted but not
    // fixed at a value.
    void StatusAddAggressivity(float value) { Status().AddAggressivity(value); }
    void StatusAddAnxiety(float value) { Status().AddAnxiety(value); }
    void StatusAddExperience(float value) { Status().AddExperience(value); }
    void StatusAddNosiness(float value) { Status().AddNosiness(value); }

    float StatusAge() const { return Status().Age(); }
    void SetStatusAge(float age) { Status().SetAge(age); }
    float StatusLifespanInPercent() const { return Status().LifespanInPercent(); }
    float StatusFitnessInPercent() const { return Status().FitnessInPercent(); }
    float StatusArmorInPercent() const { return Status().ArmorInPercent(); }
    float StatusHealthInPercent() const { return Status().HealthInPercent(); }
    float StatusStaminaInPercent() const { return Status().StaminaInPercent(); }
    float StatusPowerInPercent() const { return Status().PowerInPercent(); }

protected:
    // The base declares these six steps pure virtual, and an empty body for each is what allows an
    // instance of this class. A derived class can override just the one it needs and has no work
    // here to call.
    void UpdateBegin() override {}
    void ReactComplete() override {}
    void MoveComplete() override {}
    void UpdateComplete() override {}
    void FixedUpdateBegin() override {}
    void FixedUpdateComplete() override {}
};

}  // namespace Vorn::Creatures
