// The neutral and the random starting values of a creature's status.

#include "creatures/core/status/status.h"

namespace Vorn::Creatures::inline Objects {
namespace {

// The zero defaults let `{}` fill the places of strains that have no weight, which DrawWeights
// skips.
struct WeightRange {
    float Min = 0;
    float Max = 0;
};
struct WholeRange {
    int Min;
    int Max;  ///< Included.
};
/// By strain.
using WeightRanges = std::array<WeightRange, StatusFields::kStrainCount>;
/// By mood.
using Temperament = std::array<WholeRange, StatusFields::kMoods.size()>;

constexpr WeightRange kSlightWeight{0.15f, 0.25f};
constexpr WeightRange kMoodWeight{0.25f, 0.45f};
constexpr WeightRange kAgeWeight{0.5f, 0.75f};

// clang-format off
constexpr WeightRanges kAggressivityWeights{{
    {-0.25f, -0.05f}, {-0.45f, -0.15f}, {-0.95f, -0.15f},                            // Health, stamina, power.
    {0.55f, 0.75f}, {0.5f, 0.75f}, {0.25f, 0.45f}, {0.05f, 0.25f}, {0.05f, 0.25f},  // The five kinds of wear.
    {-0.45f, -0.15f}, {0.2f, 0.35f}}};                                               // Age, temperature.
// Shared by anxiety, experience and nosiness; only aggressivity has ranges of its own.
constexpr WeightRanges kOtherMoodWeights{{
    kMoodWeight, kMoodWeight, kMoodWeight,
    kMoodWeight, kMoodWeight, kMoodWeight, kMoodWeight, kMoodWeight,
    kMoodWeight, kMoodWeight}};
// The empty entries stand where kHealth holds null. If a weight were added to kHealth without a
// range here, it would be drawn from 0 to 0.
constexpr WeightRanges kHealthWeights{{
    {}, {}, {},
    {0.5f, 0.9f}, {0.35f, 0.55f}, kSlightWeight, {0.55f, 0.75f}, {0.65f, 0.8f},
    kAgeWeight, {0.25f, 0.35f}}};
constexpr WeightRanges kStaminaWeights{{
    kSlightWeight, {}, {},
    {0.25f, 0.35f}, kSlightWeight, kSlightWeight, kSlightWeight, kSlightWeight,
    kAgeWeight, kSlightWeight}};
constexpr WeightRanges kPowerWeights{{
    kSlightWeight, kSlightWeight, {},
    kSlightWeight, kSlightWeight, kSlightWeight, kSlightWeight, kSlightWeight,
    kAgeWeight, kSlightWeight}};
// clang-format on

constexpr Temperament kHerbivoreTemperament{{{0, 24}, {35, 74}, {25, 74}, {25, 74}}};
// The pairs follow kMoods: aggressivity 25 to 64, anxiety 5 to 14, experience 25 to 44 and
// nosiness 75 to 94.
constexpr Temperament kOmnivoreTemperament{{{25, 64}, {5, 14}, {25, 44}, {75, 94}}};
constexpr Temperament kCarnivoreTemperament{{{50, 94}, {5, 14}, {25, 44}, {75, 99}}};

// Answers null for a level without a temperament, and the caller then leaves moods and weights as
// they are.
const Temperament* TemperamentOf(TrophicLevelType level) {
    switch (level) {
        case TrophicLevelType::HERBIVORE: return &kHerbivoreTemperament;
        case TrophicLevelType::OMNIVORES: return &kOmnivoreTemperament;
        case TrophicLevelType::CARNIVORE: return &kCarnivoreTemperament;
        default: return nullptr;
    }
}

// The generator's upper bound for whole numbers is excluded, hence the 1: {0, 24} becomes Range(0,
// 25) and yields 0 to 24.
float DrawWhole(WholeRange range) { return static_cast<float>(platform::Rng().Range(range.Min, range.Max + 1)); }

// Both tables are read at the same strain index. For kHealth the first three strains are null and
// draw nothing, so seven weights are written.
void DrawWeights(StatusSettings& status, const StatusFields::StrainWeights& weights, const WeightRanges& ranges) {
    for (int strain = 0; strain < StatusFields::kStrainCount; ++strain) {
        if (weights[strain]) status.*weights[strain] = platform::Rng().Range(ranges[strain].Min, ranges[strain].Max);
    }
}

void ClearWeights(StatusSettings& status, const StatusFields::StrainWeights& weights) {
    for (const StatusFields::Field weight : weights) {
        if (weight) status.*weight = 0;
    }
}

void DrawCharacter(StatusSettings& status, const Temperament& temperament) {
    for (std::size_t i = 0; i < StatusFields::kMoods.size(); ++i) {
        const StatusFields::Mood& mood = StatusFields::kMoods[i];
        // One draw goes to both members, so a creature starts at its default mood. Two separate
        // draws would let them differ from the start.
        status.*mood.Value = status.*mood.Default = DrawWhole(temperament[i]);
        // Moods are told apart by their member pointer, so this choice does not depend on the
        // position in kMoods.
        DrawWeights(status, mood.Weights,
                    mood.Value == &StatusSettings::Aggressivity ? kAggressivityWeights : kOtherMoodWeights);
    }
    DrawWeights(status, StatusFields::kHealth, kHealthWeights);
    DrawWeights(status, StatusFields::kStamina, kStaminaWeights);
    DrawWeights(status, StatusFields::kPower, kPowerWeights);
}

}  // namespace

// Despite the call to the random routine nothing is drawn: UNDEFINED leads to the neutral values,
// and the age stays at the 0 set here.
void StatusObject::ResetDefaultValues() {
    m_Age = 0;
    MaxAge = 3600;
    MinEnvironmentTemperature = -25;
    MaxEnvironmentTemperature = 50;
    ComfortEnvironmentTemperature = 25;
    UseArmor = false;
    m_ArmorInPercent = 100;
    ReactionTime = 0.5f;
    ReactionTimeFitnessMultiplier = 0;
    RemovingDelay = 20;
    CalculateRandomStatusValues(TrophicLevelType::UNDEFINED);
}

// Senses are restored for every level. A level that is neither UNDEFINED nor one of the three with
// a temperament still gets a drawn age and wear, but keeps its moods and weights.
void StatusObject::CalculateRandomStatusValues(TrophicLevelType level) {
    RestoreSenses();
    if (level == TrophicLevelType::UNDEFINED) return NeutraliseStatusValues();
    DrawAgeAndWear();
    if (const Temperament* temperament = TemperamentOf(level)) DrawCharacter(*this, *temperament);
}

void StatusObject::NeutraliseStatusValues() {
    SetAllWear(0);
    for (const StatusFields::Mood& mood : StatusFields::kMoods) {
        this->*mood.Value = this->*mood.Default = 0;
        ClearWeights(*this, mood.Weights);
    }
    ClearWeights(*this, StatusFields::kHealth);
    ClearWeights(*this, StatusFields::kStamina);
    ClearWeights(*this, StatusFields::kPower);
    // Has to follow the clearing above, which would set both back to 0. Aggressivity is left as
    // the one mood with a default other than 0, and damage as the one strain that counts against
    // health.
    Aggressivity = DefaultAggressivity = 25;
    HealthDamageMultiplier = 1;
}

void StatusObject::DrawAgeAndWear() {
    platform::Random& random = platform::Rng();
    // Without aging the present age is kept. MaxAge must be set beforehand, as it bounds the draw.
    if (UseAging()) SetAge(random.Range(0.0f, MaxAge));
    // Uses the setters and not the Add methods, because AddDamageInPercent would send the amount
    // through the armour and wear it down.
    SetDamageInPercent(DrawWhole({0, 24}));
    SetStressInPercent(DrawWhole({0, 9}));
    // Drawn as a fraction, unlike damage and stress, and then cut to the two decimals the setter
    // keeps.
    SetDebilityInPercent(random.Range(0.05f, 10.0f));
    SetHungerInPercent(random.Range(0.25f, 50.0f));
    SetThirstInPercent(random.Range(0.25f, 50.0f));
}

// Writes to the creature's own senses part: full strength for all five, with no weight for age or
// fitness. The multipliers of the tactile sense carry the name Touch.
void StatusObject::RestoreSenses() {
    SensoriaObject& senses = Sensoria();
    senses.DefaultSenseVisual = senses.DefaultSenseAuditory = senses.DefaultSenseOlfactory = 100;
    senses.DefaultSenseGustatory = senses.DefaultSenseTactile = 100;
    senses.SenseVisualAgeMultiplier = senses.SenseVisualFitnessMultiplier = 0;
    senses.SenseAuditoryAgeMultiplier = senses.SenseAuditoryFitnessMultiplier = 0;
    senses.SenseOlfactoryAgeMultiplier = senses.SenseOlfactoryFitnessMultiplier = 0;
    senses.SenseGustatoryAgeMultiplier = senses.SenseGustatoryFitnessMultiplier = 0;
    senses.SenseTouchAgeMultiplier = senses.SenseTouchFitnessMultiplier = 0;
}

}  // namespace Vorn::Creatures::inline Objects
