/*
 * Turns an expression type into the value it stands for: a number, a flag, a text, an enumerator's
 * number or a scene object. Apart from two flags answered directly, the Get methods look up the
 * expression's table entry, let `SubjectOf` find whom its family asks, and read from that subject
 * what the entry's reading names. A missing subject or an unsuitable reading gives zero, false, an
 * undefined type, an empty text or null, so callers can compare without checking first. Targets
 * are observed with the status and position of the selector's own creature.
 */
#include <cmath>
#include <memory>

#include "creatures/behaviour/group_messages.h"
#include "creatures/behaviour/modes/behaviour.h"
#include "creatures/behaviour/selection/expression_table.h"
#include "creatures/behaviour/selection/selector.h"
#include "creatures/behaviour/targets/target.h"
#include "creatures/core/components/creature_control.h"
#include "creatures/core/inventory/inventory.h"
#include "creatures/motion/move_object.h"
#include "world/environment/world_environment.h"

namespace Vorn::Creatures::inline Objects {
namespace {

// A missing inventory counts as an amount of 0. Callers come here with `SlotAmount` or
// `SlotMaxAmount` only, so whatever isn't the maximum is the current amount.
float ReadSlot(const InventoryObject* inventory, const ExpressionInfo& info) {
    if (!inventory) return 0;
    const bool maximum = info.Reading == ExpressionReading::SlotMaxAmount;
    return static_cast<float>(maximum ? inventory->SlotItemMaxAmount(info.Slot())
                                      : inventory->SlotItemAmount(info.Slot()));
}

// Serves the selector's own creature and the creature behind a target alike. A reading that isn't
// listed gives 0, which a condition can't tell from a real 0.
float ReadCreatureNumber(const CreatureObject& creature, const ExpressionInfo& info) {
    using enum ExpressionReading;
    const StatusObject& status = creature.Status();
    switch (info.Reading) {
        case Age: return status.Age();
        case Altitude: return creature.Move().Altitude();
        case OdourIntensity: return status.Odour().Intensity;
        case OdourRange: return status.Odour().Range;
        case EnvTemperatureDeviation: return status.TemperatureDeviationInPercent();
        case Fitness: return status.FitnessInPercent();
        case Health: return status.HealthInPercent();
        case Stamina: return status.StaminaInPercent();
        case Power: return status.PowerInPercent();
        case Damage: return status.DamageInPercent();
        case Stress: return status.StressInPercent();
        case Debility: return status.DebilityInPercent();
        case Hunger: return status.HungerInPercent();
        case Thirst: return status.ThirstInPercent();
        case Aggressivity: return status.AggressivityInPercent();
        case Experience: return status.ExperienceInPercent();
        case Anxiety: return status.AnxietyInPercent();
        case Nosiness: return status.NosinessInPercent();
        case VisualSense: return status.SenseVisualInPercent();
        case AuditorySense: return status.SenseAuditoryInPercent();
        case OlfactorySense: return status.SenseOlfactoryInPercent();
        case GustatorySense: return status.SenseGustatoryInPercent();
        case TactileSense: return status.SenseTactileInPercent();
        // Both readings go on to `ReadSlot`, which tells them apart by `info.Reading` and takes
        // the slot from the same entry.
        case SlotAmount:
        case SlotMaxAmount: return ReadSlot(&status.Inventory(), info);
        default: return 0;
    }
}

// Expects one of the five odour readings that `ReadTargetNumber` sends here. The odour is asked
// once and kept in a shared pointer, since the target builds a new copy for each call.
float ReadOdourNumber(const TargetObject& target, ExpressionReading reading, const StatusObject& observer,
                      const Vec3& position) {
    using enum ExpressionReading;
    const std::shared_ptr<OdourObject> odour = target.Odour();
    if (!odour) return 0;
    // The added 1 keeps the divisor from being zero at the target itself, where the full intensity
    // remains. An intensity of 60 fades to 30 at distance 1 and to 20 at distance 2.
    const float faded = odour->Intensity / (target.TargetDistanceTo(position) + 1);
    switch (reading) {
        case OdourIntensity: return odour->Intensity;
        // Cuts off the fraction, so that 7.9 becomes 7 and an exact comparison with a whole number
        // can succeed.
        case WholeOdourIntensity: return std::trunc(odour->Intensity);
        case OdourIntensityByDistance: return faded;
        // Scales the faded intensity by the observer's sense of smell, given in percent: 20 with a
        // sense of 50 becomes 20 * 50 * 0.01 = 10.
        case OdourIntensityNet: return faded * observer.SenseOlfactoryInPercent() * 0.01f;
        // `OdourRange` is the one reading left for this case. An odour reading added to the
        // caller's list needs a case of its own here, or it would return the range.
        default: return odour->Range;
    }
}

/// As a creature of that status observes it from that position.
float ReadTargetNumber(const TargetObject& target, const ExpressionInfo& info, const StatusObject& observer,
                       const Vec3& position) {
    using enum ExpressionReading;
    // Null for a target whose object has no creature entity. The durability readings then give 0,
    // while distances and times are still answered.
    const VornCreatureEntity* entity = target.CreatureEntity();
    switch (info.Reading) {
        case Time: return target.ActiveTime();
        case TimeTotal: return target.ActiveTimeTotal();
        case Age: return target.Age();
        case Durability: return entity ? entity->Durability() : 0;
        case DurabilityInPercent: return entity ? entity->DurabilityInPercent() : 0;
        case VisibilityByDistance: return target.Visibility(&observer);
        case AudibilityByDistance: return target.Audibility(&observer);
        case SmellabilityByDistance: return target.Smellability(&observer);
        case Distance: return target.TargetDistanceTo(position);
        case OffsetPositionDistance: return target.TargetOffsetPositionDistanceTo(position);
        case MovePositionDistance: return target.TargetMovePositionDistanceTo(position);
        case LastKnownPositionDistance: return target.TargetLastKnownPositionDistanceTo(position);
        case SlotAmount:
        // The inventory is a temporary copy made for this call. It lives until the full expression
        // ends, so the raw pointer stays valid while `ReadSlot` runs but must not be kept.
        case SlotMaxAmount: return ReadSlot(target.Inventory().get(), info);
        case OdourIntensity:
        case WholeOdourIntensity:
        case OdourIntensityByDistance:
        case OdourIntensityNet:
        case OdourRange: return ReadOdourNumber(target, info.Reading, observer, position);
        default: return 0;
    }
}

// Whole numbers are converted because all numeric readings pass through the same float comparison.
float ReadEnvironmentNumber(const VornWorldEnvironment& environment, ExpressionReading reading) {
    using enum ExpressionReading;
    switch (reading) {
        case TimeHour: return static_cast<float>(environment.TimeHour);
        case TimeMinute: return static_cast<float>(environment.TimeMinutes);
        case TimeSecond: return static_cast<float>(environment.TimeSeconds);
        case DateYear: return static_cast<float>(environment.DateYear);
        case DateMonth: return static_cast<float>(environment.DateMonth);
        case DateDay: return static_cast<float>(environment.DateDay);
        case Temperature: return environment.Temperature;
        default: return 0;
    }
}

bool ReadCreatureFlag(const CreatureObject& creature, ExpressionReading reading) {
    using enum ExpressionReading;
    const StatusObject& status = creature.Status();
    switch (reading) {
        case IsDead: return status.IsDead();
        case NeedsRepose: return status.ReposeRequired();
        // Injured leaves out the dead, who may need repose too. A dead creature that needs repose
        // is false here and true in the next case.
        case IsInjured: return !status.IsDead() && status.ReposeRequired();
        case IsInjuredOrDead: return status.IsDead() || status.ReposeRequired();
        case IsSheltered: return status.IsSheltered;
        case IsIndoor: return status.IsIndoor;
        case IsGrounded: return creature.Move().IsGrounded();
        default: return false;
    }
}

// The senses are judged for the observer passed in, which is the selector's own creature even when
// the target belongs to another one.
bool ReadTargetFlag(TargetObject& target, ExpressionReading reading, const StatusObject& observer) {
    using enum ExpressionReading;
    switch (reading) {
        case IsActive: return target.Active();
        case HasParent: return target.TargetHasParent();
        // A target without an entity counts as not destroyed.
        case IsDestroyed: return target.CreatureEntity() && target.CreatureEntity()->IsDestroyed();
        case IsInFieldOfView: return target.TargetInFieldOfView(&observer);
        case IsVisible: return target.TargetIsVisible(&observer);
        case IsAudible: return target.TargetIsAudible(&observer);
        case IsSmellable: return target.TargetIsSmellable(&observer);
        default: return false;
    }
}

// Gives UNDEFINED both for a missing target and for a target that has no object to smell.
OdourType ReadOdourType(const TargetObject* target) {
    const std::shared_ptr<OdourObject> odour = target ? target->Odour() : nullptr;
    return odour ? odour->Type : OdourType::UNDEFINED;
}

}  // namespace

/// Whom an expression asks in this selection: a creature with its entity, a target or the environment. All are null
/// when that one is missing.
struct SelectorObject::Subject {
    // At most one of `Creature`, `Target` and `Environment` is set, so the Get methods can test
    // them in any order. The pointers are borrowed for a single reading and own nothing.
    const CreatureObject* Creature = nullptr;
    // Set apart from `Creature`, because a target can have an entity without being controlled as a
    // creature.
    const VornCreatureEntity* Entity = nullptr;
    // Not const, as `ReadTargetFlag` takes a target it may change.
    TargetObject* Target = nullptr;
    const VornWorldEnvironment* Environment = nullptr;
};

// Follows the family of an expression to the object it is about. The `target` argument is the
// candidate under evaluation and may be null; families that don't concern it ignore it.
SelectorObject::Subject SelectorObject::SubjectOf(TargetObject* target, const ExpressionInfo& info) const {
    const VornCreatureControl* control = target ? target->EntityCreature() : nullptr;
    // The creature behind the candidate. It stays null when the candidate is missing or has no
    // creature control, and the two families that build on it then find no creature and no target.
    const CreatureObject* other = control ? &control->Creature() : nullptr;
    switch (info.Family) {
        case ExpressionFamily::Own: return {.Creature = &m_Creature, .Entity = m_EntityComponent};
        case ExpressionFamily::ActiveTarget: return {.Target = m_ActiveTarget};
        case ExpressionFamily::LastTarget: return {.Target = m_PreviousTarget};
        case ExpressionFamily::Target: return {.Target = target};
        case ExpressionFamily::Creature:
            // The entity is filled in even when `other` is null, so the last received command can
            // still be read from something that is no creature.
            return {.Creature = other, .Entity = target ? target->CreatureEntity() : nullptr};
        // One step further: the target that the candidate's creature is pursuing itself, not the
        // candidate.
        case ExpressionFamily::CreatureTarget: return {.Target = other ? other->ActiveTarget() : nullptr};
        case ExpressionFamily::Environment: return {.Environment = VornWorldEnvironment::Instance()};
        // Has no subject, so the result below is empty and the readers fall back to their
        // defaults.
        case ExpressionFamily::System: break;
    }
    return {};
}

float SelectorObject::GetFloatValue(TargetObject* target, SelectionExpressionType type) const {
    const ExpressionInfo& info = ExpressionInfoOf(type);
    const Subject subject = SubjectOf(target, info);
    if (subject.Creature) return ReadCreatureNumber(*subject.Creature, info);
    // Distances run from the owner for every target family. Even for the active target of another
    // creature the result is the distance to the owner, not to that creature.
    if (subject.Target) return ReadTargetNumber(*subject.Target, info, m_Creature.Status(), OwnerPosition());
    return subject.Environment ? ReadEnvironmentNumber(*subject.Environment, info.Reading) : 0;
}

bool SelectorObject::GetBooleanValue(TargetObject* target, SelectionExpressionType type) const {
    // This question and the next one relate the candidate to a second object. They are settled
    // before the table lookup because a subject names only a single party.
    if (type == SelectionExpressionType::TargetIsLastTarget) return target && target->CompareTarget(m_PreviousTarget);
    if (type == SelectionExpressionType::OwnerIsSelectedByTarget)
        return target && m_EntityComponent && m_EntityComponent->TargetExists(target->CreatureEntity());

    const ExpressionInfo& info = ExpressionInfoOf(type);
    const Subject subject = SubjectOf(target, info);
    if (subject.Creature) return ReadCreatureFlag(*subject.Creature, info.Reading);
    // An environment subject has no flags and ends up here as false.
    return subject.Target && ReadTargetFlag(*subject.Target, info.Reading, m_Creature.Status());
}

// Returns a view, so the text must be stored in the subject or somewhere that lasts. A reading
// added here must not build a temporary string, or the view would dangle as soon as the method
// returns.
std::string_view SelectorObject::GetStringValue(TargetObject* target, SelectionExpressionType type) const {
    using enum ExpressionReading;
    const ExpressionInfo& info = ExpressionInfoOf(type);
    const Subject subject = SubjectOf(target, info);
    if (subject.Creature && info.Reading == Behaviour) return subject.Creature->Behaviour().ActiveBehaviourModeKey();
    // Asks the entity and not the creature, so this works without creature control.
    if (subject.Entity && info.Reading == Command) return subject.Entity->Message().LastReceivedCommand;
    if (subject.Target && info.Reading == Name) return subject.Target->TargetName();
    if (subject.Target && info.Reading == ParentName) return subject.Target->TargetParentName();
    return {};
}

// Returns the enumerator's number for `CompareEnumValue`. Without a subject, gender, trophic level
// and weather give 0, so such a condition can match the enumerator numbered 0.
int SelectorObject::GetEnumValue(TargetObject* target, SelectionExpressionType type) const {
    using enum ExpressionReading;
    const ExpressionInfo& info = ExpressionInfoOf(type);
    const Subject subject = SubjectOf(target, info);
    const StatusObject* status = subject.Creature ? &subject.Creature->Status() : nullptr;
    switch (info.Reading) {
        case GenderType: return status ? static_cast<int>(status->GenderType) : 0;
        case TrophicLevel: return status ? static_cast<int>(status->TrophicLevel) : 0;
        // A creature subject answers from its status; otherwise the target is asked, and
        // `ReadOdourType` copes with a null one.
        case Odour: return static_cast<int>(status ? status->Odour().Type : ReadOdourType(subject.Target));
        case EntityType:
            // Falls back to the named `Undefined` enumerator, so nothing here depends on its
            // number.
            return static_cast<int>(subject.Target ? subject.Target->TargetEntityType() : EntityClassType::Undefined);
        case Weather: return subject.Environment ? static_cast<int>(subject.Environment->WeatherForecast) : 0;
        default: return 0;
    }
}

// Gives null for an expression whose entry doesn't read an object. `CompareObjects` then fails
// with either operator.
SceneObject* SelectorObject::GetGameObject(TargetObject* target, SelectionExpressionType type) const {
    const ExpressionInfo& info = ExpressionInfoOf(type);
    if (info.Reading != ExpressionReading::GameObject) return nullptr;
    const Subject subject = SubjectOf(target, info);
    // For a creature, its object is the owner that the creature runs on, while a target hands out
    // the object it is bound to.
    if (subject.Creature) return subject.Creature->Owner();
    return subject.Target ? subject.Target->TargetGameObject() : nullptr;
}

}  // namespace Vorn::Creatures::inline Objects
