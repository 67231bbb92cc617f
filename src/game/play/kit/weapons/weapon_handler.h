/*
 * Declares the component that holds the player's weapons in a fixed order and knows which is
 * current, and a first-person variant that answers requests for an automatic reload. The prefixed
 * private methods are registered by name in Describe, which is how the player's events reach them,
 * so a renamed method has to change there as well.
 */
#pragma once

#include <span>
#include <string>

#include "game/play/kit/core/component.h"

class rk_Shooter;
class rk_Weapon;

/// Switches between the weapons below the player, and turns a held attack into attempts to fire.
/// Weapon indexes start at 1; 0 is no weapon. Times are seconds.
class rk_WeaponHandler : public rk_Component {
public:
    static void Describe(platform::Type<rk_WeaponHandler>& type);

    // An index as used by SetWeapon; 0 starts the player unarmed.
    int StartWeapon = 0;
    float AttackStateDisableDelay = 0.5f;
    float SetWeaponRefreshStatesDelay = 0.5f;
    // The time the old weapon has to leave before the new one is activated. The refusal times of a
    // switch are added on top of it.
    float SetWeaponDuration = 0.1f;
    // How much longer than a switch or a reload these activities stay refused.
    float SetWeaponReloadSleepDuration = 0.3f;
    float SetWeaponZoomSleepDuration = 0.3f;
    float SetWeaponAttackSleepDuration = 0.3f;
    float ReloadAttackSleepDuration = 0.3f;
    bool ReloadAutomatically = true;

    // Element 0 of the span is the weapon with index 1.
    std::span<const Ref<rk_Weapon>> Weapons() const { return m_Weapons; }
    // Null while unarmed and before the first frame with a player, so check it before use.
    rk_Weapon* CurrentWeapon() const { return WeaponAt(m_CurrentWeaponIndex); }
    rk_Shooter* CurrentShooter() const;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    // Distinct from 0, so that OnFrame can tell a handler not yet set up from an unarmed player.
    static constexpr int kNotStarted = -1;

    bool CanStart_Attack();
    void OnStop_Attack();
    bool CanStart_Reload();
    void OnStart_Reload();
    bool CanStart_SetWeapon();
    void OnStart_SetWeapon();
    void OnStop_SetWeapon();
    bool OnAttempt_SetPrevWeapon();
    bool OnAttempt_SetNextWeapon();
    bool OnAttempt_SetWeaponByName(const std::string& name);
    void OnMessage_Unwield();
    bool OnValue_CurrentWeaponWielded() const;
    std::string OnValue_CurrentWeaponName() const;
    int OnValue_CurrentWeaponIndex() const { return m_CurrentWeaponIndex; }
    int OnValue_CurrentWeaponID() const { return m_CurrentWeaponIndex; }
    int OnValue_CurrentWeaponType() const;
    int OnValue_CurrentWeaponGrip() const;

    int WeaponCount() const { return static_cast<int>(m_Weapons.size()); }
    rk_Weapon* WeaponAt(int index) const;
    void InitWeapon();
    void UpdateFiring();
    void SetWeapon(int index);
    void SettleAfterSwitch();

    std::vector<Ref<rk_Weapon>> m_Weapons;
    int m_CurrentWeaponIndex = kNotStarted;
    rk_Timer::Handle m_SetWeaponTimer;
    rk_Timer::Handle m_SetWeaponRefreshTimer;
    rk_Timer::Handle m_DisableAttackStateTimer;
};

/// Adds the automatic reload.
class rk_FPWeaponHandler : public rk_WeaponHandler {
public:
    static void Describe(platform::Type<rk_FPWeaponHandler>& type);

private:
    bool OnAttempt_AutoReload();
};
