#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "creatures/enum_types.h"
#include "framework/objects/settings_objects.h"

namespace Vorn::Creatures::inline Objects {

/// The hub of one creature. It owns all of the creature's parts and makes the decisions that tie them together.
/// Targets belong to the essentials, missions and interactors; one that is dropped there reads as null here.
class CreatureObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<CreatureObject>& type);

    CreatureObject() = default;
    explicit CreatureObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) { CreatureObject::Init(owner); }
    /// Takes none of the parts.
    explicit CreatureObject(const CreatureObject* source) : VornOwnerObject(source) {}

    bool UseApplicationFocus = false;  ///< Has no effect.

    /// Binds every part and takes the spawn or idle mode.
    void Init(VornWorldBehaviour* component) override;
    /// In play, resets status, behaviour and steering and drops the active target. Outside play, renews every part.
    void Reset() override;

    InteractionObject& Interaction() const;
    EssentialsObject& Essentials() const;
    MoveObject& Move() const;
    StatusObject& Status() const;
    BehaviourObject& Behaviour() const;
    MissionsObject& Missions() const;
    EnvironmentObject& Environment() const;
    void SetInteraction(const InteractionObject* interaction);
    void SetEssentials(const EssentialsObject* essentials);
    void SetMove(const MoveObject* move);
    void SetStatus(const StatusObject* status);
    void SetBehaviour(const BehaviourObject* behaviour);
    void SetMissions(const MissionsObject* missions);
    void SetEnvironment(const EnvironmentObject* environment);

    ReferenceGroupObject* ReferenceGroup() const;

    // The steps of a frame, in the order in which the component calls them.

    void UpdateBegin();
    /// Forces the first standard mode that applies. True ends the reaction.
    bool SelectStandardBehaviour();
    /// Uses up a reaction that is due.
    bool IsReactionTime(const Transform* transform);
    void AddAvailableTarget(TargetObject* target);
    void SelectActiveTarget();
    /// Falls back to the home target, and sets the behaviour mode even when the target stays the same.
    void SetActiveTarget(TargetObject* target);
    void UpdateMove();
    void UpdateComplete() {}
    void LateUpdate();
    void FixedUpdate();

    void UpdateStatusInfluences(const InfluenceObject* influences);
    void UpdateStatusInfluences(const InfluenceDataObject* data);
    /// `contact` names the creature's own collider that was touched.
    void HandleEnvironmentCollider(const platform::Collider* collider, ColliderEventType kind,
                                   std::string_view contact);
    void HandleVisibility(bool /*visible*/) {}
    /// Adds an interactor for each kind of creature and player in the register.
    void AutoDetectInteractors();
    /// Takes the creature off the pursuer list of its active target's entity.
    void EndPursuit();

    /// The candidates of the current reaction.
    std::vector<Ref<TargetObject>>& AvailableTargets() { return m_AvailableTargets; }
    const std::vector<Ref<TargetObject>>& AvailableTargets() const { return m_AvailableTargets; }
    TargetObject* ActiveTarget() const { return m_ActiveTarget; }
    TargetObject* PreviousTarget() const { return m_PreviousTarget; }
    /// True from the first switch on.
    bool TargetChanged() const { return m_TargetChanged; }

    // Without the target these answer zero and empty text.
    Vec3 ActiveTargetDesiredMovePosition() const;
    Vec3 ActiveTargetMovePosition() const;
    Vec3 ActiveTargetTransformPosition() const;
    Vec3 ActiveTargetDirection() const;
    Vec3 ActiveTargetVelocity() const;
    float ActiveTargetSpeed() const;
    float ActiveTargetMovePositionDistance() const;
    float ActiveTargetOffsetPositionDistance() const;
    float ActiveTargetDistance() const;
    float ActiveTargetActiveTime() const;
    float ActiveTargetActiveTimeTotal() const;
    const std::string& ActiveTargetName() const;
    int ActiveTargetID() const;
    const std::string& PreviousTargetName() const;
    int PreviousTargetID() const;

private:
    VornCreatureEntity* OwnerEntity() const;
    void RenewParts();
    /// Null when no standard mode applies.
    const std::string* StandardModeKey() const;
    /// False when the deadlock's action takes the place of a target switch.
    bool ResolveDeadlock();
    bool IsTargetUpdatePermitted(TargetObject* target) const;
    bool HoldsTargetAgainst(TargetObject& target, const BehaviourModeObject& mode) const;
    void SwitchTarget(TargetObject& target);
    void AnnounceTarget(const TargetObject& target, const std::string& command) const;
    const std::string& ModeKeyFor(TargetObject& target) const;
    void StepInfluences(InfluenceObject& influences);
    void UpdateDeath();

    Lazy<InteractionObject> m_Interaction;
    Lazy<EssentialsObject> m_Essentials;
    Lazy<MoveObject> m_Move;
    Lazy<StatusObject> m_Status;
    Lazy<BehaviourObject> m_Behaviour;
    Lazy<MissionsObject> m_Missions;
    Lazy<EnvironmentObject> m_Environment;

    mutable Ref<ReferenceGroupObject> m_ReferenceGroup;
    std::vector<Ref<TargetObject>> m_AvailableTargets;
    Ref<TargetObject> m_ActiveTarget;
    Ref<TargetObject> m_PreviousTarget;
    Ref<VornCreatureEntity> m_PursuedEntity;  ///< Kept apart, since a target can be bound anew while it is active.
    bool m_TargetChanged = false;
};

}  // namespace Vorn::Creatures::inline Objects
