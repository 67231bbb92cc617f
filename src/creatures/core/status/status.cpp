/*
 * Keeps the condition of a creature and derives its abilities from it. In advanced mode
 * WeighStrains sums strains such as damage, hunger and age by weight tables, which yields health,
 * stamina, power and the shifts of mood; durability is then worked out from the first three. Init
 * ends in Reset, UpdateBegin advances the timers, and IsReactionTime uses them to pace reactions.
 * Removal takes two steps, RemoveRequest and then Remove. Weather, time and temperature are read
 * from the shared environment object.
 */
#include "creatures/core/status/status.h"

#include <algorithm>

#include "creatures/core/inventory/inventory.h"
#include "framework/tools/converter.h"
#include "platform/scene/describe.h"
#include "world/environment/world_environment.h"

namespace Vorn::Creatures::inline Objects {
namespace {

constexpr float kOldAgeWearPerFrame = 100;  // Points of durability.
constexpr float kReactionDelayPerLostFitness = 0.1f;

template <class T>
T ReadEnvironment(T VornWorldEnvironment::*field, T fallback = {}) {
    // Without an environment the caller gets the fallback, which is zero unless it names another.
    const VornWorldEnvironment* environment = VornWorldEnvironment::Instance();
    return environment ? environment->*field : fallback;
}

}  // namespace

void StatusObject::Describe(platform::Type<StatusObject>& type) {
    type.Extends<StatusDataObject>();
    type.Fields(FIELD(m_TemperatureScale), FIELD(m_ArmorInPercent));
}

void StatusObject::Init(VornWorldBehaviour* owner) {
    Enabled = true;
    EntityStatusObject::Init(owner);
    Sensoria().Init(owner);
    Inventory().Init(owner);
    Temperatur().Init(owner);
    // Runs last, as it also resets the inventory set up above; the qualified name keeps an
    // override in a derived class from being called here.
    StatusObject::Reset();
}

void StatusObject::Reset() {
    EntityStatusObject::Reset();
    Enabled = true;
    RecoveryPhase = platform::Rng().Range(RecoveryPhaseMin, RecoveryPhaseMax);
    RemovingDelay = platform::Rng().Range(RemovingDelayMin, RemovingDelayMax);
    // Timer and interval start equal, so the first reaction is due at once unless low fitness adds
    // a delay.
    m_ReactionTimer = ReactionTime = DrawReactionTime();
    m_RemoveTimer = 0;
    m_RemoveRequired = false;
    Inventory().Reset();
    Corpse().Reset();

    SetAllWear(0);
    for (const StatusFields::Mood& mood : StatusFields::kMoods) this->*mood.Value = this->*mood.Default;
    if (!UseArmor) m_ArmorInPercent = 100;
    if (UseDynamicInitialisation) CalculateRandomStatusValues(TrophicLevel);
}

void StatusObject::SetAllWear(float percent) {
    m_DamageInPercent = m_StressInPercent = m_DebilityInPercent = m_HungerInPercent = m_ThirstInPercent = percent;
}

void StatusObject::UpdateBegin(const Vec3& /*velocity*/) {
    EntityStatusObject::Update();
    const float frame_time = platform::FrameTime();
    m_IsWoundedTimer = std::max(0.0f, m_IsWoundedTimer - frame_time);

    // Once removal is requested, only the removal timer goes on from here: the reaction timer is
    // held at zero and old age adds no more wear.
    if (m_RemoveRequired) {
        m_ReactionTimer = 0;
        m_RemoveTimer += frame_time;
        return;
    }
    m_ReactionTimer += frame_time;
    if (IsTooOld()) WasteAway();
}

void StatusObject::WasteAway() {
    AddDamage(kOldAgeWearPerFrame);
    AddStress(kOldAgeWearPerFrame);
    AddHunger(kOldAgeWearPerFrame);
    AddThirst(kOldAgeWearPerFrame);
    AddDebility(kOldAgeWearPerFrame);
    for (const StatusFields::Mood& mood : StatusFields::kMoods) this->*mood.Value = FixedPercent(this->*mood.Value);
}

// A true result uses up the reaction: the timer restarts, the force flag drops and a new interval
// is drawn. Ask once per decision and keep the answer. A forced reaction skips the wait, but not
// for a destroyed creature.
bool StatusObject::IsReactionTime() {
    if (IsDestroyed()) return false;
    const bool is_slowed = UseAdvanced && ReactionTimeFitnessMultiplier > 0;
    // With fitness 80 and a multiplier of 0.5 the delay is 20 * 0.5 * 0.1 = 1.
    const float delay =
        is_slowed ? (100 - FitnessInPercent()) * ReactionTimeFitnessMultiplier * kReactionDelayPerLostFitness : 0;
    if (m_ReactionTimer < ReactionTime + delay && !IsReactionForced) return false;

    m_ReactionTimer = 0;
    IsReactionForced = false;
    ReactionTime = DrawReactionTime();
    return true;
}

float StatusObject::DrawReactionTime() const {
    // A default of 2 with a variance of 0.25 gives 1.5 to 2.5.
    return DefaultReactionTime * (1 + platform::Rng().Range(-ReactionTimeVariance, ReactionTimeVariance));
}

void StatusObject::AddArmorInPercent(float amount) {
    if (UseArmor) m_ArmorInPercent = FixedPercent(m_ArmorInPercent + amount);
}

float StatusObject::HandleArmor(float damage) {
    if (damage < 0 || !UseArmor) return damage;
    m_ArmorInPercent -= damage;
    return ArmorInPercent() > 0 ? std::max(0.0f, damage - m_ArmorInPercent / 100) : damage;
}

float StatusObject::StrainInPercent(StatusFields::Strain strain) const {
    switch (strain) {
        // The first three are turned round so that a higher value means more strain, as it does
        // for damage or hunger.
        case StatusFields::kLostHealth: return 100 - HealthInPercent();
        case StatusFields::kLostStamina: return 100 - StaminaInPercent();
        case StatusFields::kLostPower: return 100 - PowerInPercent();
        case StatusFields::kDamage: return m_DamageInPercent;
        case StatusFields::kStress: return m_StressInPercent;
        case StatusFields::kDebility: return m_DebilityInPercent;
        case StatusFields::kHunger: return m_HungerInPercent;
        case StatusFields::kThirst: return m_ThirstInPercent;
        case StatusFields::kAge: return AgeInPercent();
        case StatusFields::kTemperature: return UseEnvironmentTemperature ? TemperatureDeviationInPercent() : 0;
        case StatusFields::kStrainCount: break;
    }
    return 0;
}

float StatusObject::WeighStrains(const StatusFields::StrainWeights& weights) const {
    float sum = 0;
    for (int strain = 0; strain < StatusFields::kStrainCount; ++strain) {
        const float weight = weights[strain] ? this->*weights[strain] : 0;
        // A zero weight skips the evaluation itself. Health, stamina and power are computed
        // through this loop, so their tables must not weigh one another in a circle, or the calls
        // would never end. Damage 40 at 0.5 and hunger 20 at 0.1 add up to 22.
        if (weight != 0) sum += weight * StrainInPercent(static_cast<StatusFields::Strain>(strain));
    }
    return sum;
}

float StatusObject::HealthInPercent() const {
    if (!UseAdvanced) return FixedPercent(100 - m_DamageInPercent);
    return IsTooOld() ? 0 : FixedPercent(100 - WeighStrains(StatusFields::kHealth));
}

float StatusObject::StaminaInPercent() const {
    return UseAdvanced ? FixedPercent(100 - WeighStrains(StatusFields::kStamina)) : 100;
}

float StatusObject::PowerInPercent() const {
    return UseAdvanced ? FixedPercent(100 - WeighStrains(StatusFields::kPower)) : 100;
}

float StatusObject::DurabilityInPercent() const {
    const float health = HealthInPercent();
    const float fitness = UseAdvanced ? (health + PowerInPercent() + StaminaInPercent()) / 3 : health;
    // Refreshes the stored durability inside a const method, so reading it also updates it. Health
    // 60, power 90 and stamina 90 average 80, which makes 40 of an initial 50.
    m_Durability = FixedPercent(fitness) * m_InitialDurability / 100;
    return EntityStatusObject::DurabilityInPercent();
}

float StatusObject::SpeedMultiplier() const {
    // Fitness 60 with a multiplier of 0.5 gives (100 - 20) / 100 = 0.8.
    return FixedMultiplier((100 - (100 - FitnessInPercent()) * FitnessSpeedMultiplier) / 100);
}

float StatusObject::MoodInPercent(const StatusFields::Mood& mood) const {
    const float usual = this->*mood.Default;
    if (usual <= 0 || IsDestroyed()) return 0;
    // The value is a share of the usual level, and the strains are added on top: 80 percent of 50
    // is 40, a strain of 5 makes 45, and that is 90 percent of 50.
    const float level = FixedPercent(this->*mood.Value) / 100 * usual + (UseAdvanced ? WeighStrains(mood.Weights) : 0);
    return FixedPercent(level * 100 / usual);
}

void StatusObject::Kill() {
    SetDurability(0);
    // Needed besides SetDurability because DurabilityInPercent works the durability out again from
    // the strains.
    SetAllWear(100);
    SetAge(MaxAge);
    if (!UseArmor) m_ArmorInPercent = 0;
}

void StatusObject::RemoveRequest() {
    // Repeated requests are ignored, so they cannot restart the timer.
    if (m_RemoveRequired || !IsDestroyed()) return;
    m_RemoveRequired = true;
    m_RemoveTimer = 0;
}

void StatusObject::Remove() {
    if (!m_RemoveRequired || !IsDestroyed()) return;
    m_RemoveRequired = false;
    m_RemoveTimer = 0;
    Inventory().DetachOnDie();
    EntityStatusObject::Remove();
}

float StatusObject::EnvironmentTemperature() { return ReadEnvironment(&VornWorldEnvironment::Temperature); }
float StatusObject::EnvironmentMinTemperature() { return ReadEnvironment(&VornWorldEnvironment::MinTemperature); }
float StatusObject::EnvironmentMaxTemperature() { return ReadEnvironment(&VornWorldEnvironment::MaxTemperature); }
float StatusObject::TimeHour() { return ReadEnvironment(&VornWorldEnvironment::TimeHour); }
float StatusObject::TimeMinutes() { return ReadEnvironment(&VornWorldEnvironment::TimeMinutes); }
float StatusObject::TimeSeconds() { return ReadEnvironment(&VornWorldEnvironment::TimeSeconds); }
float StatusObject::DateDay() { return ReadEnvironment(&VornWorldEnvironment::DateDay); }
float StatusObject::DateMonth() { return ReadEnvironment(&VornWorldEnvironment::DateMonth); }
float StatusObject::DateYear() { return ReadEnvironment(&VornWorldEnvironment::DateYear); }
WeatherType StatusObject::Weather() {
    return ReadEnvironment(&VornWorldEnvironment::WeatherForecast, WeatherType::CLEAR);
}

TemperatureScaleType StatusObject::TemperatureScale() {
    const auto scale = ReadEnvironment(&VornWorldEnvironment::TemperatureScale, TemperatureScaleType::CELSIUS);
    if (scale == m_TemperatureScale) return scale;

    // The limits and the remembered scale change together; limits converted without it would be
    // converted again on the next call. From Celsius, 20 becomes 68.
    const auto convert =
        scale == TemperatureScaleType::FAHRENHEIT ? Converter::CelsiusToFahrenheit : Converter::FahrenheitToCelsius;
    MinEnvironmentTemperature = convert(MinEnvironmentTemperature);
    MaxEnvironmentTemperature = convert(MaxEnvironmentTemperature);
    ComfortEnvironmentTemperature = convert(ComfortEnvironmentTemperature);
    return m_TemperatureScale = scale;
}

float StatusObject::TemperatureDeviationInPercent() const {
    const float temperature = EnvironmentTemperature();
    const bool is_cold = temperature < ComfortEnvironmentTemperature;
    const float limit = is_cold ? MinEnvironmentTemperature : MaxEnvironmentTemperature;
    if (is_cold ? temperature <= limit : temperature >= limit) return 100;
    // With comfort 20 and a maximum of 40, a temperature of 25 gives 100 - 100 / 20 * 15 = 25. The
    // return above also catches a limit equal to the comfort value, which would make the divisor
    // zero.
    return FixedPercent(100 - 100 / std::abs(limit - ComfortEnvironmentTemperature) * std::abs(limit - temperature));
}

}  // namespace Vorn::Creatures::inline Objects
