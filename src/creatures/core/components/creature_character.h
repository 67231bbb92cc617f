#pragma once

#include <memory>

#include "creatures/core/components/creature_entity.h"
#include "creatures/core/creature.h"
#include "creatures/core/debug/display_data.h"
#include "creatures/core/status/status.h"

namespace Vorn::Creatures {

/// Drives a creature's hub from the engine's passes, and takes in what the world does to the creature.
/// Disabling it leaves the creature idle where it is; enabling it brings it back to life.
class VornCreatureCharacter : public VornCreatureOrganism {
public:
    static void Describe(platform::Type<VornCreatureCharacter>& type);

    DisplayData Display;  ///< For an inspector only.

    Event<> OnCustomAnimation;
    Event<> OnCustomAnimationUpdate;
    // Both give the sender, the new one and the last one.
    Event<SceneObject*, BehaviourModeObject*, BehaviourModeObject*> OnBehaviourModeChanged;
    Event<SceneObject*, BehaviourModeRuleObject*, BehaviourModeRuleObject*> OnBehaviourModeRuleChanged;

    CreatureObject& Creature() const;
    void SetCreature(std::shared_ptr<CreatureObject> creature) { m_Creature.Reset(std::move(creature)); }

    EntityClassType EntityType() const override { return EntityClassType::Creature; }
    StatusObject& Status() const override { return Creature().Status(); }
    void Reset() override { Creature().Reset(); }

    /// Raises `OnUpdate`, then takes a forced mode or, when it is time, chooses a target.
    virtual void React();
    /// How many times it has chosen a target so far.
    int ReactionCount() const { return m_ReactionCount; }
    virtual void Move();

    // Both take their standard mode first, if that is enabled.
    void ApplyDamage(float damage) override;
    void ApplyImpact(const Vec3& direction, float force) override;

    virtual void ApplyHunger(float value) { Status().AddHunger(value); }
    virtual void ApplyThirst(float value) { Status().AddThirst(value); }
    virtual void ApplyDebility(float value) { Status().AddDebility(value); }
    virtual void ApplyStress(float value) { Status().AddStress(value); }
    virtual void ApplyAggressivity(float value) { Status().AddAggressivity(value); }
    virtual void ApplyAnxiety(float value) { Status().AddAnxiety(value); }
    virtual void ApplyExperience(float value) { Status().AddExperience(value); }
    virtual void ApplyNosiness(float value) { Status().AddNosiness(value); }
    /// Pushes the creature's body straight away from `attacker_position`, whatever the direction says.
    virtual void ApplyInfluence(const InfluenceDataObject* influence, const Vec3& influence_direction,
                                const Vec3& attacker_position, SceneObject* attacker, float force);

    void TriggerBehaviourRuleAudio();
    void TriggerBehaviourRuleEvent(int index);
    void TriggerTargetEvent(int index);

    virtual void DoCustomAnimation() { OnCustomAnimation(); }
    virtual void DoCustomAnimationUpdate() { OnCustomAnimationUpdate(); }
    virtual void DoBehaviourModeChanged(SceneObject* sender, BehaviourModeObject* mode, BehaviourModeObject* last);
    virtual void DoBehaviourModeRuleChanged(SceneObject* sender, BehaviourModeRuleObject* rule,
                                            BehaviourModeRuleObject* last);

    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnCollisionStay(const platform::Collision& collision) override;
    void OnCollisionExit(const platform::Collision& collision) override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
    void OnControllerHit(const platform::ControllerHit& hit) override;
    void OnEnterView() override { Creature().HandleVisibility(true); }
    void OnLeaveView() override { Creature().HandleVisibility(false); }

protected:
    // For a derived class to fill.
    virtual void UpdateBegin() = 0;
    /// Only after a reaction that came as far as choosing a target.
    virtual void ReactComplete() = 0;
    virtual void MoveComplete() = 0;
    virtual void UpdateComplete() = 0;
    virtual void FixedUpdateBegin() = 0;
    virtual void FixedUpdateComplete() = 0;

    void OnRegisterBehaviourEvents() override;
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    /// Raises no `OnFixedUpdate`.
    void OnPhysicsStep() override;

private:
    void SubscribeToBehaviour();
    void StartReacting();
    platform::Routine CoUpdate(int life);
    void GatherTargets();
    void TakeIdleMode();
    void HandleCollision(const platform::Collision& collision, ColliderEventType kind);
    void HandleTrigger(const platform::Collider& other, ColliderEventType kind);
    void UpdateCover(const SceneObject& trigger, bool inside);

    Lazy<CreatureObject> m_Creature;
    bool m_CoUpdateIsRunning = false;
    int m_Life = 0;  ///< Grows at each disable, which ends the routine of the life before.
    int m_ReactionCount = 0;
};

}  // namespace Vorn::Creatures
