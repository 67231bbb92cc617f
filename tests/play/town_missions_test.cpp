/*
 * Plays town missions directly in "level1" and watches single zombies in small scenes built for
 * the purpose. Begin writes a profile, sets the mission and upgrades, and loads the level; Fight
 * or AwaitResult then carries the mission to its result. The small scenes put an object tagged as
 * the player at the origin and wake the zombie's group with a "start" event, so that its walk,
 * attack and death can be followed without a real player.
 */
#include "game/meta/get_last_inventory.h"
#include "game/meta/profile.h"
#include "game/play/actors/damage_handler_zombie.h"
#include "game/play/kit/events/player_event_handler.h"
#include "platform/animation/animator.h"
#include "platform/machines/state_machine.h"
#include "platform/physics/queries.h"
#include "platform/scene/scenes.h"
#include "platform/services/storage/checked_settings.h"
#include "scripted_player.h"

namespace {

using platform::CheckedStore;

/// Starts the missions of "level1" without going through the menu.
class TownMissionTest : public ScriptedPlayer {
protected:
    /// With a pistol whose every upgrade has that level.
    void Begin(int mission, int upgrade_level = 0) {
        Load(R"({ "template": "settings_keeper" })");
        GetLastInventory::CreateProfile();
        // Set after the profile is created and before the level loads, so that the level starts
        // with these values and not those of a new profile.
        CheckedStore().SetInt(profile::kCurrentMission, mission);
        for (const std::string_view kind : profile::kUpgradeKinds) CheckedStore().SetIntArray(kind, {upgrade_level});
        ASSERT_TRUE(platform::Engine::State<platform::Scenes>().LoadNow("level1"));
        RunFor(0.5f);
    }
};

// One mission to be won, as a parameter: {4, 2} plays mission 4 with every pistol upgrade at level
// 2.
struct TownMission {
    int Number;
    int UpgradeLevel;  ///< About what the earlier missions' gold buys.
};

class WinnableMissionTest : public TownMissionTest, public testing::WithParamInterface<TownMission> {};

TEST_P(WinnableMissionTest, IsWonWithThePistol) {
    Begin(GetParam().Number, GetParam().UpgradeLevel);
    EXPECT_TRUE(Fight());
}

// The mission's number becomes the end of the test's name, so the numbers in this list must
// differ.
INSTANTIATE_TEST_SUITE_P(Town, WinnableMissionTest,
                         testing::ValuesIn<TownMission>({{2, 1}, {3, 1}, {4, 2}, {5, 2}, {20, 7}}),
                         [](const auto& info) { return std::to_string(info.param.Number); });

TEST_F(TownMissionTest, AZombieWalksRoundCoverStandsWhileHitAndIsClearedAwayWhenDead) {
    Load(R"([ { "template": "scenery/ground", "scale": [40, 1, 40] },
              { "template": "scenery/wall", "position": [0, 0, 5], "scale": [8, 2, 0.5] },
              { "template": "levels/register" },
              { "name": "Bait", "tag": "Player" },
              { "template": "levels/trio", "position": [0, 0, 8], "params": { "n": 1 },
                "components": { "ZombieController": { "Zombies": ["./zombie_1"] } } } ])");
    // A Ref, because the object is destroyed during the test and the last check asks whether it is
    // gone.
    const Ref<SceneObject> zombie = &Find("zombie_1");
    const auto position = [&] { return zombie->GetTransform().Position(); };
    const auto state = [&] { return std::string(zombie->GetComponent<platform::Animator>()->StateName()); };
    platform::SendEvent(&Find("Group1"), "start");
    ASSERT_TRUE(RunUntil([&] { return position().z < 5; }));
    // The wall is 8 wide about x = 0 and so reaches from -4 to 4. Being beyond that while level
    // with the wall shows that the zombie went round it.
    EXPECT_GT(std::abs(position().x), 4);
    EXPECT_TRUE(state().starts_with("walk")) << state();

    // Enough to make it flinch but not to kill it; the blow of 4 further down does that.
    Get<DamageHandler_Zombie>("zombie_1").GrenadeDamage(1.0f);
    EXPECT_TRUE(state().starts_with("hit")) << state();
    RunFor(0.25f);
    // Taken a quarter of a second into the hit, so that the last of the walk is not counted as
    // movement.
    const Vec3 where_it_stopped = position();
    RunFor(0.15f);
    EXPECT_TRUE(IsNear(position(), where_it_stopped, 0.02f));

    ASSERT_TRUE(RunUntil([&] { return state().starts_with("attack"); }));
    RunFor(3);
    // The bait stands at the origin, so the length of the position is the distance to it: between
    // 1.2 and 1.8 while attacking.
    EXPECT_NEAR(position().Length(), 1.5f, 0.3f);

    Get<DamageHandler_Zombie>("zombie_1").GrenadeDamage(4.0f);
    RunFor(2);
    EXPECT_TRUE(state().starts_with("die")) << state();
    // The ray starts one unit behind the body and runs two units through its place, so it would
    // hit any collider that the dead zombie still had.
    EXPECT_FALSE(platform::Raycast(position() + Vec3(0, 1, -1), Vec3::Forward(), 2));
    EXPECT_TRUE(RunUntil([&] { return !zombie; }));
}

TEST_F(TownMissionTest, AZombieKeepsStrikingThePlayerWhileASurvivorIsOutOfReach) {
    Load(R"([ { "template": "scenery/ground", "scale": [40, 1, 40] },
              { "template": "levels/register" },
              { "name": "Bait", "tag": "Player", "components": { "rk_DamageHandler": { "MaxHealth": 100 } } },
              { "name": "Bystander", "tag": "survivor", "position": [15, 0, 0] },
              { "template": "levels/trio", "position": [0, 0, 4], "params": { "n": 1 },
                "components": { "ZombieController": { "Zombies": ["./zombie_1"] } } } ])");
    platform::SendEvent(&Find("Group1"), "start");
    // Health has to fall from 100 to 76 or lower within 20 seconds, which takes repeated strikes
    // and not just a first one.
    EXPECT_TRUE(RunUntil([&] { return Get<rk_DamageHandler>("Bait").CurrentHealth <= 100 - 6 * 4; }, 20));
}

TEST_F(TownMissionTest, TheMissionIsLostWithTheSurvivor) {
    Begin(4);
    // Backs the player away for four seconds and then leaves the survivor without help.
    TiltStick({0, -1});
    RunFor(4);
    TiltStick(Vec2::Zero());
    EXPECT_FALSE(AwaitResult());
    EXPECT_LE(Get<rk_DamageHandler>("survivor").CurrentHealth, 0);
    // The player is unhurt, so the loss can come only from the survivor's death.
    EXPECT_EQ(Player().Health.Get(), 100);
}

}  // namespace
