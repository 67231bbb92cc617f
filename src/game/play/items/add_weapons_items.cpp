/*
 * Answers the two item buttons. TryItem notes the button, looks up the equipped item in a table
 * and calls its handler if the player owns one. The handler checks whether it may start, books the
 * use and begins the effect, with a timer to end it where it lasts. Times of use belong to the
 * buttons and not to the items, so item_noo has to be set before a handler runs.
 */
#include "game/meta/profile.h"
#include "game/play/health_bars.h"
#include "game/play/items/add_weapons.h"
#include "game/play/items/item_display.h"
#include "game/play/kit/events/player_event_handler.h"
#include "game/play/kit/inventory/inventory.h"
#include "game/play/kit/weapons/weapon.h"
#include "game/play/kit/weapons/weapon_handler.h"
#include "game/play/kit/weapons/weapon_shooter.h"
#include "game/play/weapon_stats.h"
#include "platform/render/camera_effects.h"

namespace {

constexpr float kGrenadeCooldown = 3;
constexpr float kGrenadeWindUp = 0.7f;
constexpr float kGrenadeFollowThrough = 0.4f;

constexpr float kFirstAidCooldown = 4;
constexpr float kFirstAidHealth = 50;
constexpr float kUnhurtHealth = 100;

constexpr int kAmmoBoxRounds = 999;

// Where the profile yields no verified count, the player counts as owning none.
int OwnedItemCount(std::string_view item_id) { return profile::VerifiedInt(item_id).value_or(0); }

}  // namespace

void AddWeapons::TryItem(int item_no) {
    static constexpr std::pair<std::string_view, void (AddWeapons::*)()> kUses[] = {
        {kGrenadeId, &AddWeapons::TryGrenade},        {kAdrenalineId, &AddWeapons::TryAdrenaline},
        {kFirstAidKitId, &AddWeapons::TryFirstAid},   {kAmmoBoxId, &AddWeapons::TryAmmoBox},
        {kEpicBulletId, &AddWeapons::TryEpicBullets},
    };
    item_noo = item_no;
    const std::string item = profile::EquippedItem(item_no);
    for (const auto& [id, use] : kUses) {
        // These null checks stand for all the handlers, which use the player and the inventory
        // without asking. The weapon handler is not covered and is tested where it is needed.
        if (id == item && OwnedItemCount(id) > 0 && m_player && m_Inventory) (this->*use)();
    }
    item_display::RefreshButtons();
}

bool AddWeapons::CanStartEffect() {
    // A last use of 0 means never. Without this case an effect could not start early in a mission:
    // at 12 seconds, 12 > 0 + 30 is false.
    const bool is_first_use = LastUseTime(item_noo) == 0 && platform::GameTime() < effect_time;
    return is_first_use || HasCooledDown(effect_time);
}

void AddWeapons::RememberWeapon() {
    // The grenade itself is not remembered, or the switch back after a throw would lead to it
    // again.
    if (CurrentWeaponName() != kGrenadeId) weaponname_before_grenade = CurrentWeaponName();
}

void AddWeapons::Consume(std::string_view item_id) {
    RememberWeapon();
    LastUseTime(item_noo) = platform::GameTime();
    profile::Add(item_id, -1);
}

void AddWeapons::ShowEffect(std::string_view caption) {
    last_active_item = item_noo;
    item_display::ShowEffect(caption, last_active_item);
}

void AddWeapons::TryGrenade() {
    if (!HasCooledDown(kGrenadeCooldown)) return;
    // The reserve is set from the owned count before the switch, so the grenade weapon draws on
    // what the profile holds.
    SetReserve("grenades", OwnedItemCount(kGrenadeId));
    RememberWeapon();
    // With the grenade still in hand, going back to the former weapon first makes the next line
    // ask for an actual change.
    if (CurrentWeaponName() == kGrenadeId) m_player->SetWeaponByName.Try(weaponname_before_grenade);
    if (!m_player->SetWeaponByName.Try(std::string(kGrenadeId))) return;
    // Blocks the button during the wind-up. ThrowGrenade sets the time again, so after a throw the
    // 3 seconds count from there.
    LastUseTime(item_noo) = platform::GameTime();
    // The slot is copied because item_noo may name the other button by the time the timer fires.
    rk_Timer::In(kGrenadeWindUp, {*this, [this, slot = item_noo] { ThrowGrenade(slot); }});
}

void AddWeapons::ThrowGrenade(int slot) {
    // If the player has changed weapons during the wind-up, or the shot is refused, no grenade is
    // used up.
    if (CurrentWeaponName() != kGrenadeId || !m_player->Fire.Try()) return;
    LastUseTime(slot) = platform::GameTime();
    if (OwnedItemCount(kGrenadeId) > 0) profile::Add(kGrenadeId, -1);
    item_display::RefreshButtons();
    rk_Timer::In(kGrenadeFollowThrough, {*this, [this] { m_player->SetWeaponByName.Try(weaponname_before_grenade); }});
}

void AddWeapons::TryFirstAid() {
    const float health = m_player->Health.Get();
    // Both refusals come before Consume, so the kit is kept.
    if (!HasCooledDown(kFirstAidCooldown) || health >= kUnhurtHealth) return;
    Consume(kFirstAidKitId);
    m_player->Health.Set(health + kFirstAidHealth);
    ShowPlayerHealth(Object());
    if (SceneObject* effect = Object().FindChild("MedicalEffect2")) effect->SetActive(true);
}

void AddWeapons::TryAmmoBox() {
    if (!CanStartEffect()) return;
    // Has to precede ShowEffect, because the end that it may run hides the same display.
    m_AmmoBoxEnd.Execute();
    ShowEffect("AMMOBOX ACTIVE");
    Consume(kAmmoBoxId);
    const std::string weapon = CurrentWeaponName();
    // The weapon's name is copied into the timer, so the end still finds the boosted weapon after
    // a change of weapons.
    rk_Timer::In(effect_time, {*this, [this, weapon] { EndAmmoBox(weapon); }}, &m_AmmoBoxEnd);
    if (weapon == kGrenadeId) return;
    LoadWeapon(weapon, kAmmoBoxRounds, kAmmoBoxRounds, true);
    SwitchFilter<platform::RainbowFilter>(true);
}

void AddWeapons::EndAmmoBox(const std::string& boosted_weapon) {
    item_display::HideEffect(kAmmoBoxId);
    SwitchFilter<platform::RainbowFilter>(false);
    const WeaponStats* stats = WeaponStats::Find();
    // The player may have switched in the meantime, so the weapon now in hand is reset too. If
    // both are the same, the second pass sets the same values again.
    for (const std::string& weapon : {boosted_weapon, CurrentWeaponName()}) {
        if (stats && weapon != kGrenadeId) LoadWeapon(weapon, stats->ClipSizeInPlay(weapon), kSpareRounds, false);
    }
}

void AddWeapons::LoadWeapon(const std::string& weapon_id, int clip_size, int reserve, bool unlimited) {
    if (rk_UnitBankInstance* bank = BankOf(weapon_id)) {
        // The capacity goes first, so that the count set next does not exceed it. The cast is
        // unchecked and relies on the banks having a unit bank type.
        static_cast<rk_UnitBankType&>(*bank->Type).Capacity = clip_size;
        m_Inventory->SetUnitCount(*bank, clip_size);
        if (bank->UnitType) m_Inventory->SetItemCount(bank->UnitType, reserve);
    }
    if (!m_weapon_handler) return;
    for (const rk_Weapon* weapon : m_weapon_handler->Weapons()) {
        // Weapons are matched by the name of their object, which has to equal the id used in the
        // inventory.
        if (!weapon || weapon->Object().Name() != weapon_id) continue;
        if (auto* shooter = weapon->Object().GetComponent<rk_WeaponShooter>()) shooter->unlimited_ammo = unlimited;
    }
}

void AddWeapons::TryEpicBullets() {
    if (!CanStartEffect()) return;
    m_EpicBulletsEnd.Execute();
    ShowEffect("EPIC BULLET ACTIVE");
    Consume(kEpicBulletId);
    SwitchEpicBullets(true);
    const auto end = [this] {
        SwitchEpicBullets(false);
        item_display::HideEffect(kEpicBulletId);
    };
    rk_Timer::In(effect_time, {*this, end}, &m_EpicBulletsEnd);
}

void AddWeapons::SwitchEpicBullets(bool on) {
    SwitchFilter<platform::FlashColorFilter>(on);
    // Bullets read this flag when they hit, so one still in flight when the effect ends counts as
    // ordinary.
    if (WeaponStats* stats = WeaponStats::Find()) stats->is_epic_enabled = on;
}
