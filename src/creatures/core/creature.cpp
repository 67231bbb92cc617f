/*
 * Ties a creature's parts into frame and physics steps, passing what one part knows to the next.
 * UpdateBegin refreshes status and behaviour, a standard mode may then override the reaction,
 * UpdateMove steers toward the active target, and LateUpdate applies the influences that have come
 * due. FixedUpdate steps targets and status, and takes over the mode once the creature is dead.
 * The active target is shared by nearly all these steps and may be null in each of them.
 * Influences from targets, rules, surfaces, collisions and zones all reach the status through
 * UpdateStatusInfluences.
 */
#include "creatures/core/creature.h"

#include "creatures/behaviour/group_messages.h"
#include "creatures/behaviour/influences.h"
#include "creatures/behaviour/interaction/interaction.h"
#include "creatures/behaviour/missions/missions.h"
#include "creatures/behaviour/modes/behaviour.h"
#include "creatures/behaviour/modes/behaviour_rule.h"
#include "creatures/core/components/creature_entity.h"
#include "creatures/core/environment/collision_rules.h"
#include "creatures/core/environment/environment.h"
#include "creatures/core/environment/surface_rules.h"
#include "creatures/core/essentials.h"
#include "creatures/core/inventory/inventory_action.h"
#include "creatures/core/register/register_facade.h"
#include "creatures/core/status/status.h"
#include "creatures/motion/move_object.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {
namespace {

// Replaces the part instead of clearing it, so a reference taken from an accessor earlier no
// longer names the creature's part.
template <class Part>
void RenewPart(Lazy<Part>& part, VornWorldBehaviour* owner) {
    part.Reset(std::make_shared<Part>(owner));
}

}  // namespace

void CreatureObject::Describe(platform::Type<CreatureObject>& type) {
    type.Extends<VornOwnerObject>();
    // Targets, the pursued entity and the changed flag are left out, since they are runtime state
    // and not settings.
    type.Fields(FIELD(UseApplicationFocus), FIELD(m_Interaction), FIELD(m_Essentials), FIELD(m_Move), FIELD(m_Status),
                FIELD(m_Behaviour), FIELD(m_Missions), FIELD(m_Environment));
}

// These accessors are const but return mutable parts, so a const creature can still have its parts
// changed.
InteractionObject& CreatureObject::Interaction() const { return OwnPart(m_Interaction); }
EssentialsObject& CreatureObject::Essentials() const { return OwnPart(m_Essentials); }
MoveObject& CreatureObject::Move() const { return OwnPart(m_Move); }
StatusObject& CreatureObject::Status() const { return OwnPart(m_Status); }
BehaviourObject& CreatureObject::Behaviour() const { return OwnPart(m_Behaviour); }
MissionsObject& CreatureObject::Missions() const { return OwnPart(m_Missions); }
EnvironmentObject& CreatureObject::Environment() const { return OwnPart(m_Environment); }

void CreatureObject::SetInteraction(const InteractionObject* interaction) { Interaction().Copy(interaction); }
void CreatureObject::SetEssentials(const EssentialsObject* essentials) { Essentials().Copy(essentials); }
void CreatureObject::SetMove(const MoveObject* move) { Move().Copy(move); }
void CreatureObject::SetStatus(const StatusObject* status) { Status().Copy(status); }
void CreatureObject::SetBehaviour(const BehaviourObject* behaviour) { Behaviour().Copy(behaviour); }
void CreatureObject::SetMissions(const MissionsObject* missions) { Missions().Copy(missions); }
void CreatureObject::SetEnvironment(const EnvironmentObject* environment) { Environment().Copy(environment); }

VornCreatureEntity* CreatureObject::OwnerEntity() const {
    return OwnerComponent() ? OwnerComponent()->As<VornCreatureEntity>() : nullptr;
}

// Looked up on first use and then cached. While there is no owner entity the result is null and
// nothing is cached, so a later call tries again.
ReferenceGroupObject* CreatureObject::ReferenceGroup() const {
    if (!m_ReferenceGroup && OwnerEntity()) m_ReferenceGroup = OwnerEntity()->Message().ReferenceGroup();
    return m_ReferenceGroup;
}

void CreatureObject::Init(VornWorldBehaviour* component) {
    VornOwnerObject::Init(component);
    Move().Init(component);
    Essentials().Init(component);
    Status().Init(component);
    Behaviour().Init(component);
    Missions().Init(component);
    Interaction().Init(component);
    Environment().Init(component);

    // The mode comes last because it reads its key from the essentials and acts on the behaviour,
    // both of which have to be bound first.
    const EssentialsObject& keys = Essentials();
    Behaviour().SetBehaviourModeByKey(keys.BehaviourModeSpawnEnabled ? keys.BehaviourModeSpawn
                                                                     : keys.BehaviourModeIdle);
}

// In play the parts stay in place and keep their settings. The previous target, the candidate list
// and the changed flag are not touched here.
void CreatureObject::Reset() {
    if (!platform::IsPlaying()) return RenewParts();
    Status().Reset();
    Behaviour().Reset();
    Move().ResetSteering();
    // Leaves the pursued entity's list as well, which dropping the target alone would not do.
    EndPursuit();
    m_ActiveTarget = nullptr;
}

void CreatureObject::RenewParts() {
    RenewPart(m_Interaction, OwnerComponent());
    RenewPart(m_Essentials, OwnerComponent());
    RenewPart(m_Status, OwnerComponent());
    RenewPart(m_Behaviour, OwnerComponent());
    RenewPart(m_Missions, OwnerComponent());
    RenewPart(m_Move, OwnerComponent());
    RenewPart(m_Environment, OwnerComponent());
}

void CreatureObject::UpdateBegin() {
    // UpdateMove comes later in the frame, so this is the velocity left by the move before it.
    Status().UpdateBegin(Move().DesiredVelocity());
    Behaviour().Update();
    if (m_ActiveTarget) m_ActiveTarget->EarlyUpdate(Owner());
}

// The order of the tests is the priority, and a mode that is switched off lets the next one have
// its turn. A wounded creature that is falling gets the fall mode; with the fall mode disabled it
// gets the wounded mode.
const std::string* CreatureObject::StandardModeKey() const {
    const EssentialsObject& modes = Essentials();
    const StatusObject& status = Status();
    const MoveObject& move = Move();
    if (modes.BehaviourModeDeadEnabled && status.IsDead()) return &modes.BehaviourModeDead;
    if (modes.BehaviourModeFallEnabled && move.IsFalling()) return &modes.BehaviourModeFall;
    if (modes.BehaviourModeWoundedEnabled && status.IsWounded()) return &modes.BehaviourModeWounded;
    if (modes.BehaviourModeReposeEnabled && status.ReposeRequired()) return &modes.BehaviourModeRepose;
    if (modes.BehaviourModeSlideEnabled && move.IsCrossBelowRequired()) return &modes.BehaviourModeSlide;
    if (modes.BehaviourModeVaultEnabled && move.IsCrossOverRequired()) return &modes.BehaviourModeVault;
    if (modes.BehaviourModeJumpEnabled && move.IsJumping()) return &modes.BehaviourModeJump;
    // Idle has no switch of its own. A creature that is moving and meets none of the tests above
    // gets null, which leaves the choice to the reaction.
    return move.IsStopped() ? &modes.BehaviourModeIdle : nullptr;
}

bool CreatureObject::SelectStandardBehaviour() {
    const std::string* key = StandardModeKey();
    if (!key || key->empty()) return false;
    // The second test counts a mode that is already active as selected, even if setting it again
    // reports false.
    return Behaviour().SetBehaviourModeByKey(*key) || Behaviour().ActiveBehaviourModeKey() == *key;
}

bool CreatureObject::IsReactionTime(const Transform* /*transform*/) {
    // The status is asked first, so a due reaction is used up even when the target alone would
    // make the answer true. A missing or completed target makes every call a reaction time.
    return Status().IsReactionTime() || !m_ActiveTarget || m_ActiveTarget->TargetMoveComplete();
}

void CreatureObject::UpdateMove() {
    if (Status().IsDead()) return Move().Stop();
    TargetObject& home = Essentials().Target();
    // SetActiveTarget can refuse, for instance while the creature is spawning, so the active
    // target may still be null or not ready on the next line. Home is therefore passed along
    // separately.
    if (!m_ActiveTarget || !m_ActiveTarget->IsValidAndReady()) SetActiveTarget(&home);
    Move().Update(m_ActiveTarget, &home, Behaviour().ActiveBehaviourModeRule());
    Environment().SurfaceHandler().Update(this);
}

void CreatureObject::LateUpdate() {
    if (TargetObject* target = m_ActiveTarget) {
        target->LateUpdate(Owner(), Move().MoveSpeed());
        StepInfluences(target->Influences());
    }
    if (BehaviourModeRuleObject* rule = Behaviour().ActiveBehaviourModeRule()) {
        rule->Inventory().Update(&Status().Inventory());
        StepInfluences(rule->Influences());
    }
    if (const SurfaceDataObject* surface = Environment().SurfaceHandler().ActiveSurface()) {
        StepInfluences(surface->Influences());
        // Runs after the target and the rule have been handled, so the surface has the last word
        // on the mode in this step.
        if (!surface->BehaviourModeKey.empty()) Behaviour().SetBehaviourModeByKey(surface->BehaviourModeKey);
    }
}

// Mission and interactor targets are stepped whenever they are ready, not just when active, so
// that they are up to date when the next selection compares them. Status follows the targets, and
// death is checked right after it, so a creature that dies in this step is handled at once.
void CreatureObject::FixedUpdate() {
    const MissionsObject& missions = Missions();
    if (missions.Outpost().TargetReady()) missions.Outpost().Target()->FixedUpdate();
    if (missions.Escort().TargetReady()) missions.Escort().Target()->FixedUpdate();
    if (missions.Patrol().TargetReady()) missions.Patrol().Target()->FixedUpdate();
    if (Interaction().TargetsReady()) Interaction().FixedUpdate();
    if (m_ActiveTarget && m_ActiveTarget->IsValidAndReady()) m_ActiveTarget->FixedUpdate();
    Status().FixedUpdate();
    if (Status().IsDead()) UpdateDeath();
}

// Runs at each physics step while the creature is dead. This puts the dead mode back if something
// else has set another one, and it repeats the remove request until the remove time comes.
void CreatureObject::UpdateDeath() {
    const EssentialsObject& keys = Essentials();
    Behaviour().SetBehaviourModeByKey(keys.BehaviourModeDeadEnabled ? keys.BehaviourModeDead : keys.BehaviourModeIdle);
    Status().RemoveRequest();
    if (Status().IsRemoveTime()) Status().Remove();
}

// The influence object keeps its own timing: Update tells whether an application is due, and
// nothing reaches the status on other steps.
void CreatureObject::StepInfluences(InfluenceObject& influences) {
    if (influences.Update()) UpdateStatusInfluences(&influences);
}

// Null or disabled influences do nothing. The first five values have a percent switch each: Damage
// 10 goes to AddDamageInPercent(10) with the switch on and to AddDamage(10) with it off. The last
// four are passed on as they are.
void CreatureObject::UpdateStatusInfluences(const InfluenceObject* influences) {
    if (!influences || !influences->Enabled) return;
    const InfluenceObject& set = *influences;
    StatusObject& status = Status();
    set.UseDamageInPercent ? status.AddDamageInPercent(set.Damage) : status.AddDamage(set.Damage);
    set.UseStressInPercent ? status.AddStressInPercent(set.Stress) : status.AddStress(set.Stress);
    set.UseDebilityInPercent ? status.AddDebilityInPercent(set.Debility) : status.AddDebility(set.Debility);
    set.UseHungerInPercent ? status.AddHungerInPercent(set.Hunger) : status.AddHunger(set.Hunger);
    set.UseThirstInPercent ? status.AddThirstInPercent(set.Thirst) : status.AddThirst(set.Thirst);
    status.AddAggressivity(set.Aggressivity);
    status.AddAnxiety(set.Anxiety);
    status.AddExperience(set.Experience);
    status.AddNosiness(set.Nosiness);
}

void CreatureObject::UpdateStatusInfluences(const InfluenceDataObject* data) {
    // The temporary object never goes through Update, so no interval applies. The values are added
    // on every call, and the caller decides how often that is.
    const InfluenceObject influences(data);
    UpdateStatusInfluences(&influences);
}

// ENTER and EXIT only start and stop a rule's influences, STAY applies them when they are due, and
// HIT applies them at once without any timing. Each rule that matches the collider and contact is
// handled in turn.
void CreatureObject::HandleEnvironmentCollider(const platform::Collider* collider, ColliderEventType kind,
                                               std::string_view contact) {
    const CollisionObject& rules = Environment().CollisionHandler();
    if (!rules.Enabled || Status().IsDead()) return;
    for (const auto& rule : rules.CheckCollider(collider, contact)) {
        InfluenceObject& influences = rule->Influences();
        switch (kind) {
            case ColliderEventType::ENTER: influences.Start(); break;
            case ColliderEventType::STAY: StepInfluences(influences); break;
            case ColliderEventType::EXIT: influences.Stop(OwnerComponent()); break;
            case ColliderEventType::HIT: UpdateStatusInfluences(&influences); break;
        }
        // Applies to every kind of event, EXIT included. When several rules name a mode, they are
        // set in the order of the rules.
        if (!rule->BehaviourModeKey.empty()) Behaviour().SetBehaviourModeByKey(rule->BehaviourModeKey);
    }
}

// Walks the whole register and passes on enabled groups of the two actor types. The creature's own
// status goes along with each reference object.
void CreatureObject::AutoDetectInteractors() {
    for (const auto& group : VornCreatureRegister::GroupList(CreatureRegister::ReferenceGroupObjects())) {
        const bool is_actor =
            group->CompareByType(EntityClassType::Creature) || group->CompareByType(EntityClassType::Player);
        if (group->Enabled && is_actor) Interaction().AddInteractor(group->ReferenceGameObject(), &Status());
    }
}

}  // namespace Vorn::Creatures::inline Objects
