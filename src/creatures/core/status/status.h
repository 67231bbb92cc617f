#pragma once

#include <optional>

#include "creatures/core/status/status_data.h"
#include "creatures/core/status/status_fields.h"

namespace Vorn::Creatures::inline Objects {

/// The live status of a creature: its wear, what follows from that, its pace of reaction, its death and its senses.
/// Percentages lie in 0..100 and keep two decimals, so amounts below 0.005 never add up.
class StatusObject : public StatusDataObject {
public:
    static void Describe(platform::Type<StatusObject>& type);

    StatusObject() = default;
    explicit StatusObject(VornWorldBehaviour* owner) { StatusObject::Init(owner); }
    explicit StatusObject(const StatusObject* source) : StatusDataObject(source) {}

    bool IsReactionForced = false;  ///< Grants the next reaction at once.

    void Init(VornWorldBehaviour* owner) override;
    /// Brings the creature back to life, with fresh draws.
    void Reset() override;
    void ResetDefaultValues();
    void CalculateRandomStatusValues(TrophicLevelType level);
    /// Once a frame.
    void UpdateBegin(const Vec3& velocity);
    void FixedUpdate() {}
    /// Answering true starts the next interval.
    bool IsReactionTime();

    // Wear in percent. Negative amounts heal.
    float DamageInPercent() const { return m_DamageInPercent; }
    float StressInPercent() const { return m_StressInPercent; }
    float DebilityInPercent() const { return m_DebilityInPercent; }
    float HungerInPercent() const { return m_HungerInPercent; }
    float ThirstInPercent() const { return m_ThirstInPercent; }
    void SetDamageInPercent(float value) { m_DamageInPercent = FixedPercent(value); }
    void SetStressInPercent(float value) { m_StressInPercent = FixedPercent(value); }
    void SetDebilityInPercent(float value) { m_DebilityInPercent = FixedPercent(value); }
    void SetHungerInPercent(float value) { m_HungerInPercent = FixedPercent(value); }
    void SetThirstInPercent(float value) { m_ThirstInPercent = FixedPercent(value); }
    void AddDamageInPercent(float amount) { SetDamageInPercent(m_DamageInPercent + HandleArmor(amount)); }
    void AddStressInPercent(float amount) { SetStressInPercent(m_StressInPercent + amount); }
    void AddDebilityInPercent(float amount) { SetDebilityInPercent(m_DebilityInPercent + amount); }
    void AddHungerInPercent(float amount) { SetHungerInPercent(m_HungerInPercent + amount); }
    void AddThirstInPercent(float amount) { SetThirstInPercent(m_ThirstInPercent + amount); }

    // The same in points of durability.
    float Damage() const { return ToPoints(m_DamageInPercent); }
    float Stress() const { return ToPoints(m_StressInPercent); }
    float Debility() const { return ToPoints(m_DebilityInPercent); }
    float Hunger() const { return ToPoints(m_HungerInPercent); }
    float Thirst() const { return ToPoints(m_ThirstInPercent); }
    void SetDamage(float value) { SetDamageInPercent(ToPercent(value)); }
    void SetStress(float value) { SetStressInPercent(ToPercent(value)); }
    void SetDebility(float value) { SetDebilityInPercent(ToPercent(value)); }
    void SetHunger(float value) { SetHungerInPercent(ToPercent(value)); }
    void SetThirst(float value) { SetThirstInPercent(ToPercent(value)); }
    /// Counts even while the creature is not destructible.
    void AddDamage(float amount) override { AddDamageInPercent(ToPercent(amount)); }
    void AddStress(float amount) { AddStressInPercent(ToPercent(amount)); }
    void AddDebility(float amount) { AddDebilityInPercent(ToPercent(amount)); }
    void AddHunger(float amount) { AddHungerInPercent(ToPercent(amount)); }
    void AddThirst(float amount) { AddThirstInPercent(ToPercent(amount)); }

    // Armour. With `UseArmor` it starts at 0 and outlasts resets.
    float ArmorInPercent() const { return FixedPercent(m_ArmorInPercent); }
    void SetArmorInPercent(float value) { m_ArmorInPercent = value; }
    void AddArmorInPercent(float amount);
    void ResetArmor() { m_ArmorInPercent = UseArmor ? 100 : 0; }
    /// Wears the armour down and answers what gets through, which is at most 1 less.
    float HandleArmor(float damage);

    // What follows from the wear.
    float HealthInPercent() const;
    float StaminaInPercent() const;
    float PowerInPercent() const;
    /// The fitness. Reading it writes the entity's durability.
    float DurabilityInPercent() const override;
    float FitnessInPercent() const { return DurabilityInPercent(); }
    /// 0..1.
    float SpeedMultiplier() const;

    // Moods. One whose default is 0 always reads 0, as do those of the dead.
    float AggressivityInPercent() const { return MoodInPercent(StatusFields::kAggressivity); }
    float AnxietyInPercent() const { return MoodInPercent(StatusFields::kAnxiety); }
    float ExperienceInPercent() const { return MoodInPercent(StatusFields::kExperience); }
    float NosinessInPercent() const { return MoodInPercent(StatusFields::kNosiness); }
    void AddAggressivity(float amount) { Aggressivity = FixedPercent(Aggressivity + amount); }
    void AddAnxiety(float amount) { Anxiety = FixedPercent(Anxiety + amount); }
    void AddExperience(float amount) { Experience = FixedPercent(Experience + amount); }
    void AddNosiness(float amount) { Nosiness = FixedPercent(Nosiness + amount); }

    /// True in the frame of a reset, even without a recovery phase.
    bool IsSpawning() const { return Lifetime() <= RecoveryPhase; }
    bool RecreationRequired() const { return IsFitnessDownTo(FitnessRecreationLimit); }
    bool ReposeRequired() const { return IsFitnessDownTo(FitnessVitalityLimit); }
    /// Nothing starts the countdown: a hit forces the wounded mode directly.
    bool IsWounded() const { return m_IsWoundedTimer > 0; }

    // Death.
    bool IsDestroyed() const override { return IsDestructible() && FitnessInPercent() <= 0; }
    bool IsDead() const { return IsDestroyed(); }
    void Kill();
    /// Starts the removing delay of a dead creature.
    void RemoveRequest();
    bool IsRemoveTime() const { return m_RemoveRequired && RemovingDelay <= m_RemoveTimer; }
    /// Drops the items and leaves the corpse. Does nothing unless the creature is dead and it has been requested.
    void Remove() override;

    // The scene's environment; 0 and clear weather without one.
    static float EnvironmentTemperature();
    static float EnvironmentMinTemperature();
    static float EnvironmentMaxTemperature();
    static float TimeHour();
    static float TimeMinutes();
    static float TimeSeconds();
    static float DateDay();
    static float DateMonth();
    static float DateYear();
    static WeatherType Weather();
    /// The environment's scale, to which it first converts the three temperature settings.
    TemperatureScaleType TemperatureScale();
    /// 0 at the comfort temperature, 100 at and beyond a limit.
    float TemperatureDeviationInPercent() const;

    // Senses.
    float SenseVisualInPercent() const;
    float SenseAuditoryInPercent() const;
    float SenseOlfactoryInPercent() const;
    float SenseGustatoryInPercent() const;
    float SenseTactileInPercent() const;
    /// Their mean.
    float SensesInPercent() const;

    /// 0..100.
    float ObjectVisibility(const SceneObject* object) const;
    /// 0..100; below 0 only for sources of negative volume.
    float ObjectAudibility(const SceneObject* object) const;
    /// 0..1; below 0 only for odours of negative intensity.
    float ObjectSmellability(const SceneObject* object, const OdourObject* odour) const;

    // Each of these sets `flag` to its answer, and writes the object's position only when that is true.
    // With the senses disabled everything is in the field of view, and nothing is seen, heard or smelled.
    bool ObjectInFieldOfView(const SceneObject* object, bool& flag, Vec3& position) const;
    bool ObjectIsVisible(const SceneObject* object, bool& flag, Vec3& position) const;
    bool ObjectIsAudible(const SceneObject* object, bool& flag, Vec3& position) const;
    bool ObjectIsSmellable(const SceneObject* object, bool& flag, Vec3& position, const OdourObject* odour) const;

private:
    float ToPercent(float points) const { return InitialDurabilityMultiplier() * points; }
    float ToPoints(float percent) const { return percent / InitialDurabilityMultiplier(); }
    bool IsFitnessDownTo(float limit) const { return limit > 0 && FitnessInPercent() <= limit; }
    bool IsTooOld() const { return UseAging() && Age() >= MaxAge; }
    /// How much of its life an aging creature has behind it.
    float AgeInPercent() const { return UseAging() ? 100 - LifespanInPercent() : 0; }
    float StrainInPercent(StatusFields::Strain strain) const;
    float WeighStrains(const StatusFields::StrainWeights& weights) const;
    float MoodInPercent(const StatusFields::Mood& mood) const;
    float DrawReactionTime() const;
    void SetAllWear(float percent);
    void WasteAway();

    void NeutraliseStatusValues();
    void DrawAgeAndWear();
    void RestoreSenses();

    float SenseInPercent(int strength, float fitness_weight, float age_weight) const;
    bool IsInFieldOfView(const SceneObject& object) const;
    /// To the first of the object's colliders that is in sight.
    std::optional<float> SightDistance(const SceneObject& object) const;

    TemperatureScaleType m_TemperatureScale = TemperatureScaleType::CELSIUS;
    float m_ReactionTimer = 0;
    bool m_RemoveRequired = false;
    float m_RemoveTimer = 0;
    float m_ArmorInPercent = 0;
    float m_DamageInPercent = 0;
    float m_StressInPercent = 0;
    float m_DebilityInPercent = 0;
    float m_HungerInPercent = 0;
    float m_ThirstInPercent = 0;
    float m_IsWoundedTimer = 0;
};

}  // namespace Vorn::Creatures::inline Objects
