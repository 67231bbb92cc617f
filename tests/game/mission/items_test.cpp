/*
 * Checks the items a player carries into a mission, namely grenades, epic bullets, ammo boxes and
 * adrenaline, and the explosions that grenades cause. Most item tests equip a loadout first,
 * because Begin builds the player from it, then use an item by key, button or TryItem and follow
 * its effect until it ends. The count left in the store shows whether a use was accepted. Blast
 * tests mostly load bare scenes without a mission, so that damage and push can be worked out from
 * distance alone.
 */
#include "game/play/grenades/explosion.h"
#include "game/play/kit/events/target_event.h"
#include "game/play/kit/player/fp_input.h"
#include "game/play/kit/weapons/reloader.h"
#include "game/play/kit/weapons/shooter.h"
#include "mission_test.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera_effects.h"

namespace {

using platform::KeyCode;

class ItemsTest : public MissionTest {
protected:
    // Null while there is none in the scene, so the function itself can be passed to TimeUntil as
    // its condition.
    static SceneObject* Grenade() { return platform::FindObject("Grenade(Clone)"); }
    static SceneObject* Blast() { return platform::FindObject("Blast(Clone)"); }

    std::string Ammunition() { return TextOf("txt_ammo_count"); }
    float LookSensitivity() { return Get<rk_FPInput>("AdvancedPlayer").MouseLookSensitivity.x; }
    float PistolReload() { return Get<rk_WeaponReloader>("FPSCamera/1Pistol").ReloadDuration; }
    template <class Filter>
    bool IsOn() {
        return Get<Filter>("WeaponCamera").IsEnabled();
    }
    /// Game seconds until the condition holds.
    float TimeUntil(const std::function<bool()>& condition, float timeout = 10, float frame_time = kFrame) {
        const float start = platform::GameTime();
        // A timeout fails the test here, yet the elapsed time is still returned and the test runs
        // on.
        EXPECT_TRUE(RunUntil(condition, timeout, frame_time));
        return platform::GameTime() - start;
    }
    // Waits a second, so that the new weapon is in hand before the test fires or reads its
    // ammunition.
    void SwapWeapon() {
        Player().SetNextWeapon.Try();
        RunFor(1);
    }

    // A coarse frame for waits of half a minute or more. Checks of times measured with it need a
    // tolerance of at least one such frame.
    static constexpr float kLongFrame = 0.1f;
};

TEST_F(ItemsTest, TheSceneDecidesTheLoadout) {
    Buy("8Ak47", 1);
    Equip({"8Ak47", "1Pistol", "0", "0"});
    const struct {
        const char* Scene;
        int Day;
        const char* Weapon;
        const char* Ammunition;
    } cases[] = {{"level1", 12, "8Ak47", "32/300"},
                 {"level_challenge", 12, "1Pistol", "7/300"},
                 {"level_weapon_try", 12, "6Mp5ka4", "38/800"},
                 {"level_weapon_try", -1, "", "0/0"}};
    for (const auto& each : cases) {
        platform::PlainStore().SetInt(profile::kDayOfMonth, each.Day);
        Begin({}, each.Scene);
        EXPECT_EQ(Wielded(), each.Weapon);
        EXPECT_EQ(Ammunition(), each.Ammunition);
    }
    // The weapons lent by the scenes must not be written back: the saved loadout still starts with
    // the player's own.
    EXPECT_EQ(profile::ReadLoadout()[0], "8Ak47");
}

TEST_F(ItemsTest, AGrenadeIsThrownAlongTheViewAndTheGunComesBack) {
    Equip({"1Pistol", "0", "i_grenade", "0"});
    Begin();
    EXPECT_FALSE(Find("Button-Item2").IsActive());
    RunFor(2.1f);
    // Looking 45 degrees up and 90 degrees to the right gives the direction (0.707, 0.707, 0),
    // which the thrown grenade has to follow.
    Eyes().SetRotation({-45, 90});
    Click("Button-Item1");

    EXPECT_NEAR(TimeUntil(Grenade), 0.7f, 3 * kFrame);
    const float thrown = platform::GameTime();
    EXPECT_TRUE(
        IsNear(Grenade()->GetComponent<platform::RigidBody>()->Velocity().Normalized(), {0.707f, 0.707f, 0}, 0.05f));
    EXPECT_EQ(TextOf("Button-Item1/count"), "X 1");
    RunFor(0.55f);
    EXPECT_EQ(Wielded(), "1Pistol");

    Tap(KeyCode::Digit1);
    // The returned time is dropped because it would count from the key press. The fuse of 3 s is
    // measured from the moment of the throw instead.
    TimeUntil(Blast);
    EXPECT_NEAR(platform::GameTime() - thrown, 3, 2 * kFrame);
    EXPECT_EQ(Grenade(), nullptr);
    EXPECT_EQ(Saved(kGrenadeId), 1) << "the second press came too soon";

    RunFor(0.1f);
    Tap(KeyCode::Digit1);
    RunFor(4);
    EXPECT_EQ(Saved(kGrenadeId), 0);
    // No grenade is left, so the press must not even start a throw, which would take the pistol
    // out of the player's hand.
    Tap(KeyCode::Digit1);
    RunFor(0.3f);
    EXPECT_EQ(Wielded(), "1Pistol");
}

TEST_F(ItemsTest, NoKeyUsesAnItemDuringThePauseOrAfterTheEnd) {
    Equip({"1Pistol", "0", "i_ammobox", "0"});
    Begin();
    Hold("Attack");
    Step(2);
    Tap(KeyCode::Escape);
    Step();
    // With the pause respected, the ammunition stays at the 6 left by the one shot. A box used now
    // would show 999, and a trigger still obeyed would show less.
    Tap(KeyCode::Digit1);
    RunFor(2);
    EXPECT_EQ(platform::TimeScale(), 0);
    EXPECT_EQ(Ammunition(), "6/300");

    Release("Attack");
    Tap(KeyCode::Escape);
    Step();
    EXPECT_EQ(platform::TimeScale(), 1);
    EndMission("level_failed");
    Step();
    // After the end neither key may act: the box is not used up and the pause panel does not open
    // over the result.
    for (const KeyCode key : {KeyCode::Digit1, KeyCode::Escape}) Tap(key);
    EXPECT_EQ(Saved(kAmmoBoxId), 2);
    EXPECT_FALSE(Find("pause_panel").IsActive());
}

TEST_F(ItemsTest, APlayerWhoDiesBehindAScopeDoesNotSeeTheResultThroughIt) {
    Buy("7AGU");
    Equip({"7AGU", "0", "0", "0"});
    Begin();
    Hold("Zoom");
    Step(2);
    ASSERT_TRUE(Find("sniper_zoomimage").IsActive());
    Find("AdvancedPlayer").SendMessage("Damage", 100.0f);
    RunFor(0.2f);
    EXPECT_FALSE(Find("sniper_zoomimage").IsActive());
}

TEST_F(ItemsTest, AThrowSurvivesAnotherItemButNotASwitchOfWeapon) {
    Equip({"1Pistol", "0", "i_grenade", "i_epicbullet"});
    Begin();
    RunFor(2.1f);
    Items().TryItem(1);
    RunFor(0.3f);
    // At 0.3 s the grenade has not left the hand, since a throw takes 0.7 s. The switch cancels
    // it, so both grenades are still there.
    SwapWeapon();
    EXPECT_EQ(Saved(kGrenadeId), 2);
    EXPECT_EQ(Ammunition(), "7/300");

    RunFor(2);
    Items().TryItem(1);
    RunFor(0.3f);
    // Using another item at the same point must not cancel the throw: one grenade is spent and the
    // pistol returns.
    Items().TryItem(2);
    RunFor(1.2f);
    EXPECT_EQ(Saved(kGrenadeId), 1);
    EXPECT_EQ(Wielded(), "1Pistol");
}

TEST_F(ItemsTest, EpicBulletsTripleTheDamageForThirtySeconds) {
    Equip({"1Pistol", "0", "0", "i_epicbullet"});
    Begin({Figure("zombie", "z", 6, 100)});
    Tap(KeyCode::Digit2);
    const float start = platform::GameTime();
    EXPECT_EQ(TextOf("itemeffect_texts/text"), "EPIC BULLET ACTIVE");
    EXPECT_TRUE(Find("canvas/item2").IsActive() && IsOn<platform::FlashColorFilter>());
    // Tripled, a body shot costs 3 and a headshot 6, so 100 becomes 97 and then 91. After the
    // effect a body shot costs 1 again and leaves 90.
    ShootBody("z");
    EXPECT_EQ(HealthOf("z"), 97);
    ShootHead("z");
    EXPECT_EQ(HealthOf("z"), 91);
    EXPECT_EQ(Scores().headshot_damage_count, 1);
    // A second press during the effect is refused, so one of the two packs remains.
    Tap(KeyCode::Digit2);
    EXPECT_EQ(Saved(kEpicBulletId), 1);

    TimeUntil([&] { return !Stats().is_epic_enabled; }, 40, kLongFrame);
    EXPECT_NEAR(platform::GameTime() - start, 30, 2 * kLongFrame);
    EXPECT_FALSE(Find("canvas/item2").IsActive() || Find("itemeffect_texts").IsActive() ||
                 IsOn<platform::FlashColorFilter>());
    ShootBody("z");
    EXPECT_EQ(HealthOf("z"), 90);
}

TEST_F(ItemsTest, TheAmmoBoxEndsForItsWeaponEvenAfterASwitch) {
    Buy("8Ak47");
    Equip({"1Pistol", "8Ak47", "i_ammobox", "0"});
    Begin();
    Items().TryItem(1);
    PullTrigger();
    // The shot has been fired already, yet the count does not drop while the box is active.
    EXPECT_EQ(Ammunition(), "999/999");
    EXPECT_TRUE(IsOn<platform::RainbowFilter>());

    SwapWeapon();
    PullTrigger();
    // The box belongs to the pistol, so the second weapon uses up its rounds as usual and goes
    // from 30 to 29.
    EXPECT_EQ(Player().CurrentWeaponAmmoCount.Get(), 29);
    RunFor(30, kLongFrame);
    EXPECT_EQ(Ammunition(), "30/300");
    EXPECT_FALSE(IsOn<platform::RainbowFilter>());

    SwapWeapon();
    PullTrigger();
    // The pistol was not in hand when the effect ended. Its clip must still be back to 7, and
    // firing once leaves 6 rather than 999.
    EXPECT_EQ(Player().CurrentWeaponMaxAmmoCount.Get(), 7);
    EXPECT_EQ(Ammunition(), "6/300");
}

TEST_F(ItemsTest, TheAmmoBoxGivesTheTryOutItsFullClipBack) {
    Equip({"1Pistol", "0", "i_ammobox", "0"});
    Begin({}, "level_weapon_try");
    // Shortened before the item is used, so that a wait of 2.2 s is enough to see the end. The
    // clip must return to 17, not to the 7 of the player's own pistol in other scenes.
    Items().effect_time = 2;
    Items().TryItem(1);
    RunFor(2.2f);
    EXPECT_EQ(Ammunition(), "17/300");
}

TEST_F(ItemsTest, AdrenalineSlowsTheWorldOutlastsAPauseAndLeavesNothingBehind) {
    Equip({"1Pistol", "0", "i_adrenalin", "0"});
    platform::CheckedStore().SetFloat(profile::kLookSensitivity, 4);
    Begin();
    RunFor(0.5f);
    Items().TryItem(1);
    const float start = platform::GameTime();
    RunFor(2);
    Items().TryItem(1);
    EXPECT_EQ(Saved(kAdrenalineId), 1);
    // While it lasts, the look is 2.2 times as sensitive, 4 becoming 8.8, and a reload takes a
    // fifth of the time, 2.7 becoming 0.54.
    EXPECT_FLOAT_EQ(LookSensitivity(), 8.8f);
    EXPECT_NEAR(platform::TimeScale(), 0.33f, 0.001f);
    EXPECT_NEAR(Get<rk_Shooter>("FPSCamera/1Pistol").ProjectileFiringRate, 0.190f, 0.001f);
    EXPECT_FLOAT_EQ(PistolReload(), 0.54f);
    EXPECT_NEAR(Get<platform::SwirlFilter>("WeaponCamera").HoleSize, 0.65f, 0.03f);

    Tap(KeyCode::Escape);
    RunFor(0.5f);
    EXPECT_EQ(platform::TimeScale(), 0);
    // The pause stops the time scale but leaves the physics step at its slowed value, 0.02 times
    // 0.33. Resuming must bring back 0.33 and not 1.
    EXPECT_NEAR(platform::FixedStep(), 0.0066f, 0.0001f);
    Tap(KeyCode::Escape);
    EXPECT_NEAR(platform::TimeScale(), 0.33f, 0.001f);

    // At about a third of normal speed, 18.75 game seconds take some 57 seconds of frames, which
    // the timeout of 70 has to allow for.
    TimeUntil([&] { return !Items().isslowmotion; }, 70, kLongFrame);
    EXPECT_NEAR(platform::GameTime() - start, 18.75f, kLongFrame);
    RunFor(1);
    EXPECT_EQ(platform::TimeScale(), 1);
    EXPECT_EQ(platform::FixedStep(), 0.02f);
    EXPECT_EQ(LookSensitivity(), 4);
    EXPECT_FLOAT_EQ(PistolReload(), 2.7f);
    EXPECT_FALSE(IsOn<platform::SwirlFilter>() || Find("canvas/item1").IsActive());

    // A second dose has to work like the first, which shows that the first left no state behind to
    // block it.
    Items().TryItem(1);
    RunFor(2);
    EXPECT_NEAR(platform::TimeScale(), 0.33f, 0.001f);
}

TEST_F(ItemsTest, AMissionThatEndsOnAdrenalineRestoresTimeAndTheRightWeapon) {
    Buy("8Ak47");
    Equip({"1Pistol", "8Ak47", "i_adrenalin", "0"});
    Begin();
    RunFor(0.5f);
    Items().TryItem(1);
    Step();
    SwapWeapon();
    EndMission("level_success");
    RunFor(0.5f);
    EXPECT_EQ(platform::TimeScale(), 1);
    // The pistol got the faster reload but is no longer in hand, so it must be restored by itself.
    // The weapon now in hand must keep its own duration and not receive the pistol's.
    EXPECT_FLOAT_EQ(PistolReload(), 2.7f);
    EXPECT_EQ(Player().CurrentWeaponReloadDuration.Get(), Stats().GetWeaponReloadRate("8Ak47"));
}

TEST_F(ItemsTest, TimeIsBackToExactlyNormalAfterADeathAtAnyFrameRate) {
    // A death fades the time scale too. At 48 frames a second it is that fade which takes it past 0.97.
    for (const float frame_time : {1 / 60.0f, 1 / 48.0f}) {
        Begin();
        Find("AdvancedPlayer").SendMessage("Damage", 100.0f);
        RunFor(2, frame_time);
        ASSERT_TRUE(Player().Dead.Active());
        Items().UnpauseGame();  // The result has paused the game.
        // Compared exactly, so a fade that stops just short of 1 fails.
        EXPECT_EQ(platform::TimeScale(), 1) << frame_time;
    }
}

TEST_F(ItemsTest, TheEndOfAMissionLeavesTheLookAsItIs) {
    platform::CheckedStore().SetFloat(profile::kLookSensitivity, 4);
    Begin();
    Get<rk_FPInput>("AdvancedPlayer").MouseLookSensitivity = {0, 0};  // As during a scripted walk.
    // No adrenaline is active here, so ending it must not write the saved sensitivity of 4 over
    // the 0 that is in force.
    Items().DisableAdrenalinLevelEnd();
    RunFor(0.5f);
    EXPECT_EQ(platform::TimeScale(), 1);
    EXPECT_EQ(LookSensitivity(), 0);
}

TEST_F(ItemsTest, AnItemUsedTheMomentItIsReadyIsNotCutShortByTheEndOfTheLast) {
    Equip({"1Pistol", "0", "i_ammobox", "i_epicbullet"});
    Begin();
    Items().effect_time = 0.51f;
    const auto press_both = [&] {
        for (const int button : {1, 2}) Items().TryItem(button);
    };
    press_both();
    // The first uses would end at 0.51 s. At 0.4 s the time is cut to 0.35, so the items count as
    // ready again, and the second uses run until 0.75 s. At 0.65 s the first ends have passed, and
    // they must not have stopped the newer effects.
    RunFor(0.4f);
    Items().effect_time =
        0.35f;  // Ready again while the ends are still to come, as in the frame in which they fall due.
    press_both();
    ASSERT_EQ(Saved(kAmmoBoxId) + Saved(kEpicBulletId), 0);
    RunFor(0.25f);
    EXPECT_EQ(Ammunition(), "999/999");
    EXPECT_TRUE(Stats().is_epic_enabled);
}

TEST_F(ItemsTest, AnAlteredCountOrLoadoutMakesTheButtonDoNothing) {
    Equip({"1Pistol", "0", "i_epicbullet", "i_adrenalin"});
    Begin();
    // Changed only in the plain store, so the number fails its check and the item is refused
    // although 50 seem to be there.
    platform::PlainStore().SetInt(kEpicBulletId, 50);
    Items().TryItem(1);
    EXPECT_FALSE(Stats().is_epic_enabled);
    // The slot of the second button still names the same item, but the loadout as a whole no
    // longer passes its check, so this button does nothing either.
    platform::PlainStore().SetString(profile::kEquippedWeapons, R"(["1Pistol","0","0","i_adrenalin"])");
    Items().TryItem(2);
    EXPECT_FALSE(Items().isslowmotion);
}

class BlastTest : public ItemsTest {
protected:
    static void Spawn(std::string_view name, Vec3 place) { platform::Clone(*platform::LoadTemplate(name), place, {}); }
};

TEST_F(BlastTest, HurtsEachZombieOnceAndLessWithDistance) {
    Begin({Figure("zombie", "near", 7, 20), Figure("zombie", "far", 10, 20), Figure("zombie", "weak", 5, 1)});
    // The blast goes off at z = 4, so "near" is 3 away and "far" is 6. Damage is 10 at the centre
    // and falls to nothing at 15: 10 * (1 - 3/15) is 8 and 10 * (1 - 6/15) is 6. The player, 4
    // away, is pushed but not hurt.
    Spawn("mission/blast", Find("near").GetTransform().Position() - Vec3(0, 0, 3));
    RunFor(0.1f);
    EXPECT_NEAR(HealthOf("near"), 20 - 8, 0.01f);
    EXPECT_NEAR(HealthOf("far"), 20 - 6, 0.01f);
    EXPECT_EQ(Scores().normal_kill_count, 1);
    EXPECT_EQ(HealthOf("AdvancedPlayer"), 100);
    EXPECT_LT(Position().z, -0.05f) << "pushed away";

    EXPECT_NE(Blast(), nullptr) << "still sounding";
    RunFor(3);
    EXPECT_EQ(Blast(), nullptr);
}

TEST_F(BlastTest, CoverReachAndSeveralCollidersDecideTheDamage) {
    const std::string targets = R"(
        { "name": "wall", "position": [-2, 0, 0], "components": { "BoxCollider": { "IsStatic": true } } },
        { "name": "covered", "position": [-7.5, 0, 0], "components": { "BoxCollider": {}, "rk_DamageHandler": { "MaxHealth": 20 } } },
        { "name": "twofold", "position": [7.5, 0, 0],
          "components": { "BoxCollider": {}, "SphereCollider": {}, "rk_DamageHandler": { "MaxHealth": 20 } } },
        { "name": "long", "position": [0, 0, 30],
          "components": { "BoxCollider": { "Size": [1, 1, 40] }, "rk_DamageHandler": { "MaxHealth": 20 } } },
        { "name": "crate", "position": [0, 0, -5], "components": { "BoxCollider": {}, "RigidBody": { "UseGravity": false } } },
        { "name": "held", "position": [0, 0, 5], "components": { "BoxCollider": {}, "RigidBody": { "IsKinematic": true } } },
        { "name": "cart", "position": [5, 0, -5], "components": { "RigidBody": { "UseGravity": false } },
          "children": [ { "name": "wheel", "components": { "BoxCollider": {} } } ] })";
    // At 7.5, half the reach, a hit costs 5. With both options off, the wall does not protect
    // "covered", and the two colliders of "twofold" count once. With both on, cover saves all 20
    // and the second collider doubles the damage, leaving 10.
    for (const auto& [allowed, covered, twofold] : {std::tuple(false, 15, 15), {true, 20, 10}}) {
        Load("[" + targets + "]");
        // The box reaches to within 10 of the blast, but its centre is 30 away, where the formula
        // would give minus 10. Starting below full health makes a mistaken healing visible.
        Get<rk_DamageHandler>("long").CurrentHealth = 5;
        Vec3 impact;
        target_events::kForceImpact.Register(Find("held"), Get<platform::RigidBody>("held"),
                                             [&impact](Vec3 force) { impact = force; });
        auto& blast = Make<rk_Explosion>();
        blast.AllowCover = blast.AllowMultiDamage = allowed;
        Step(4);
        EXPECT_TRUE(IsNear(impact, {0, 0, 1000 * 0.001f * (1 - 5 / 15.0f)}, 0.001f)) << "a held body is told of it";
        EXPECT_EQ(HealthOf("covered"), covered);
        EXPECT_EQ(HealthOf("twofold"), twofold);
        EXPECT_EQ(HealthOf("long"), 5) << "neither hurt nor healed";
        EXPECT_LT(Get<platform::RigidBody>("crate").Velocity().z, -1);
        const Vec3 cart = Get<platform::RigidBody>("cart").Velocity();
        EXPECT_TRUE(cart.x > 1 && cart.z < -1) << "a collider is pushed through the body it belongs to";
    }
}

TEST_F(BlastTest, WaitsForTheEndOfAPause) {
    Load(
        R"({ "name": "crate", "position": [0, 0, 5], "components": { "BoxCollider": {}, "RigidBody": { "UseGravity": false } } })");
    platform::SetTimeScale(0);
    Make<rk_Explosion>();
    // The explosion begins while time stands still. Its push must wait for these frames to pass
    // and then be applied once.
    Step(2);
    platform::SetTimeScale(1);
    Step(4);
    // Two thirds of a force of 1000, for one step of 0.02 s.
    EXPECT_NEAR(Get<platform::RigidBody>("crate").Velocity().z, 13.33f, 0.1f);
}

TEST_F(BlastTest, AGrenadeBlamesItsThrowerAndADudWithoutABodyLiesStill) {
    // Provided before the scene is loaded, since the grenade in it refers to this template by
    // name.
    ProvideFile("templates/bang.json", R"({ "components": { "rk_Explosion": {} } })");
    Load(R"([ { "name": "thrower" },
              { "name": "dud", "components": { "rk_DamageHandler": {}, "rk_Grenade": {} } },
              { "name": "victim", "position": [3, 0, 0], "components": { "BoxCollider": {}, "rk_DamageHandler": { "MaxHealth": 20 } } },
              { "name": "grenade", "components": { "RigidBody": { "IsKinematic": true }, "rk_Grenade": {},
                                                   "rk_DamageHandler": { "DeathSpawnObjects": ["@bang"] } } } ])");
    // The thrower is passed from the grenade to the explosion it spawns and on to the victim,
    // whose handler names it at the end.
    Find("grenade").SendMessage("SetSource", &Find("thrower"));
    RunFor(3.2f);
    EXPECT_EQ(HealthOf("victim"), 12);
    EXPECT_EQ(Get<rk_DamageHandler>("victim").OriginalSource().Object().Name(), "thrower");
    // It has no rigid body, so its fuse must not set it off, even after the 3 s in which the other
    // grenade explodes.
    EXPECT_NE(platform::FindObject("dud"), nullptr);
}

TEST_F(BlastTest, AStickyGrenadeRidesOnAnEnemyAndGoesOffThere) {
    Load(R"([ { "name": "enemy", "tag": "Enemy", "position": [0, 0, 3], "components": { "BoxCollider": {} } },
              { "name": "sticky", "components": {
                "SphereCollider": { "Radius": 0.1 }, "RigidBody": { "UseGravity": false },
                "rk_DamageHandler": { "DeathSpawnObjects": ["@mission/blast"] }, "StickyGrenade": {} } } ])");
    RunFor(1);
    // Moved after the grenade has stuck, so that the place of the blast shows whether it rode
    // along. The near face of the box is at 3 - 0.5, hence the expected z of 2.5.
    Find("enemy").GetTransform().SetPosition({10, 0, 3});
    EXPECT_NEAR(TimeUntil(Blast), 2, 3 * kFrame);
    EXPECT_TRUE(IsNear(Blast()->GetTransform().Position(), {10, 0, 2.5f}, 0.15f));
    EXPECT_EQ(platform::FindObject("sticky"), nullptr);
}

}  // namespace
