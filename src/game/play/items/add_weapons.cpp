/*
 * Equips the player when a mission starts and hands each frame to the adrenaline code. Creation
 * looks up the neighbouring components; the start then gives the loadout, fills the reserves and
 * asks for the first weapon. From then on isslowmotion decides whether an unpaused frame slows
 * time down or brings it back. The inventory helpers and CurrentWeaponName use their components
 * unasked, relying on the null checks in OnStart and TryItem.
 */
#include "game/play/items/add_weapons.h"

#include "game/meta/menu/progress.h"
#include "game/play/kit/core/time_utility.h"
#include "game/play/kit/events/player_event_handler.h"
#include "game/play/kit/inventory/inventory.h"
#include "game/play/kit/player/fp_camera.h"
#include "game/play/kit/weapons/weapon_handler.h"
#include "game/play/weapon_stats.h"
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"

namespace {

constexpr float kLongestRightTurn = 270;

}  // namespace

void AddWeapons::Describe(platform::Type<AddWeapons>& type) {
    type.Fields(FIELD(Primary), FIELD(Secondary), FIELD(Knife), FIELD(isslowmotion), FIELD(effect_time));
    type.Methods(METHOD(TryItem), METHOD(PauseGame), METHOD(UnpauseGame), METHOD(DisableAdrenalinLevelEnd),
                 METHOD(rotate_camera_angle));
}

bool AddWeapons::IsSlowMotion() {
    const auto* items = platform::FindComponentOn<AddWeapons>(kPlayerObjectName);
    return items && items->isslowmotion;
}

void AddWeapons::OnCreate() {
    Primary = 1;
    Secondary = 2;
    m_player = Object().GetComponent<rk_FPPlayerEventHandler>();
    m_Inventory = Object().GetComponent<rk_Inventory>();
    m_weapon_handler = Object().GetComponent<rk_WeaponHandler>();
}

void AddWeapons::OnStart() {
    if (!m_player || !m_Inventory) return;
    const profile::Loadout loadout = menu::LoadoutFor(platform::Engine::State<platform::Scenes>().ActiveName());
    for (const std::string& id : loadout) GiveToInventory(id);
    // SetReserve reaches a unit only through a bank that the inventory holds, so giving the
    // weapons first covers banks that come with them.
    for (const std::string_view unit_name : {"bullet", "machinegun bullet"}) {
        SetReserve(unit_name, WeaponStats::IsTryOut() ? kTryOutSpareRounds : kSpareRounds);
    }
    m_player->SetWeaponByName.Try(loadout.front());
}

void AddWeapons::OnFrame() {
    if (rk_TimeUtility::Paused()) return;
    if (isslowmotion) return SlowDown();
    // Runs in each unpaused frame without adrenaline, and returns at once while the time scale is
    // 1 or more.
    SpeedUp();
}

void AddWeapons::PauseGame() { rk_TimeUtility::SetPaused(true); }

void AddWeapons::UnpauseGame() { rk_TimeUtility::SetPaused(false); }

void AddWeapons::GiveToInventory(const std::string& id) {
    const WeaponStats* stats = WeaponStats::Find();
    for (const rk_ItemCap& cap : m_Inventory->ItemCapInstances()) {
        if (!cap.Type || cap.Type->Name() != id) continue;
        auto* bank_type = dynamic_cast<rk_UnitBankType*>(cap.Type.get());
        // The capacity is set on the type before the item is given. Grenades keep their own, and
        // so does every weapon when there are no weapon tables.
        if (bank_type && stats && id != kGrenadeId) bank_type->Capacity = stats->ClipSizeInPlay(id);
        m_Inventory->TryGiveItem(cap.Type, 0);
    }
}

void AddWeapons::SetReserve(std::string_view unit_name, int count) {
    for (const auto& bank : m_Inventory->UnitBankInstances()) {
        if (bank->UnitType && bank->UnitType->DisplayName == unit_name) {
            // Banks can share a unit type. The count is set and not added, so a repeated match
            // changes nothing.
            m_Inventory->SetItemCount(bank->UnitType, count);
        }
    }
}

// Null when the inventory has no bank for that weapon. The bank stays the inventory's own.
rk_UnitBankInstance* AddWeapons::BankOf(std::string_view weapon_id) const {
    for (const auto& bank : m_Inventory->UnitBankInstances()) {
        if (bank->Type->Name() == weapon_id) return bank.get();
    }
    return nullptr;
}

std::string AddWeapons::CurrentWeaponName() const { return m_player->CurrentWeaponName.Get(); }

platform::Routine AddWeapons::TurnView(float time, float angle) {
    // Held as a reference that is asked again after each wait, because the camera can vanish while
    // the routine sleeps.
    const Ref<rk_FPCamera> camera = rk_LocalPlayer::Camera();
    if (!camera) co_return;
    const float start = camera->Yaw();
    // From a yaw of 10 to 300 the difference is 290, so the turn becomes -70; from 10 to 200 it
    // stays 190.
    const float turn = angle - start > kLongestRightTurn ? angle - start - 360 : angle - start;
    for (float elapsed = 0; elapsed < time;) {
        co_await platform::EndOfFrame();
        elapsed += platform::FrameTime();
        if (camera) camera->SetYaw(platform::Lerp(start, start + turn, elapsed / time));
    }
}
