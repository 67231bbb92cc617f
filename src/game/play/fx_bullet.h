#pragma once

#include <memory>

#include "game/play/kit/weapons/bullet.h"

class rk_ImpactEvent;

/// The game's bullet: its effect depends on the surface, and its damage comes from the weapon tables.
class rk_FXBullet_modified : public rk_Bullet {
public:
    static void Describe(platform::Type<rk_FXBullet_modified>& type);

    std::shared_ptr<rk_ImpactEvent> ImpactEvent;

protected:
    void TrySpawnFX() override;
    void DoVeskDamage(rk_DamageHandler& target) override;
};
