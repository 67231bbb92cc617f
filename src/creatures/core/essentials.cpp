/*
 * Holds a creature's basic settings together with its home target and standard animations. Its
 * main decision is in PrepareTarget, which looks for the home object and gives the target a
 * behaviour mode according to how far away the owner is. Copy takes the plain settings in one
 * assignment, and the animations and the target one by one. EssentialsDataObject pairs such
 * settings with a set of movement settings.
 */
#include "creatures/core/essentials.h"

#include "creatures/behaviour/targets/target.h"
#include "creatures/motion/move_object.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {
namespace {

// Pointers to members, which let Copy go through the animations in a loop. The loop copies only
// what is listed here, so a new animation needs an entry.
constexpr Lazy<AnimationDataObject> EssentialsObject::*kStandardAnimations[] = {
    &EssentialsObject::AnimationRun,        &EssentialsObject::AnimationWalk,
    &EssentialsObject::AnimationIdle,       &EssentialsObject::AnimationJump,
    &EssentialsObject::AnimationFall,       &EssentialsObject::AnimationCrawlMove,
    &EssentialsObject::AnimationCrawlIdle,  &EssentialsObject::AnimationCrouchMove,
    &EssentialsObject::AnimationCrouchIdle, &EssentialsObject::AnimationDead,
    &EssentialsObject::AnimationAttack,     &EssentialsObject::AnimationImpact};

}  // namespace

void EssentialsObject::Describe(platform::Type<EssentialsObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(m_Target));
    type.Fields(FIELD(BehaviourFoldout));
    type.Fields(FIELD(BehaviourModeTravel), FIELD(BehaviourModeLeisure), FIELD(BehaviourModeRendezvous));
    type.Fields(FIELD(BehaviourModeRun), FIELD(BehaviourModeIdle), FIELD(BehaviourModeWalk));
    type.Fields(FIELD(BehaviourModeSpawn), FIELD(BehaviourModeRepose), FIELD(BehaviourModeWounded),
                FIELD(BehaviourModeImpact), FIELD(BehaviourModeDead), FIELD(BehaviourModeMounted),
                FIELD(BehaviourModeJump), FIELD(BehaviourModeFall), FIELD(BehaviourModeSlide),
                FIELD(BehaviourModeVault), FIELD(BehaviourModeClimb), FIELD(BehaviourModeSpawnEnabled),
                FIELD(BehaviourModeReposeEnabled), FIELD(BehaviourModeWoundedEnabled),
                FIELD(BehaviourModeImpactEnabled), FIELD(BehaviourModeDeadEnabled), FIELD(BehaviourModeMountedEnabled),
                FIELD(BehaviourModeJumpEnabled), FIELD(BehaviourModeFallEnabled), FIELD(BehaviourModeSlideEnabled),
                FIELD(BehaviourModeVaultEnabled), FIELD(BehaviourModeClimbEnabled));
    type.Fields(FIELD(DefaultRunningSpeed), FIELD(DefaultWalkingSpeed), FIELD(DefaultTurningSpeed),
                FIELD(IgnoreAnimationRun), FIELD(IgnoreAnimationWalk), FIELD(IgnoreAnimationIdle),
                FIELD(IgnoreAnimationJump), FIELD(IgnoreAnimationFall), FIELD(IgnoreAnimationCrawlMove),
                FIELD(IgnoreAnimationCrawlIdle), FIELD(IgnoreAnimationCrouchMove), FIELD(IgnoreAnimationCrouchIdle),
                FIELD(IgnoreAnimationDead), FIELD(IgnoreAnimationAttack), FIELD(IgnoreAnimationImpact),
                FIELD(MotionControl), FIELD(GroundOrientation), FIELD(TrophicLevel), FIELD(IsCannibal),
                FIELD(UseAutoDetectInteractors));
    // The same twelve animations as in kStandardAnimations; the two lists have to be extended
    // together, or an animation is described but left out of the copying loop.
    type.Fields(FIELD(AnimationRun), FIELD(AnimationWalk), FIELD(AnimationIdle), FIELD(AnimationJump),
                FIELD(AnimationFall), FIELD(AnimationCrawlMove), FIELD(AnimationCrawlIdle), FIELD(AnimationCrouchMove),
                FIELD(AnimationCrouchIdle), FIELD(AnimationDead), FIELD(AnimationAttack), FIELD(AnimationImpact));
}

// Whatever type was read, the target of this object is set back to HOME.
void EssentialsObject::OnAfterRead() { Target().SetType(TargetType::HOME); }

void EssentialsObject::Copy(const EssentialsObject* source) {
    if (!source || source == this) return;
    VornInfoDataObject::Copy(source);
    // Assigns the whole settings base at once, so its fields need no lines of their own here.
    EssentialSettings::operator=(*source);
    // Each animation is copied into this object's own instance; the expression on the right turns
    // the source's Lazy member into a plain pointer.
    for (const auto animation : kStandardAnimations) (this->*animation)->Copy(&*(source->*animation));
    SetTarget(&source->Target());
}

TargetObject& EssentialsObject::Target() const { return m_Target.Get(TargetType::HOME); }
void EssentialsObject::SetTarget(const TargetObject* target) { Target().Copy(target); }
bool EssentialsObject::TargetReady() const { return Target().IsValidAndReady(); }

// Returns null if no home object is found, the target is not ready, or the owner or creature is
// missing. Otherwise the result points to the target held by this object, which keeps ownership of
// it.
TargetObject* EssentialsObject::PrepareTarget(const CreatureObject* creature) {
    TargetObject& home = Target();
    // The search runs before TargetReady, so readiness is judged on the target as the search
    // leaves it.
    if (!home.GetNearestTargetGameObject(Owner()) || !TargetReady() || !Owner() || !creature) return nullptr;
    // The defaults go in before the key, so the mode chosen for this call has the last word.
    home.Behaviour().SetDefault();
    home.Behaviour().BehaviourModeKey = HomeModeKey(*Owner());
    return &home;
}

const std::string& EssentialsObject::HomeModeKey(SceneObject& owner) const {
    // The range is tested first. Outside the maximum range the mode is travel; inside it, the mode
    // is leisure until the move position is reached, and rendezvous from then on. The returned
    // reference is to a member, so it must not outlive this object.
    if (!Target().TargetInMaxRange(owner.GetTransform().Position())) return BehaviourModeTravel;
    return Target().TargetMovePositionReached(&owner) ? BehaviourModeRendezvous : BehaviourModeLeisure;
}

void EssentialsDataObject::Describe(platform::Type<EssentialsDataObject>& type) {
    type.Fields(FIELD(m_Essentials), FIELD(m_Move));
}

EssentialsDataObject::EssentialsDataObject(const EssentialsObject* essentials, const MoveObject* move) {
    SetEssentials(essentials);
    SetMove(move);
}

MoveObject& EssentialsDataObject::Move() const { return *m_Move; }
// Copies the values into this object's own MoveObject, so later changes to the one passed in have
// no effect here.
void EssentialsDataObject::SetMove(const MoveObject* move) { Move().Copy(move); }

}  // namespace Vorn::Creatures::inline Objects
