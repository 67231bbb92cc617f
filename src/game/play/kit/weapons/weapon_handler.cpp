/*
 * Keeps at most one of the weapons below its object active and moves between them through the
 * player's SetWeapon activity. A switch is first checked, then starts by lowering the old weapon
 * and holding back reload, zoom and attack; when the activity ends, the new weapon is activated
 * and wielded. All of this shares the current index, which is -1 until the first frame with a
 * player, then 0, and afterwards the argument of the last finished switch. Each frame a held
 * attack is also turned into tries to fire, and the answer to those is left to the shooter.
 */
#include "game/play/kit/weapons/weapon_handler.h"

#include "game/meta/profile.h"
#include "game/play/kit/events/player_event_handler.h"
#include "game/play/kit/weapons/reloader.h"
#include "game/play/kit/weapons/shooter.h"
#include "game/play/kit/weapons/weapon.h"
#include "game/play/names.h"
#include "platform/scene/describe.h"

void rk_WeaponHandler::Describe(platform::Type<rk_WeaponHandler>& type) {
    type.Extends<rk_Component>();
    type.Fields(FIELD(StartWeapon), FIELD(AttackStateDisableDelay), FIELD(SetWeaponRefreshStatesDelay),
                FIELD(SetWeaponDuration), FIELD(SetWeaponReloadSleepDuration), FIELD(SetWeaponZoomSleepDuration),
                FIELD(SetWeaponAttackSleepDuration), FIELD(ReloadAttackSleepDuration), FIELD(ReloadAutomatically));
    type.Methods(METHOD(CanStart_Attack), METHOD(OnStop_Attack), METHOD(CanStart_Reload), METHOD(OnStart_Reload),
                 METHOD(CanStart_SetWeapon), METHOD(OnStart_SetWeapon), METHOD(OnStop_SetWeapon),
                 METHOD(OnAttempt_SetPrevWeapon), METHOD(OnAttempt_SetNextWeapon), METHOD(OnAttempt_SetWeaponByName),
                 METHOD(OnMessage_Unwield));
    type.Properties(GETTER(OnValue_CurrentWeaponWielded), GETTER(OnValue_CurrentWeaponName),
                    GETTER(OnValue_CurrentWeaponIndex), GETTER(OnValue_CurrentWeaponID),
                    GETTER(OnValue_CurrentWeaponType), GETTER(OnValue_CurrentWeaponGrip));
}

void rk_WeaponHandler::OnCreate() {
    rk_Component::OnCreate();
    // Inactive weapons must be found too, because SetWeapon keeps all but the current one
    // inactive, and a weapon missed here would never get an index.
    const auto weapons = Object().GetComponentsInChildren<rk_Weapon>(platform::Inactive::Include);
    m_Weapons.assign(weapons.begin(), weapons.end());
}

void rk_WeaponHandler::OnFrame() {
    rk_Component::OnFrame();
    if (!Player()) return;
    // This has to wait for a player, since the start weapon is wielded through the player's
    // activity. InitWeapon sets the index to 0, so it runs once.
    if (m_CurrentWeaponIndex == kNotStarted) InitWeapon();
    UpdateFiring();
}

rk_Weapon* rk_WeaponHandler::WeaponAt(int index) const {
    // With three weapons, 1 to 3 give slots 0 to 2, while -1, 0 and 4 give null. Callers rely on
    // that null for "no weapon".
    return index >= 1 && index <= WeaponCount() ? m_Weapons[index - 1].Get() : nullptr;
}

rk_Shooter* rk_WeaponHandler::CurrentShooter() const {
    return CurrentWeapon() ? CurrentWeapon()->Object().GetComponent<rk_Shooter>() : nullptr;
}

void rk_WeaponHandler::InitWeapon() {
    constexpr float kStartWeaponMargin = 0.1f;
    // Index 0 puts every weapon away, so the start weapon comes in through a normal switch with
    // its checks.
    SetWeapon(0);
    const auto wield_start_weapon = [this] {
        const rk_Weapon* weapon = WeaponAt(StartWeapon);
        // A StartWeapon of 0 or beyond the list names no weapon and ends here without a warning.
        if (!weapon || Player()->SetWeapon.TryStart(StartWeapon)) return;
        platform::LogWarning("Warning (" + rk_Utility::TextOf(*this) + ") Requested 'StartWeapon' (" +
                             weapon->Object().Name() +
                             ") was denied, likely by the inventory. Make sure it's present in the inventory from the "
                             "beginning.");
    };
    // With the default duration of 0.1 the start weapon is asked for after 0.2 seconds.
    rk_Timer::In(SetWeaponDuration + kStartWeaponMargin, {*this, wield_start_weapon}, &m_SetWeaponTimer);
}

void rk_WeaponHandler::UpdateFiring() {
    const rk_PlayerEventHandler& player = *Player();
    // Shots of other players are not started from here.
    if (!player.IsLocal.Get() && !player.IsAI.Get()) return;
    if (!player.Attack.Active() || player.SetWeapon.Active()) return;
    // The try is repeated every frame while the attack is held, so the spacing of shots must come
    // from whatever answers Fire. A weapon that is not being drawn holds fire, but having no
    // weapon does not stop the try.
    if (!CurrentWeapon() || CurrentWeapon()->Rendering()) player.Fire.Try();
}

void rk_WeaponHandler::SetWeapon(int index) {
    // The old weapon is reset while the index still points to it; after the index changes,
    // CurrentWeapon() is the new one.
    if (CurrentWeapon()) CurrentWeapon()->ResetState();
    for (rk_Weapon* weapon : m_Weapons) {
        // All are put away, not just the old one, because at the first call any of them may be
        // active in the scene.
        if (weapon) weapon->Deactivate();
    }
    m_CurrentWeaponIndex = index;
    if (!CurrentWeapon()) return;
    CurrentWeapon()->Activate();
    CurrentWeapon()->Wield();
}

bool rk_WeaponHandler::CanStart_Attack() {
    if (!Player()) return false;
    const rk_PlayerEventHandler& player = *Player();
    // The grenade is a weapon by name but cannot start an attack this way.
    return CurrentWeapon() && CurrentWeapon()->Object().Name() != kGrenadeId && !player.Attack.Active() &&
           !player.SetWeapon.Active() && !player.Reload.Active();
}

void rk_WeaponHandler::OnStop_Attack() {
    if (!Player()) return;
    const auto leave_attack_state = [this] {
        // The attack may have started again during the delay, and then the weapon keeps its state.
        if (!Player()->Attack.Active() && CurrentWeapon()) CurrentWeapon()->SetState("Attack", false);
    };
    rk_Timer::In(AttackStateDisableDelay, {*this, leave_attack_state}, &m_DisableAttackStateTimer);
}

// Only a reloader gives the activity its end; without one it would block attacking and switching.
bool rk_WeaponHandler::CanStart_Reload() {
    return CurrentWeapon() && CurrentWeapon()->Object().GetComponent<rk_WeaponReloader>();
}

void rk_WeaponHandler::OnStart_Reload() {
    if (!Player()) return;
    // A reload of 2 seconds holds the attack back for 2.3 with the default margin.
    Player()->Attack.Stop(Player()->CurrentWeaponReloadDuration.Get() + ReloadAttackSleepDuration);
}

bool rk_WeaponHandler::CanStart_SetWeapon() {
    if (!Player()) return false;
    const int index = Player()->SetWeapon.Argument();
    // Index 0 is accepted, as it means putting the weapon away. The count itself is accepted
    // because indexes start at 1.
    return index != m_CurrentWeaponIndex && index >= 0 && index <= WeaponCount() && !Player()->Reload.Active();
}

void rk_WeaponHandler::OnStart_SetWeapon() {
    if (!Player()) return;
    rk_PlayerEventHandler& player = *Player();
    const rk_Weapon* incoming = WeaponAt(player.SetWeapon.Argument());
    // Switching to no weapon counts as not melee, so it interrupts these activities too; with the
    // defaults they are held back for 0.4 seconds. A melee weapon coming in leaves them running.
    if (!incoming || incoming->AnimationType != rk_Weapon::Type::Melee) {
        player.Reload.Stop(SetWeaponDuration + SetWeaponReloadSleepDuration);
        player.Zoom.Stop(SetWeaponDuration + SetWeaponZoomSleepDuration);
        player.Attack.Stop(SetWeaponDuration + SetWeaponAttackSleepDuration);
    }
    // The old weapon stays active until the activity ends, which gives it SetWeaponDuration to
    // move to its exit pose.
    if (CurrentWeapon()) CurrentWeapon()->Wield(false);
    player.SetWeapon.SetAutoDuration(SetWeaponDuration);
}

void rk_WeaponHandler::OnStop_SetWeapon() {
    if (!Player()) return;
    SetWeapon(Player()->SetWeapon.Argument());
    rk_Timer::In(SetWeaponRefreshStatesDelay, {*this, [this] { SettleAfterSwitch(); }}, &m_SetWeaponRefreshTimer);
}

void rk_WeaponHandler::SettleAfterSwitch() {
    Player()->RefreshActivityStates();
    // A weapon that comes up empty asks for a reload; rk_FPWeaponHandler has the answer to that.
    if (CurrentWeapon() && Player()->CurrentWeaponAmmoCount.Get() == 0) Player()->AutoReload.Try();
}

bool rk_WeaponHandler::OnAttempt_SetPrevWeapon() {
    if (!Player()) return false;
    int index = m_CurrentWeaponIndex;
    for (int tried = 0; tried < WeaponCount(); ++tried) {
        // Counts down and wraps: with three weapons, 1 is followed by 3, then 2. A refused weapon
        // is skipped, and the loop ends after one round.
        index = index > 1 ? index - 1 : WeaponCount();
        if (Player()->SetWeapon.TryStart(index)) return true;
    }
    return false;
}

bool rk_WeaponHandler::OnAttempt_SetNextWeapon() {
    const std::optional<profile::Loadout> loadout = profile::VerifiedLoadout();
    if (!loadout || !Player()) return false;
    const auto& [first_weapon, second_weapon, first_item, second_item] = *loadout;
    // Toggles between the loadout's two weapons; when the current one is neither, or there is
    // none, the first is chosen. The returned true does not tell whether the switch began.
    Player()->SetWeaponByName.Try(OnValue_CurrentWeaponName() == first_weapon ? second_weapon : first_weapon);
    return true;
}

bool rk_WeaponHandler::OnAttempt_SetWeaponByName(const std::string& name) {
    if (!Player()) return false;
    for (int index = 1; index <= WeaponCount(); ++index) {
        // The first weapon with the name decides; if its switch is refused, no other is tried.
        if (WeaponAt(index) && WeaponAt(index)->Object().Name() == name) return Player()->SetWeapon.TryStart(index);
    }
    return false;
}

void rk_WeaponHandler::OnMessage_Unwield() {
    if (Player()) Player()->SetWeapon.TryStart(0);
}

bool rk_WeaponHandler::OnValue_CurrentWeaponWielded() const {
    return CurrentWeapon() && CurrentWeapon()->Wielded() && CurrentWeapon()->Rendering();
}

std::string rk_WeaponHandler::OnValue_CurrentWeaponName() const {
    return CurrentWeapon() ? CurrentWeapon()->Object().Name() : "";
}

int rk_WeaponHandler::OnValue_CurrentWeaponType() const {
    // Without a weapon the result is 0, the same number as Type::Custom, so callers cannot tell
    // the two apart by it.
    return CurrentWeapon() ? static_cast<int>(CurrentWeapon()->AnimationType) : 0;
}

int rk_WeaponHandler::OnValue_CurrentWeaponGrip() const {
    return CurrentWeapon() ? static_cast<int>(CurrentWeapon()->AnimationGrip) : 0;
}

void rk_FPWeaponHandler::Describe(platform::Type<rk_FPWeaponHandler>& type) {
    type.Extends<rk_WeaponHandler>();
    type.Methods(METHOD(OnAttempt_AutoReload));
}

bool rk_FPWeaponHandler::OnAttempt_AutoReload() {
    // The start still passes through CanStart_Reload, so a weapon without a reloader is refused
    // there.
    return ReloadAutomatically && CurrentWeapon() && CurrentWeapon()->AnimationType != rk_Weapon::Type::Melee &&
           Player() && Player()->Reload.TryStart();
}
