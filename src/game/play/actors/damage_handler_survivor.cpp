/*
 * Passes a survivor's shot on to its state machine and deals its blows.
 */
#include "game/play/actors/damage_handler_survivor.h"

#include "game/play/health_bars.h"
#include "platform/machines/state_machine.h"
#include "platform/scene/describe.h"

void DamageHandler_Survivor::Describe(platform::Type<DamageHandler_Survivor>& type) {
    type.Extends<WalkerDamageHandler>();
    type.Methods(METHOD(SurvivorShoot), METHOD(EscapeFromScene));
}

void DamageHandler_Survivor::SurvivorShoot() { platform::SendEvent(&Object(), "survivor_shoot"); }

void DamageHandler_Survivor::AddDamageToPlayer() {
    if (SceneObject* player = FindPlayer()) {
        // Missing the player breaks off the attack, but the blow at a survivor is still tried
        // below, with its own check of the distance.
        if (!Strike(*player)) BreakOffAttack();
        ShowPlayerHealth(*player);
    }
    AddDamageToSurvivor();
}
