/*
 * Looks up the object's name in the weapon tables and copies the values found to the player's
 * crosshair and to the reloader.
 */
#include "game/play/set_weapon_stats.h"

#include "game/play/cross_hair.h"
#include "game/play/kit/weapons/reloader.h"
#include "game/play/weapon_stats.h"
#include "platform/scene/describe.h"

// Registered so that CallLater can find the method by its name.
void SetWeaponStats::Describe(platform::Type<SetWeaponStats>& type) { type.Methods(METHOD(ApplyReloadDuration)); }

void SetWeaponStats::OnEnable() {
    ApplyStability();
    ApplyReloadDuration();
}

void SetWeaponStats::OnStart() {
    constexpr float kSecondTryDelay = 1.1f;
    // Sets the reload time a second time, 1.1 seconds after the start.
    CallLater("ApplyReloadDuration", kSecondTryDelay);
}

void SetWeaponStats::ApplyStability() {
    const WeaponStats* stats = WeaponStats::Find();
    auto* cross_hair = platform::FindComponentOn<CrossHair>(kPlayerObjectName);
    // The crosshair belongs to the player and is shared by the weapons, so each one must write its
    // own value when enabled.
    if (stats && cross_hair) cross_hair->stability = static_cast<float>(stats->StabilityInPlay(Object().Name()));
}

void SetWeaponStats::ApplyReloadDuration() {
    const WeaponStats* stats = WeaponStats::Find();
    auto* reloader = Object().GetComponent<rk_WeaponReloader>();
    if (!stats || !reloader) return;
    platform::Log(reloader->GetType().Name());
    reloader->ReloadDuration = stats->ReloadRateInPlay(Object().Name());
}
