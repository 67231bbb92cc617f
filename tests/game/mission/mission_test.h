/*
 * Builds a small playable mission and gives tests the verbs to play it: load the scene, equip the
 * player, shoot at a target, end the mission and read what was saved. The constructor makes the
 * profile, so it is already in place when Begin loads the mission. Scores and EndMission both
 * address the object WeaponStats, while Saved reads the store in which an outcome ends up.
 */
#pragma once

#include <gmock/gmock.h>

#include <list>
#include <string>
#include <vector>

#include "../kit/range_test.h"
#include "game/meta/get_last_inventory.h"
#include "game/meta/score_calculator.h"
#include "game/play/items/add_weapons.h"
#include "game/play/kit/damage/damage_handler.h"
#include "platform/machines/state_machine.h"
#include "platform/math/format.h"
#include "platform/ui/elements/bar.h"

/// The shipped player, mission machine and screen on a bare floor, with a new profile.
class MissionTest : public RangeTest {
protected:
    MissionTest() {
        Load(R"({ "template": "settings_keeper" })");
        GetLastInventory::CreateProfile();
    }

    /// Starts a mission with these objects in it, and waits until the weapon is up.
    void Begin(const std::vector<std::string>& objects = {}, std::string scene_name = "mission") {
        // The array stays open so that each extra object can follow behind a comma before the
        // bracket is closed; an object passed in must therefore be one complete JSON value. The
        // floor is 1 thick and centred at -0.5, which puts its top at height 0, just under the
        // player.
        std::string scene = R"([
            { "template": "settings_keeper" }, { "template": "mission/control" },
            { "template": "player", "position": [0, 0.08, 0] },
            { "template": "mission/screen" }, { "template": "mission/markers" }, { "template": "mission/notices" },
            { "name": "CreatureRegister", "components": { "VornCreatureRegister": {} } },
            { "name": "Floor", "position": [0, -0.5, 0],
              "components": { "BoxCollider": { "Size": [50, 1, 50], "IsStatic": true } } })";
        for (const std::string& object : objects) scene += "," + object;
        Load(scene + "]", std::move(scene_name));
        RunFor(1);
    }

    /// One of the shipped figures, awake but rooted to a spot ahead of the player.
    static std::string Figure(std::string_view kind, std::string_view name, float ahead, float health = 5) {
        return platform::FormatText(
            R"({ "template": "figures/{0}", "name": "{1}", "active": true, "position": [0, 0, {2}],
                                         "params": { "health": {3} },
                                         "components": { "VornCreatureControl": { "Creature": { "Interaction": { "Interactors": [] } } },
                                                         "NavAgent": { "enabled": false } } })",
            {kind, name, platform::FormatNumber(ahead), platform::FormatNumber(health)});
    }

    static void Equip(const profile::Loadout& loadout, int item_count = 2) {
        profile::WriteLoadout(loadout);
        // Slots 2 and 3 of the loadout hold item names, and each name is itself the store key of
        // its count.
        for (const std::string& item : {loadout[2], loadout[3]}) platform::CheckedStore().SetInt(item, item_count);
    }
    static int Saved(std::string_view key) { return platform::CheckedStore().GetInt(key); }

    void PullTrigger() {
        Hold("Attack");
        Step(2);
        Release("Attack");
        Step(2);
    }
    /// Waits until the pistol is ready again and the target stands straight, and fires once.
    void Shoot(std::string_view path, Vec3 offset) {
        RunFor(1.2f);
        // Aiming comes after the wait, so it uses the target's latest pose. The offset is in the
        // target's own space and turns with it.
        AimAt(Find(path).GetTransform().TransformPoint(offset));
        PullTrigger();
    }
    void ShootBody(const std::string& name) { Shoot(name, {0, 0.8f, 0}); }
    void ShootHead(const std::string& name) { Shoot(name + "/Figure/Hips/Chest/Head", {0, 0.18f, 0}); }

    /// The events that the object's machine gets from now on.
    const std::vector<std::string>& Listen(std::string_view path) {
        // The subscriber and the caller share one reference into m_Heard, so a later call must not
        // move the lists handed out earlier.
        auto& machine = Get<platform::StateMachine>(path);
        std::vector<std::string>& heard = m_Heard.emplace_back();
        machine.Received.Subscribe(machine, [&heard](const std::string& event) { heard.push_back(event); });
        return heard;
    }

    AddWeapons& Items() { return Get<AddWeapons>("AdvancedPlayer"); }
    ScoreCalculator& Scores() { return Get<ScoreCalculator>("WeaponStats"); }
    float HealthOf(std::string_view path) { return Get<rk_DamageHandler>(path).CurrentHealth; }
    int BarOf(std::string_view path) { return Get<platform::Bar>(path).Value(); }
    std::string Wielded() { return Player().CurrentWeaponName.Get(); }
    void EndMission(std::string_view event) { platform::SendEvent(&Find("WeaponStats"), event); }

private:
    // Adding to a std::list leaves its elements where they are; a vector would move them as it
    // grows and break the references from Listen.
    std::list<std::vector<std::string>> m_Heard;
};
