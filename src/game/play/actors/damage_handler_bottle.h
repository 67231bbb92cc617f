#pragma once

#include "game/play/actors/actor_damage_handler.h"
#include "game/play/actors/breakable_object.h"

/// A target of the pistol challenge. It has no use for health: every hit breaks it and scores.
class DamageHandler_Bottle : public ActorDamageHandler {
public:
    using ActorDamageHandler::Damage;
    void Damage(const rk_DamageInfo&) override {
        if (auto* breakable = Object().GetComponent<BreakableObject>()) breakable->break_vesk();
    }
};
