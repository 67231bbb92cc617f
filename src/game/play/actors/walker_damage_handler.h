#pragma once

#include "game/play/actors/actor_damage_handler.h"

/// Switches the patrol of the creature on that object, if there is one.
void SetPatrolling(const SceneObject& walker, bool patrolling);

/// What zombies and survivors share: a choice of gaits, staggering under a blast, and blows at arm's length.
class WalkerDamageHandler : public ActorDamageHandler {
public:
    static constexpr float kReach = 3;
    static constexpr float kMeleeDamage = 4;

    static void Describe(platform::Type<WalkerDamageHandler>& type);

    void GrenadeDamage(float damage) { GrenadeDamage(rk_DamageInfo(damage, nullptr)); }
    virtual void GrenadeDamage(const rk_DamageInfo& info);

    // The animation clips call these.
    /// Draws the styles again if the animator has lost them, and walks on when the player is near.
    virtual void CheckAnimationVariables();
    /// Ends a stagger.
    void MoveAgain();
    virtual void AddDamageToPlayer() = 0;
    virtual void AddDamageToSurvivor();

protected:
    void OnStart() override;

    static SceneObject* FindPlayer();
    static SceneObject* FindSurvivor();

    bool IsAlive() const { return CurrentHealth > 0; }
    bool IsCrawling() const;
    bool IsStanding() const;

    void StepForward() const;
    /// Stands until `MoveAgain`. A crawler takes no notice.
    void Stagger() const;
    /// False when the victim is out of reach.
    bool Strike(SceneObject& victim) const;
    void BreakOffAttack() const;

private:
    bool CanReach(const SceneObject& other) const;
};
