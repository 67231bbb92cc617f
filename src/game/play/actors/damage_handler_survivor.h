#pragma once

#include "game/play/actors/walker_damage_handler.h"

/// The one whom the player escorts. Bullets and blows only lower its health.
class DamageHandler_Survivor : public WalkerDamageHandler {
public:
    static void Describe(platform::Type<DamageHandler_Survivor>& type);

    /// Sends "survivor_shoot" to its state machine.
    void SurvivorShoot();
    void EscapeFromScene() { SetPatrolling(Object(), true); }
    /// The blow goes on to the first survivor in the scene, which may be this one.
    void AddDamageToPlayer() override;
};
