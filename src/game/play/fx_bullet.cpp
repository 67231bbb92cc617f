/*
 * Turns a bullet's hit into a surface effect and weapon damage, both overrides reading m_Hit,
 * which must therefore be filled in before either is called.
 */
#include "game/play/fx_bullet.h"

#include "game/play/kit/damage/damage_handler.h"
#include "game/play/kit/surfaces/surface_manager.h"
#include "game/play/weapon_stats.h"
#include "platform/machines/state_machine.h"
#include "platform/scene/describe.h"

void rk_FXBullet_modified::Describe(platform::Type<rk_FXBullet_modified>& type) {
    type.Extends<rk_Bullet>();
    type.Fields(FIELD(ImpactEvent));
}

void rk_FXBullet_modified::TrySpawnFX() {
    GetTransform().SetPosition(m_Hit.Point);
    const auto* surfaces = platform::FindComponent<rk_SurfaceManager>();
    if (surfaces && ImpactEvent) surfaces->SpawnEffect(m_Hit, *ImpactEvent, m_Audio);
}

void rk_FXBullet_modified::DoVeskDamage(rk_DamageHandler& target) {
    const bool is_head_hit = m_Hit.Object()->Tag() == "Head";
    // Published before the event and the damage go out, so that whatever reacts to them already
    // finds this bullet's point.
    platform::GlobalVariables().Set("bullet_hit_point", m_Hit.Point);
    const WeaponStats* stats = WeaponStats::Find();
    // Without weapon tables no epic event is sent, and the bullet falls back on its own Damage
    // field below.
    if (stats && stats->is_epic_enabled) {
        platform::SendEvent(platform::FindObject(kPlayerObjectName), "epicbullet_effect");
    }

    // Handlers know a head hit by its being exactly twice the weapon's damage.
    const float damage = stats ? stats->GetWeaponDamage() : Damage;
    target.Damage(rk_DamageInfo(is_head_hit ? damage + damage : damage, m_Source, rk_DamageInfo::DamageType::Bullet));
}
