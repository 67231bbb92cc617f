#pragma once

#include "game/play/actors/walker_damage_handler.h"

/// Turns damage into a zombie's cries, staggers, score and death, and deals its blows.
class DamageHandler_Zombie : public WalkerDamageHandler {
public:
    static void Describe(platform::Type<DamageHandler_Zombie>& type);

    bool is_started_moving = false;  ///< Its group has woken it.

    using WalkerDamageHandler::Damage;
    void Damage(const rk_DamageInfo& info) override;
    void Die() override;

    /// Sets a woken zombie walking.
    void check_started_moving();
    void CheckAnimationVariables() override;
    /// The same blow lands on a survivor within reach.
    void AddDamageToPlayer() override;
    void AddDamageToSurvivor() override;

private:
    void ScoreHit(float damage) const;
    void NarrowFirstRule() const;
};
