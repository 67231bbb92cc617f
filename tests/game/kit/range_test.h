/*
 * Loads the range scene for tests and gives them short ways to work the player: held input,
 * aiming, buying and wielding weapons. Enter or EnterWithEveryGun comes first, because the
 * accessors look up objects of the loaded scene by name at each call. Buying and wielding are
 * separate: one writes the saved profile, the other changes the inventory and the gun in hand, so
 * a test can have either without the other.
 */
#pragma once

#include <algorithm>
#include <fstream>
#include <iterator>

#include "game/meta/profile.h"
#include "game/play/kit/events/player_event_handler.h"
#include "game/play/kit/inventory/player_inventory.h"
#include "game/play/kit/player/fp_camera.h"
#include "game/play/kit/player/fp_controller.h"
#include "game/play/weapon_stats.h"
#include "platform/input/controls.h"
#include "platform/services/storage/checked_settings.h"
#include "support/folders.h"
#include "support/interface_test.h"

/// The shipped player on the shooting range, with a new profile and the pistol in hand.
class RangeTest : public InterfaceTest {
protected:
    void EnterWithEveryGun(std::string scene_name = "range") {
        std::ifstream file(TestDataFolder() + "/data/range.json");
        Load(std::string(std::istreambuf_iterator<char>(file), {}), std::move(scene_name));
        // Changes the shared bank type, so the capacity holds for whatever uses that type and not
        // just for one gun.
        BankType("1Pistol")->Capacity = 7;
        RunFor(1);
    }

    /// With no weapon but the pistol.
    void Enter(std::string scene_name = "range") {
        EnterWithEveryGun(std::move(scene_name));
        for (const std::string_view id : WeaponStats::WeaponNames) {
            // The result is ignored, so a weapon that the scene does not hand out does no harm.
            if (id != profile::kFirstWeapon) Inventory().TryRemoveItem(BankType(std::string(id)), 0);
        }
    }

    static rk_Inventory::BankType BankType(const std::string& weapon_id) {
        return platform::LoadAsset<rk_UnitBankType>("items/banks/" + weapon_id);
    }

    /// Adds the weapon to the profile, with every upgrade at one level.
    static void Buy(const std::string& weapon_id, int level = 0) {
        // The list of weapons and the list of levels for each kind run in parallel: a weapon's
        // place in the first is its place in the others. All must grow together. A second purchase
        // of the same weapon would add a second entry.
        platform::CheckedSettings& store = platform::CheckedStore();
        std::vector<std::string> weapons = store.GetStringArray(profile::kPurchasedWeapons);
        weapons.push_back(weapon_id);
        store.SetStringArray(profile::kPurchasedWeapons, weapons);
        for (const std::string_view kind : profile::kUpgradeKinds) {
            std::vector<int> levels = store.GetIntArray(kind);
            levels.push_back(level);
            store.SetIntArray(kind, levels);
        }
    }

    void Wield(const std::string& weapon_id) {
        Inventory().TryGiveItem(BankType(weapon_id), 0);
        // A failed assertion leaves only this helper, skipping the wait; the calling test carries
        // on.
        ASSERT_TRUE(Player().SetWeaponByName.Try(weapon_id));
        RunFor(1);
    }

    void Hold(const std::string& button) { platform::GetControls().Press(button); }
    void Release(const std::string& button) { platform::GetControls().Release(button); }
    void Steer(float sideways, float forwards) {
        platform::GetControls().HoldAxis("Horizontal", sideways);
        platform::GetControls().HoldAxis("Vertical", forwards);
    }

    void AimAt(const Vec3& point) {
        // Turning the view can move the eyes, which makes the first direction slightly wrong; the
        // second pass aims again from where they then are. This costs two frames.
        for (int refinement = 0; refinement < 2; ++refinement) {
            const Vec3 angles = Quat::LookRotation(point - Eyes().GetTransform().Position()).EulerAngles();
            Eyes().SetRotation({angles.x, angles.y});
            Step();
        }
    }

    rk_FPPlayerEventHandler& Player() { return Get<rk_FPPlayerEventHandler>("AdvancedPlayer"); }
    rk_PlayerInventory& Inventory() { return Get<rk_PlayerInventory>("AdvancedPlayer"); }
    rk_FPController& Body() { return Get<rk_FPController>("AdvancedPlayer"); }
    rk_FPCamera& Eyes() { return Get<rk_FPCamera>("FPSCamera"); }
    WeaponStats& Stats() { return Get<WeaponStats>("WeaponStats"); }
    Vec3 Position() { return Body().GetTransform().Position(); }
};
