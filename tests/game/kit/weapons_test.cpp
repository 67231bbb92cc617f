/*
 * Plays the guns through the whole chain: a shot asked of the player's event handler goes to the
 * weapon's shooter, which sends out bullets, and these take health from the dummy or leave marks.
 * Around that, the tests check reloading, ammo text, sounds, poses, zooming, touch controls and
 * changes of weapon. The fixture loads nothing itself, so each test loads its scene first, and may
 * choose its name or register types before. Damage and timing depend on the profile's levels,
 * which is why some tests buy a weapon before they wield it.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/kit/range_test.h"
#include "game/play/cross_hair.h"
#include "game/play/fx_bullet.h"
#include "game/play/kit/damage/damage_handler.h"
#include "game/play/kit/surfaces/surface_manager.h"
#include "game/play/kit/weapons/reloader.h"
#include "game/play/kit/weapons/weapon.h"
#include "game/play/kit/weapons/weapon_shooter.h"
#include "game/play/touch_input.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/clip_player.h"
#include "platform/input/input.h"
#include "platform/input/touch_layout.h"
#include "platform/machines/state_machine.h"
#include "platform/render/camera.h"
#include "platform/render/overlay.h"
#include "platform/scene/describe.h"
#include "platform/ui/elements/label.h"

namespace {

using platform::GameTime;

/// Hears every "Die" that its object is sent.
struct CountsDeaths : platform::Component {
    // Lists Die as a method that can be called by name, which is how the message reaches it.
    static void Describe(platform::Type<CountsDeaths>& type) { type.Methods(METHOD(Die)); }
    void Die() { ++Deaths; }
    // Static, so that the count can still be read after the component has been destroyed with its
    // object. For the same reason it has to be set to zero before use.
    static inline int Deaths = 0;
};

class KitWeaponsTest : public RangeTest {
protected:
    static constexpr Vec3 kDummyChest{3, 1, 6};
    static constexpr Vec3 kDummyHead{3, 1.75f, 6};

    const std::string& AmmoText() { return Get<platform::Label>("txt_ammo_count").Text; }
    int Loaded() { return Player().CurrentWeaponAmmoCount.Get(); }
    rk_FPWeaponShooter& ShooterOf(const std::string& id) { return Get<rk_FPWeaponShooter>("FPSCamera/" + id); }

    // Returns the health that one shot takes. The second after the shot lets the bullet arrive and
    // the gun become ready again. The dummy is held by reference throughout, so it must not be
    // destroyed within that second, even by a deadly hit.
    float DamageOfShotAt(const Vec3& point) {
        const rk_DamageHandler& dummy = Get<rk_DamageHandler>("Dummy");
        const float health = dummy.CurrentHealth;
        AimAt(point);
        EXPECT_TRUE(Player().Fire.Try());
        RunFor(1);
        return health - dummy.CurrentHealth;
    }
};

TEST_F(KitWeaponsTest, AHeldAttackEmptiesTheClipAndAReloadRefillsIt) {
    Enter();
    EXPECT_EQ(AmmoText(), "7/300");
    Hold("Attack");
    Step();
    // The first round went in the step above, leaving 6, so the loop starts by waiting for 5.
    // Shots follow each other at 1 / 1.5, about 0.67 seconds, give or take little more than a
    // frame.
    for (int left = 5; left >= 0; --left) {
        const float last_shot = GameTime();
        ASSERT_TRUE(RunUntil([&] { return Loaded() == left; }));
        EXPECT_NEAR(GameTime() - last_shot, 1 / 1.5f, 1.1f * kFrame);
    }

    // A sound is heard over many frames but keeps its id, so the set counts sounds and not frames.
    // Three seconds on an empty clip with the attack held make one click.
    std::set<std::uint64_t> clicks;
    for (int frame = 0; frame < 180; ++frame, Step()) {
        for (const auto& voice : ShooterOf("1Pistol").Audio()->Voices()) {
            if (voice.Clip->Name() == "dry_fire") clicks.insert(voice.Id);
        }
    }
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_EQ(platform::FindObjectsNamed("BulletHole(Clone)").size(), 7);
    EXPECT_EQ(AmmoText(), "0/300");

    ASSERT_TRUE(Player().Reload.TryStart());
    // The pistol's reload takes 2.7 seconds at level 0, so 2.65 is just too early.
    RunFor(2.65f);
    EXPECT_EQ(AmmoText(), "0/300");
    RunFor(0.3f);
    EXPECT_EQ(AmmoText(), "7/293");
    // The attack has been held all along, and firing resumes without a new press.
    RunFor(0.1f);
    EXPECT_EQ(AmmoText(), "6/293");
}

TEST_F(KitWeaponsTest, AReloadNeedsAGunWithRoomAndSpareRounds) {
    Enter();
    EXPECT_FALSE(Player().Reload.TryStart());

    const auto bullets = BankType("1Pistol")->Unit;
    Player().CurrentWeaponAmmoCount.Set(0);
    Inventory().SetItemCount(bullets, 0);
    EXPECT_FALSE(Player().Reload.TryStart());
    // Rounds that arrive while the clip is empty start the reload by themselves; nothing here asks
    // for it.
    Inventory().TryGiveUnits(bullets, 3);
    EXPECT_TRUE(Player().Reload.Active());
    EXPECT_FALSE(Player().SetWeapon.TryStart(0));
    RunFor(3);
    // With just 3 rounds to spare, the reload takes them all and leaves the clip part full.
    EXPECT_EQ(AmmoText(), "3/0");

    Player().Unwield.Send();
    RunFor(1);
    EXPECT_FALSE(Player().Reload.TryStart());
}

TEST_F(KitWeaponsTest, TheAmmoTextBlinksWhenEmptyAndStaysAsItIsForTheGrenade) {
    Enter();
    const platform::Label& label = Get<platform::Label>("txt_ammo_count");
    const auto is_dark = [&] { return label.Tint.r < 0.1f; };
    // With rounds in the clip a whole second passes without a dark frame, so this waits for the
    // time limit.
    EXPECT_FALSE(RunUntil(is_dark, 1));
    Player().CurrentWeaponAmmoCount.Set(0);
    EXPECT_TRUE(RunUntil(is_dark, 1));
    Wield("i_grenade");
    // This is still the text of the emptied pistol, although the grenade has a count of its own.
    EXPECT_EQ(AmmoText(), "0/300");
}

TEST_F(KitWeaponsTest, APickupMessageFadesToClear) {
    Enter();
    Player().HUDText.Send("Ammo +30");
    RunFor(2);
    const auto& items = platform::Engine::State<platform::Overlay>().Items();
    const auto message = std::ranges::find(items, std::string("Ammo +30"), &platform::Overlay::Item::Text);
    ASSERT_NE(message, items.end());
    const Color tint = message->Tint;
    EXPECT_LT(tint.a, 0.7f);
    EXPECT_GT(tint.a, 0.01f);
    // White and opacity fade together, so the text darkens as it goes.
    EXPECT_NEAR(tint.r, tint.a, 1e-4f);
}

TEST_F(KitWeaponsTest, TheReloadPoseRunsOnItsOwnClock) {
    Enter();
    // Makes room in the clip, since a full one would refuse the reload.
    Player().CurrentWeaponAmmoCount.Set(1);
    const rk_Weapon& pistol = Get<rk_Weapon>("FPSCamera/1Pistol");
    Player().Reload.TryStart();
    // The waits add up: lowered at 0.9 seconds, raised at 1.2, neither at 1.6. The reload itself
    // lasts 2.7 seconds and is still active after the pose has ended.
    for (const auto& [wait, lowered, raised] :
         {std::tuple(0.9f, true, false), {0.3f, false, true}, {0.4f, false, false}}) {
        RunFor(wait);
        EXPECT_EQ(std::pair(pistol.StateEnabled("Reload"), pistol.StateEnabled("Reload2")), std::pair(lowered, raised));
    }
    EXPECT_TRUE(Player().Reload.Active());
}

TEST_F(KitWeaponsTest, BulletsDoTheTablesDamageDoubledOnTheHeadAndTripledWhenEpic) {
    Enter();
    Buy("8Ak47", 3);
    Wield("8Ak47");
    EXPECT_EQ(Get<CrossHair>("AdvancedPlayer").stability, 80);
    EXPECT_EQ(DamageOfShotAt(kDummyChest), 25);
    EXPECT_EQ(DamageOfShotAt(kDummyHead), 50);

    int effects = 0;
    // Counts just the one event among all those the state machine receives; the comparison adds 0
    // or 1.
    Get<platform::StateMachine>("AdvancedPlayer").Received.Subscribe(Player(), [&](const std::string& event) {
        effects += event == "epicbullet_effect";
    });
    Stats().is_epic_enabled = true;
    // The factors multiply: 25 from the table, doubled for the head, tripled for being epic.
    EXPECT_EQ(DamageOfShotAt(kDummyHead), 150);
    EXPECT_EQ(effects, 1);
    // The point reported is where the bullet met the surface, 0.2 away from the middle of the
    // head.
    EXPECT_NEAR(Distance(platform::GlobalVariables().Get<Vec3>("bullet_hit_point"), kDummyHead), 0.2f, 1e-3f);

    RunFor(2);
    EXPECT_EQ(platform::FindComponent<rk_Bullet>(), nullptr);
}

TEST_F(KitWeaponsTest, ATargetShotDeadDiesOnceThoughItIsHitAgainBeforeItFalls) {
    Register<CountsDeaths>();
    Enter();
    CountsDeaths::Deaths = 0;
    Find("Dummy").AddComponent<CountsDeaths>();
    rk_DamageHandler& dummy = Get<rk_DamageHandler>("Dummy");
    dummy.CurrentHealth = 3;
    // Long enough for a third shot at the dying dummy, which comes about a second after the deadly
    // one, and for the reference to stay valid. The two seconds run at the end then take the time
    // past 3.
    dummy.MinDeathDelay = dummy.MaxDeathDelay = 3;
    // The health goes 3, 2, 0, and a further hit takes nothing.
    EXPECT_EQ(DamageOfShotAt(kDummyChest), 1);
    EXPECT_EQ(DamageOfShotAt(kDummyHead), 2);
    EXPECT_EQ(DamageOfShotAt(kDummyHead), 0);
    EXPECT_EQ(CountsDeaths::Deaths, 0);
    RunFor(2);
    EXPECT_EQ(CountsDeaths::Deaths, 1);
    EXPECT_EQ(platform::FindObject("Dummy"), nullptr);
}

TEST_F(KitWeaponsTest, ModeBothAddsTheBulletsOwnDamageWhichAlsoStandsInForMissingTables) {
    Enter();
    // Alters the prefab, so bullets made from it afterwards carry the new damage.
    auto& bullet = *ShooterOf("1Pistol").ProjectilePrefab->GetComponent<rk_Bullet>();
    bullet.Damage = 10;
    bullet.DamageMode = rk_DamageInfo::DamageMode::Both;
    // The bullet's own 10 and the table's 1.
    EXPECT_EQ(DamageOfShotAt(kDummyChest), 11);
    platform::DestroyNow(&Find("WeaponStats"));
    // With the tables gone, the bullet's 10 also takes the place of the table's figure: 10 + 10.
    EXPECT_EQ(DamageOfShotAt(kDummyChest), 20);
}

TEST_F(KitWeaponsTest, ATerrainsSurfaceIsThatOfItsDominantTextureUnlessAnIdentifierSaysOtherwise) {
    // The weights split the 20 units of width into two columns. From x = 100 to 110 the planks
    // dominate with 1 against 0, and they are listed as wood. From 110 to 120 the rock dominates
    // with 0.75 against 0.25; it is not listed and gets the default, stone.
    Load(R"({ "name": "Land", "position": [100, 0, 0], "components": {
        "rk_SurfaceManager": { "TextureSurfaces": { "planks": "surfaces/wood" }, "DefaultSurface": "surfaces/stone" },
        "Terrain": { "Data": { "Size": [20, 1, 20], "Layers": [ { "Texture": "ground/planks", "Weights": [[1, 0.25]] },
                                                                { "Texture": "rock", "Weights": [[0, 0.75]] } ] } } } })");
    const auto surface = [](const std::string& name) {
        return platform::LoadAsset<rk_SurfaceType>("surfaces/" + name);
    };
    // Casts a ray down onto the land; value() throws if it meets nothing.
    const auto surface_at = [&](float x) {
        return Get<rk_SurfaceManager>("Land").GetSurfaceType(platform::Raycast({x, 5, 5}, Vec3::Down()).value());
    };
    EXPECT_EQ(surface_at(104), surface("wood").get());
    EXPECT_EQ(surface_at(116), surface("stone").get());
    // Added to the object itself, the identifier wins even where the planks were found before.
    Find("Land").AddComponent<rk_SurfaceIdentifier>().SurfaceType = surface("flesh");
    EXPECT_EQ(surface_at(104), surface("flesh").get());
}

TEST_F(KitWeaponsTest, TheTryOutUsesItsFixedLevelsForAWeaponThatIsNotBought) {
    // The same range data is loaded under another scene name, and that name is what brings in the
    // fixed levels.
    Enter("level_weapon_try");
    Wield("6Mp5ka4");
    // Nine shots a second, although the weapon is not in the profile and would elsewhere get the
    // fallback rate.
    EXPECT_FLOAT_EQ(ShooterOf("6Mp5ka4").ProjectileFiringRate, 1 / 9.0f);
    EXPECT_EQ(Player().CurrentWeaponReloadDuration.Get(), 1.8f);
    EXPECT_EQ(DamageOfShotAt(kDummyChest), 24.5f);
}

TEST_F(KitWeaponsTest, EveryWeaponCanBeWieldedAndFiredOnceItIsHeld) {
    Enter();
    // Leaves out the first name, the pistol: it is held from the start, so the check that an
    // unheld weapon is refused would fail for it.
    for (const std::string_view name : std::span(WeaponStats::WeaponNames).subspan(1)) {
        const std::string id(name);
        SCOPED_TRACE(id);
        EXPECT_FALSE(Player().SetWeaponByName.Try(id));
        Wield(id);
        EXPECT_TRUE(Player().CurrentWeaponWielded.Get());
        // The grenade does not answer to the attack activity, but it can still be fired directly,
        // as the next check shows.
        EXPECT_EQ(Player().Attack.TryStart(false), id != "i_grenade");
        EXPECT_TRUE(Player().Fire.Try());
        EXPECT_EQ(Loaded(), BankType(id)->Capacity - 1);
        // Asked in the same frame as the shot, so a gun is still waiting out its interval.
        EXPECT_EQ(ShooterOf(id).CanFire(), id == kGrenadeId) << "only the grenade has no interval";
    }
}

TEST_F(KitWeaponsTest, NextWeaponTogglesBetweenTheLoadoutsTwo) {
    Enter();
    const auto next = [&] {
        EXPECT_TRUE(Player().SetNextWeapon.Try());
        RunFor(0.2f);
        return Player().CurrentWeaponName.Get();
    };
    // With one weapon in the loadout the next one is the same again, and the call still succeeds.
    EXPECT_EQ(next(), "1Pistol");
    // The gun has to be both in the inventory and in the loadout to be chosen.
    Inventory().TryGiveItem(BankType("9Bm4"), 0);
    profile::WriteLoadout({"1Pistol", "9Bm4", "0", "0"});
    EXPECT_EQ(next(), "9Bm4");
    EXPECT_EQ(next(), "1Pistol");
    // Written past the checked store, so the loadout does not verify, and the call fails instead
    // of picking some gun.
    platform::PlainStore().SetString("EquippedWeapons", "tampered");
    EXPECT_FALSE(Player().SetNextWeapon.Try());
}

TEST_F(KitWeaponsTest, TheRangesKeyStepsDownThroughTheGunsThatAreHeld) {
    EnterWithEveryGun();
    platform::Input& input = platform::Engine::State<platform::Input>();
    // The pistol in hand is the first name, so the first press goes round to the last one and the
    // rest follow downwards to the pistol.
    for (int index = WeaponStats::kWeaponCount - 1; index >= 0; --index) {
        if (WeaponStats::WeaponNames[index] == kGrenadeId) continue;
        input.Press(platform::KeyCode::E);
        input.Release(platform::KeyCode::E);
        RunFor(0.2f);
        EXPECT_EQ(Player().CurrentWeaponName.Get(), WeaponStats::WeaponNames[index]);
    }
}

TEST_F(KitWeaponsTest, TheGunControlsGoWithTheGunAndAllOfThemWithAPause) {
    Enter();
    const auto switches = [&] {
        // The switches follow the player's state with a delay, so they are given time before they
        // are read.
        RunFor(0.2f);
        const platform::TouchLayout& layout = Get<platform::TouchLayout>("Canvas");
        return std::vector{layout.IsSwitchOn("Attack"), layout.IsSwitchOn("Reload"), layout.IsSwitchOn("Run")};
    };
    EXPECT_THAT(switches(), testing::ElementsAre(true, true, true));
    Player().Climb.Start();
    // Climbing takes away reloading and running but leaves the attack; having no gun, below, takes
    // away the attack and the reload but leaves running.
    EXPECT_THAT(switches(), testing::ElementsAre(true, false, false));
    Player().Climb.Stop();
    Player().Unwield.Send();
    EXPECT_THAT(switches(), testing::ElementsAre(false, false, true));

    Player().Pause.Set(true);
    Step();
    EXPECT_FALSE(Get<platform::TouchLayout>("Canvas").IsSwitchOn("Gameplay"));
}

TEST_F(KitWeaponsTest, AForcedSyncDoesNotWaitForTheFrameAndAForcedCursorStaysFree) {
    Enter();
    auto& input = Get<VeskTouchInput>("AdvancedPlayer");
    Player().Climb.Start();
    // No frame runs between the start of the climb and these reads. The unforced call must come
    // first and leave the switch on, since a forced one would already have turned it off.
    for (const bool force : {false, true}) {
        input.SyncControlVisibility(force);
        EXPECT_EQ(Get<platform::TouchLayout>("Canvas").IsSwitchOn("Run"), !force);
    }
    for (const bool forced : {true, false}) {
        input.MouseCursorForced = forced;
        Step();
        EXPECT_EQ(platform::GetInput().IsPointerCaptured(), !forced);
    }
}

TEST_F(KitWeaponsTest, TheModelPlaysItsClipsAndTheReloadClipStandsInForADurationOfZero) {
    Enter();
    RunFor(0.5f);  // The tables' reload time is applied for the last time.
    auto& model = Get<rk_Weapon>("FPSCamera/1Pistol").WeaponModel->AddComponent<platform::ClipPlayer>();
    // Provides a clip of half a second as a file in the test, loads it and adds it to the model
    // under its own name.
    const auto add_clip = [&](const std::string& name) {
        ProvideFile("clips/" + name + ".json", R"({ "Length": 0.5 })");
        const auto clip = platform::LoadAsset<platform::AnimationClip>("clips/" + name);
        model.AddClip(clip, clip->Name());
        return clip;
    };
    auto& shooter = ShooterOf("1Pistol");
    auto& reloader = Get<rk_FPWeaponReloader>("FPSCamera/1Pistol");
    shooter.AnimationFire = add_clip("fire");
    shooter.AnimationOutOfAmmo = add_clip("empty");
    reloader.AnimationReload = add_clip("reload");
    // At zero the length of the reload clip counts instead: the clip is still empty at 0.45
    // seconds and full at 0.55. The wait at the start keeps the tables from writing their own
    // duration over this.
    reloader.ReloadDuration = 0;
    const auto playing = [&] { return model.IsPlaying() ? model.PlayingState()->Clip : nullptr; };

    // Two rounds, so the first shot plays the firing clip and the second, which takes the last
    // round, plays the one for running out.
    Player().CurrentWeaponAmmoCount.Set(2);
    for (const auto& expected : {shooter.AnimationFire, shooter.AnimationOutOfAmmo}) {
        ASSERT_TRUE(Player().Fire.Try());
        EXPECT_EQ(playing(), expected);
        RunFor(1);
    }
    ASSERT_TRUE(Player().Reload.TryStart());
    EXPECT_EQ(playing(), reloader.AnimationReload);
    RunFor(0.45f);
    EXPECT_EQ(Loaded(), 0);
    RunFor(0.1f);
    EXPECT_EQ(Loaded(), 7);
}

TEST_F(KitWeaponsTest, SpreadLeavesTheGamesGeneratorAloneAndUnlimitedAmmoTheClip) {
    Enter();
    rk_FPWeaponShooter& pistol = ShooterOf("1Pistol");
    // With the same seed for every shot, spread that seeded the game's own generator would make
    // the draw after each shot the same. Three different draws show that it does not.
    pistol.GetFireSeed = [] { return 40; };
    pistol.unlimited_ammo = true;
    std::set<float> draws_after_shots;
    for (int shot = 0; shot < 3; ++shot) {
        // Lifts the wait between shots, so that all three are fired within one frame.
        pistol.EnableFiring();
        EXPECT_TRUE(Player().Fire.Try());
        draws_after_shots.insert(platform::Rng().Value());
    }
    EXPECT_EQ(draws_after_shots.size(), 3);
    EXPECT_EQ(Loaded(), 7);

    CrossHair& cross_hair = Get<CrossHair>("AdvancedPlayer");
    // Each of the three shots widens the cross hair by 70, and no frame has passed to limit or
    // shrink it.
    EXPECT_EQ(cross_hair.spread, cross_hair.minSpread + 3 * 70);
    Step();
    RunFor(0.5f);
    // The first step brings the spread down to its maximum, from where it shrinks by about 75 in
    // half a second. The margin allows for a frame more or less.
    EXPECT_NEAR(cross_hair.spread, cross_hair.maxSpread - 75, 3);
}

TEST_F(KitWeaponsTest, EachProjectileOfAShotIsSpreadByItsOwnMultipleOfTheSeed) {
    Enter();
    rk_FPWeaponShooter& pistol = ShooterOf("1Pistol");
    pistol.unlimited_ammo = true;
    pistol.ProjectileSpread = 5;
    // A fixed direction, so that the turn of a bullet is due to the spread alone.
    pistol.GetFireRotation = [] { return Quat::Identity(); };
    const auto fire = [&](int seed, int count) {
        pistol.GetFireSeed = [seed] { return seed; };
        pistol.ProjectileCount = count;
        pistol.EnableFiring();
        EXPECT_TRUE(Player().Fire.Try());
        const std::vector<SceneObject*> bullets = platform::FindObjectsNamed("Bullet(Clone)");
        std::vector<Quat> turns;
        // Bullets of earlier shots may still be flying. The last ones in the list are taken as the
        // new ones, which relies on the list being in order of creation.
        for (auto bullet = bullets.end() - count; bullet != bullets.end(); ++bullet) {
            turns.push_back((*bullet)->GetTransform().Rotation());
            EXPECT_LE(Angle((*bullet)->GetTransform().Forward(), Vec3::Forward()), 5.001f);
        }
        return turns;
    };
    const std::vector<Quat> shot = fire(40, 3);
    EXPECT_FALSE(shot[0] == shot[1]);
    // The three projectiles use 1, 2 and 3 times the seed: 40, 80 and 120. A single projectile
    // fired with one of these numbers must turn exactly as its counterpart in the shot did.
    EXPECT_EQ(fire(40, 1)[0], shot[0]);
    EXPECT_EQ(fire(80, 1)[0], shot[1]);
    EXPECT_EQ(fire(120, 1)[0], shot[2]);
}

TEST_F(KitWeaponsTest, TheScopeGivesWayToAReloadAndLeavesNoSwayBehind) {
    Enter();
    Buy("15Awp");
    Wield("15Awp");
    const Transform& model = Find("15Awp/Model").GetTransform();
    // Copied before zooming, because the scope changes the sway and has to put this value back.
    const Vec3 amplitude = Eyes().ShakeAmplitude;
    Hold("Zoom");
    Step(2);
    EXPECT_LT(Eyes().Camera()->FieldOfView, 20);
    // The model is hidden by scaling it to nothing.
    EXPECT_EQ(model.LocalScale(), Vec3::Zero());
    EXPECT_GT(Eyes().ShakeSpeed, 0);

    // Uses a round, since a full clip would refuse the reload.
    Player().Fire.Try();
    Player().Reload.TryStart();
    // The zoom button is still held, yet the reload brings back the normal view and the model.
    // Once the reload is over, the scope returns without a new press.
    RunFor(0.5f);
    EXPECT_NEAR(Eyes().Camera()->FieldOfView, 60, 0.1f);
    EXPECT_EQ(model.LocalScale(), Vec3::One());
    RunFor(3);
    EXPECT_EQ(model.LocalScale(), Vec3::Zero());

    Release("Zoom");
    RunFor(0.5f);
    EXPECT_NEAR(Eyes().Camera()->FieldOfView, 60, 0.1f);
    EXPECT_EQ(Eyes().ShakeSpeed, 0);
    EXPECT_EQ(Eyes().ShakeAmplitude, amplitude);
}

TEST_F(KitWeaponsTest, ZoomingHidesTheBarsAndShowsThePictureOfTheOneRifleThatHasIt) {
    Enter();
    Hold("Zoom");
    Step();
    EXPECT_FALSE(Get<CrossHair>("AdvancedPlayer").showCrosshair);
    EXPECT_FALSE(Find("sniper_zoomimage").IsActive());
    // The rifle is taken up while the zoom is held, so the picture has to follow a change of
    // weapon as well as the button.
    Wield("7AGU");
    EXPECT_TRUE(Find("sniper_zoomimage").IsActive());
    Release("Zoom");
    Step(2);
    EXPECT_TRUE(Get<CrossHair>("AdvancedPlayer").showCrosshair);
    EXPECT_FALSE(Find("sniper_zoomimage").IsActive());
}

}  // namespace
