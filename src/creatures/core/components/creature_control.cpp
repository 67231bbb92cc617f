/*
 * Answers questions about a creature from its hub and passes a few settings back to it. Describe
 * lists what the platform may read, write and call by name, the two dynamic getters turn an enum
 * value into a reading of the live move object, and the rest reach the behaviour and the targets.
 * Nothing is cached here, so an answer is as fresh as the object it comes from.
 */
#include "creatures/core/components/creature_control.h"

#include "creatures/behaviour/modes/behaviour.h"
#include "creatures/behaviour/targets/target.h"
#include "creatures/motion/move_object.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures {

void VornCreatureControl::Describe(platform::Type<VornCreatureControl>& type) {
    type.Extends<VornCreatureCharacter>();
    // A name under PROPERTY has a Set method beside its getter in the class, while a name under
    // GETTER has none. Turning a getter into a property therefore needs a setter as well.
    type.Properties(PROPERTY(BehaviourModeKey), GETTER(ActiveTargetGameObject), GETTER(LastTargetGameObject));
    type.Properties(PROPERTY(StatusDamageInPercent), PROPERTY(StatusStressInPercent), PROPERTY(StatusDebilityInPercent),
                    PROPERTY(StatusHungerInPercent), PROPERTY(StatusThirstInPercent), PROPERTY(StatusAge));
    type.Properties(GETTER(StatusAggressivityInPercent), GETTER(StatusAnxietyInPercent),
                    GETTER(StatusExperienceInPercent), GETTER(StatusNosinessInPercent));
    type.Properties(GETTER(StatusLifespanInPercent), GETTER(StatusFitnessInPercent), GETTER(StatusArmorInPercent),
                    GETTER(StatusHealthInPercent), GETTER(StatusStaminaInPercent), GETTER(StatusPowerInPercent),
                    GETTER(Age), GETTER(IsDestroyed));
    type.Methods(METHOD(StatusAddDamage), METHOD(StatusAddStress), METHOD(StatusAddDebility), METHOD(StatusAddHunger),
                 METHOD(StatusAddThirst), METHOD(StatusAddAggressivity), METHOD(StatusAddAnxiety),
                 METHOD(StatusAddExperience), METHOD(StatusAddNosiness));
}

// Sliding and vaulting are answered by whether the motion requires a cross below or a cross over,
// not by a state of their own.
bool VornCreatureControl::GetDynamicBooleanValue(DynamicBooleanValueType type) const {
    const MoveObject& move = Creature().Move();
    switch (type) {
        case DynamicBooleanValueType::IsGrounded: return move.IsGrounded();
        case DynamicBooleanValueType::IsJumping: return move.IsJumping();
        case DynamicBooleanValueType::IsSliding: return move.IsCrossBelowRequired();
        case DynamicBooleanValueType::IsVaulting: return move.IsCrossOverRequired();
        case DynamicBooleanValueType::Deadlocked: return move.Deadlock().Deadlocked();
        case DynamicBooleanValueType::MovePositionReached: return move.MovePositionReached();
        case DynamicBooleanValueType::MovePositionUpdateRequired: return move.MovePositionUpdateRequired();
        case DynamicBooleanValueType::TargetMovePositionReached: return move.TargetMovePositionReached();
    }
    // Reached by a value without a case above, so an enum value added later reads as false until
    // it gets one.
    return false;
}

float VornCreatureControl::GetDynamicFloatValue(DynamicFloatValueType type) const {
    const MoveObject& move = Creature().Move();
    switch (type) {
        case DynamicFloatValueType::MoveForwardSpeed: return move.MoveSpeed();
        case DynamicFloatValueType::MoveAngularSpeed: return move.MoveAngularSpeed();
        case DynamicFloatValueType::MoveDirection: return move.MoveDirectionAngle();
        case DynamicFloatValueType::MovePositionDistance: return move.MovePositionDistance();
        // The y part of the final velocity with its sign kept: -3 is reported as -3, so a
        // threshold has to allow for negative speeds.
        case DynamicFloatValueType::FallSpeed: return move.FinalMoveVelocity().y;
        case DynamicFloatValueType::Altitude: return move.Altitude();
        case DynamicFloatValueType::AbsoluteAltitude: return move.AbsoluteAltitude();
        case DynamicFloatValueType::TargetMovePositionDistance: return move.TargetMovePositionDistance();
    }
    return 0;
}

const std::string& VornCreatureControl::BehaviourModeKey() const {
    return Creature().Behaviour().ActiveBehaviourModeKey();
}
void VornCreatureControl::SetBehaviourModeKey(const std::string& key) {
    Creature().Behaviour().SetBehaviourModeByKey(key);
}

SceneObject* VornCreatureControl::ActiveTargetGameObject() const {
    // Without an active target the answer is null, so a caller has to check it before use. The
    // same holds for the previous target below.
    const TargetObject* target = Creature().ActiveTarget();
    return target ? target->TargetGameObject() : nullptr;
}

SceneObject* VornCreatureControl::LastTargetGameObject() const {
    const TargetObject* target = Creature().PreviousTarget();
    return target ? target->TargetGameObject() : nullptr;
}

}  // namespace Vorn::Creatures
