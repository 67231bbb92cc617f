/*
 * Drives a living creature from the platform's callbacks. A reaction collects the available
 * targets and selects the active one, and movement follows in every frame step; reactions run
 * inside that step or in a routine of their own, depending on UseCoroutine. Damage, impacts,
 * influences, collisions and triggers become behaviour modes, status changes and calls on the
 * creature object. OnCreate initialises that object before subscribing to its behaviour. On a
 * remote client the frame, physics and collision steps return early.
 */
#include "creatures/core/components/creature_character.h"

#include "creatures/behaviour/group_messages.h"
#include "creatures/behaviour/interaction/interaction.h"
#include "creatures/behaviour/missions/missions.h"
#include "creatures/behaviour/modes/behaviour.h"
#include "creatures/behaviour/modes/behaviour_rule.h"
#include "creatures/core/environment/collision_rules.h"
#include "creatures/core/environment/environment.h"
#include "creatures/core/essentials.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/describe.h"
#include "world/animation/animation_player.h"

namespace Vorn::Creatures {

void VornCreatureCharacter::Describe(platform::Type<VornCreatureCharacter>& type) {
    type.Extends<VornCreatureOrganism>();
    type.Fields(FIELD(m_Creature), FIELD(Display));
    type.Methods(METHOD(ApplyHunger), METHOD(ApplyThirst), METHOD(ApplyDebility), METHOD(ApplyStress),
                 METHOD(ApplyAggressivity), METHOD(ApplyAnxiety), METHOD(ApplyExperience), METHOD(ApplyNosiness));
    type.Methods(METHOD(TriggerBehaviourRuleAudio), METHOD(TriggerBehaviourRuleEvent), METHOD(TriggerTargetEvent));
}

// The parameter type has to follow the method's signature: a float amount for the Apply methods,
// nothing for the audio and an integer index for the two event triggers.
void VornCreatureCharacter::OnRegisterBehaviourEvents() {
    for (const char* name : {"ApplyDamage", "ApplyHunger", "ApplyThirst", "ApplyDebility", "ApplyStress",
                             "ApplyAggressivity", "ApplyAnxiety", "ApplyExperience", "ApplyNosiness"}) {
        RegisterBehaviourEvent(name, BehaviourEventParameterType::Float);
    }
    RegisterBehaviourEvent("TriggerBehaviourRuleAudio");
    RegisterBehaviourEvent("TriggerBehaviourRuleEvent", BehaviourEventParameterType::Integer);
    RegisterBehaviourEvent("TriggerTargetEvent", BehaviourEventParameterType::Integer);
}

CreatureObject& VornCreatureCharacter::Creature() const {
    // Stored before it is initialised, because its parts come back here for it.
    if (!m_Creature.Peek()) m_Creature->Init(AsOwner());
    return *m_Creature;
}

void VornCreatureCharacter::OnCreate() {
    if (IsRemoteClient()) return;
    if (RuntimeBehaviour().UseDontDestroyOnLoad) platform::KeepAcrossLoads(Object());
    Message().Init(this);
    RememberPose();
    // Called directly, because Creature() initialises only when nothing is stored, and described
    // settings may already be there.
    m_Creature->Init(this);
    SubscribeToBehaviour();
    // Comes before Register, so that whatever name it gives is in place by then.
    RuntimeBehaviour().RuntimeRenaming(this);
    Register();
}

void VornCreatureCharacter::SubscribeToBehaviour() {
    BehaviourObject& behaviour = Creature().Behaviour();
    behaviour.OnBehaviourModeChanged.Subscribe(*this, &VornCreatureCharacter::DoBehaviourModeChanged);
    behaviour.OnBehaviourModeRuleChanged.Subscribe(*this, &VornCreatureCharacter::DoBehaviourModeRuleChanged);
    AnimationPlayerObject& animation = behaviour.BehaviourAnimation();
    animation.OnCustomAnimation.Subscribe(*this, &VornCreatureCharacter::DoCustomAnimation);
    animation.OnCustomAnimationUpdate.Subscribe(*this, &VornCreatureCharacter::DoCustomAnimationUpdate);
}

void VornCreatureCharacter::OnStart() {
    if (!IsRemoteClient()) StartReacting();
}

void VornCreatureCharacter::OnEnable() {
    if (IsRemoteClient()) return;
    if (platform::IsPlaying()) Creature().Reset();
    StartReacting();
}

void VornCreatureCharacter::OnDisable() {
    if (IsRemoteClient()) return;
    TakeIdleMode();
    // Marks the running loop as outdated. Clearing the flag as well lets the next enabling start a
    // new loop at once, even if the old one has not resumed yet.
    ++m_Life;
    m_CoUpdateIsRunning = false;
}

void VornCreatureCharacter::OnDestroy() {
    // The pursuit ends before the base class begins its own clean-up.
    Creature().EndPursuit();
    VornCreatureOrganism::OnDestroy();
}

// React comes before Move, so that movement in the same frame can follow the target just chosen.
// With UseCoroutine the reaction runs outside this step, and movement works with the latest
// choice.
void VornCreatureCharacter::OnFrame() {
    if (IsRemoteClient()) return;
    UpdateImpactForce();
    RemoveIfLostOrCulled();  // A creature that this parks still finishes the step.
    UpdateBegin();
    Creature().UpdateBegin();
    if (!RuntimeBehaviour().UseCoroutine) React();
    Move();
    Creature().UpdateComplete();
    UpdateComplete();
}

void VornCreatureCharacter::OnAfterFrame() {
    if (IsRemoteClient()) return;
    Creature().LateUpdate();
    VornCreatureOrganism::OnAfterFrame();
}

void VornCreatureCharacter::OnPhysicsStep() {
    if (IsRemoteClient()) return;
    FixedUpdateBegin();
    Creature().FixedUpdate();
    FixedUpdateComplete();
}

void VornCreatureCharacter::StartReacting() {
    // Both OnStart and OnEnable end here; the flag keeps them from running two loops side by side.
    if (RuntimeBehaviour().UseCoroutine && !m_CoUpdateIsRunning) StartRoutine(CoUpdate(m_Life));
}

// Keeps its own copy of the life to know which enabling it belongs to. A loop started at life 3
// that wakes after a disabling has made it 4 leaves without touching the flag, which may already
// belong to a newer loop. Turning UseCoroutine off ends the loop normally, and OnFrame then calls
// React itself.
platform::Routine VornCreatureCharacter::CoUpdate(int life) {
    m_CoUpdateIsRunning = true;
    while (RuntimeBehaviour().UseCoroutine) {
        React();
        co_await platform::NextFrame();
        if (life != m_Life) co_return;
    }
    m_CoUpdateIsRunning = false;
}

// DoUpdate runs even while paused. A standard behaviour, or a reaction that is not yet due, ends
// the pass before the targets are gathered, so the list from the last full reaction stays. Only
// full passes are counted.
void VornCreatureCharacter::React() {
    DoUpdate();
    if (IsPaused) return TakeIdleMode();
    if (Creature().SelectStandardBehaviour() || !Creature().IsReactionTime(&GetTransform())) return;
    ++m_ReactionCount;
    GatherTargets();
    Creature().SelectActiveTarget();
    ReactComplete();
}

void VornCreatureCharacter::GatherTargets() {
    CreatureObject& creature = Creature();
    SceneObject* self = &Object();
    // The list is rebuilt in each full reaction, so a target that is no longer offered drops out
    // before the selection.
    creature.AvailableTargets().clear();
    creature.AddAvailableTarget(creature.Essentials().PrepareTarget(&creature));
    creature.AddAvailableTarget(creature.Missions().Outpost().PrepareTarget(self, &creature));
    creature.AddAvailableTarget(creature.Missions().Escort().PrepareTarget(self, &creature));
    creature.AddAvailableTarget(creature.Missions().Patrol().PrepareTarget(self, &creature));
    for (const auto& interactor : creature.Interaction().Interactors()) {
        interactor->PrepareTargets(self);
        for (TargetObject* target : interactor->PreparedTargets()) creature.AddAvailableTarget(target);
    }
}

void VornCreatureCharacter::Move() {
    Creature().UpdateMove();
    MoveComplete();
}

void VornCreatureCharacter::TakeIdleMode() {
    Creature().Behaviour().SetBehaviourModeByKey(Creature().Essentials().BehaviourModeIdle);
}

void VornCreatureCharacter::ApplyDamage(float damage) {
    const EssentialsObject& modes = Creature().Essentials();
    // Set before the base class applies the damage, so that a mode chosen during that handling
    // would not be overwritten here.
    if (modes.BehaviourModeWoundedEnabled) Creature().Behaviour().SetBehaviourModeByKey(modes.BehaviourModeWounded);
    VornCreatureOrganism::ApplyDamage(damage);
}

void VornCreatureCharacter::ApplyImpact(const Vec3& direction, float force) {
    const EssentialsObject& modes = Creature().Essentials();
    if (modes.BehaviourModeImpactEnabled) Creature().Behaviour().SetBehaviourModeByKey(modes.BehaviourModeImpact);
    VornCreatureOrganism::ApplyImpact(direction, force);
}

// The push leads away from the attacker's position and ignores the influence's own direction. The
// heading is normalised, so force alone sets the strength: a creature at (3, 0, 4), an attacker at
// the origin and a force of 10 give an impulse of (6, 0, 8). Without a rigid body only the status
// changes.
void VornCreatureCharacter::ApplyInfluence(const InfluenceDataObject* influence, const Vec3& /*influence_direction*/,
                                           const Vec3& attacker_position, SceneObject* /*attacker*/, float force) {
    Creature().UpdateStatusInfluences(influence);
    if (platform::RigidBody* body = ObjectRigidbody())
        body->AddImpulse((GetTransform().Position() - attacker_position).Normalized() * force);
}

void VornCreatureCharacter::TriggerBehaviourRuleAudio() {
    BehaviourObject& behaviour = Creature().Behaviour();
    if (BehaviourModeRuleObject* rule = behaviour.ActiveBehaviourModeRule())
        behaviour.BehaviourAudioPlayer().Play(rule->SharedAudio());
}

// The action gets no target object, and without an active rule nothing happens.
void VornCreatureCharacter::TriggerBehaviourRuleEvent(int index) {
    if (BehaviourModeRuleObject* rule = Creature().Behaviour().ActiveBehaviourModeRule())
        rule->Events().TriggerAction(this, nullptr, index);
}

void VornCreatureCharacter::TriggerTargetEvent(int index) {
    TargetObject* target = Creature().ActiveTarget();
    // The target must be valid and ready, because its object is handed to the action.
    if (target && target->IsValidAndReady()) target->Events().TriggerAction(this, target->TargetGameObject(), index);
}

void VornCreatureCharacter::DoBehaviourModeChanged(SceneObject* sender, BehaviourModeObject* mode,
                                                   BehaviourModeObject* last) {
    OnBehaviourModeChanged(sender, mode, last);
}

void VornCreatureCharacter::DoBehaviourModeRuleChanged(SceneObject* sender, BehaviourModeRuleObject* rule,
                                                       BehaviourModeRuleObject* last) {
    OnBehaviourModeRuleChanged(sender, rule, last);
}

void VornCreatureCharacter::OnCollisionEnter(const platform::Collision& collision) {
    HandleCollision(collision, ColliderEventType::ENTER);
}

void VornCreatureCharacter::OnCollisionStay(const platform::Collision& collision) {
    HandleCollision(collision, ColliderEventType::STAY);
}

void VornCreatureCharacter::OnCollisionExit(const platform::Collision& collision) {
    HandleCollision(collision, ColliderEventType::EXIT);
}

void VornCreatureCharacter::HandleCollision(const platform::Collision& collision, ColliderEventType kind) {
    if (IsRemoteClient() || !Creature().Environment().CollisionHandler().UseCollider) return;
    // Names the creature's own object that was touched; without contacts the name stays empty.
    const std::string_view contact = collision.Contacts.empty() ? std::string_view() : collision.Own.Object().Name();
    Creature().HandleEnvironmentCollider(&collision.Other, kind, contact);
}

void VornCreatureCharacter::OnTriggerEnter(platform::Collider& other) {
    VornCreatureOrganism::OnTriggerEnter(other);
    HandleTrigger(other, ColliderEventType::ENTER);
}

void VornCreatureCharacter::OnTriggerStay(platform::Collider& other) { HandleTrigger(other, ColliderEventType::STAY); }

void VornCreatureCharacter::OnTriggerExit(platform::Collider& other) {
    VornCreatureOrganism::OnTriggerExit(other);
    HandleTrigger(other, ColliderEventType::EXIT);
}

void VornCreatureCharacter::HandleTrigger(const platform::Collider& other, ColliderEventType kind) {
    if (IsRemoteClient()) return;
    // Cover is tracked even when UseTrigger is off. Staying inside changes nothing, so only
    // entering and leaving count.
    if (kind != ColliderEventType::STAY) UpdateCover(other.Object(), kind == ColliderEventType::ENTER);
    if (Creature().Environment().CollisionHandler().UseTrigger) Creature().HandleEnvironmentCollider(&other, kind, "");
}

// The two kinds are tested apart, so a trigger whose tag matches both settings changes both flags.
void VornCreatureCharacter::UpdateCover(const SceneObject& trigger, bool inside) {
    StatusObject& status = Status();
    if (status.UseShelter && trigger.Tag() == status.ShelterTag) status.IsSheltered = inside;
    if (status.UseIndoor && trigger.Tag() == status.IndoorTag) status.IsIndoor = inside;
}

// Controller hits have a switch of their own, apart from colliders and triggers, and carry no
// contact name.
void VornCreatureCharacter::OnControllerHit(const platform::ControllerHit& hit) {
    if (IsRemoteClient() || !Creature().Environment().CollisionHandler().UseCharacterController) return;
    Creature().HandleEnvironmentCollider(&hit.Other, ColliderEventType::HIT, "");
}

}  // namespace Vorn::Creatures
