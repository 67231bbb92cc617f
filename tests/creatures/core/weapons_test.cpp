/*
 * Checks weapons and gadgets as they work in a loaded scene: guns, projectiles, turrets,
 * explosives, lasers, flashlights, torches and tools. The base fixture supplies templates and
 * builders of JSON text; a test joins these into a world, sends the weapon a named message or lets
 * frames pass, and then mostly reads the effect from the durability of Victim. The derived
 * fixtures add a turret on its pivots, a bomb beside the victim and a gun with a laser. Frame
 * counts, distances and scripted random draws are chosen so that the expected values come out
 * exactly or within a narrow margin, so changing one of them usually means working out the others
 * again.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "creatures/core/weapons/explosive.h"
#include "creatures/core/weapons/tool.h"
#include "creatures/core/weapons/torch.h"
#include "creatures/core/weapons/turret.h"
#include "creatures/creature_test.h"
#include "platform/input/input.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/light.h"
#include "platform/render/renderers/line_renderer.h"
#include "platform/render/renderers/particle_system.h"
#include "platform/render/screen.h"
#include "world/environment/world_environment.h"
#include "world/events/behaviour_events.h"

namespace {

using namespace Vorn::Creatures;

class WeaponsTest : public CreatureTest {
protected:
    // The templates have to exist before a world is loaded that names them, as "template" or with
    // an @ in a reference. Victim gets a box on top of the common test creature so that shots have
    // something to hit.
    WeaponsTest() {
        ProvideFile("templates/victim.json", R"({"template": "test_creature", "name": "Victim",
            "components": {"BoxCollider": {}}})");
        ProvideFile("templates/casing.json", R"({"name": "Casing", "components": {"RigidBody": {}}})");
        ProvideFile("templates/arrow.json", R"({"name": "Arrow", "components": {"RigidBody": {}, "SphereCollider": {},
            "VornCreatureProjectile": {"Impact": {"Enabled": true, "DamageMethodValue": 10}}}})");
    }

    static std::string Victim(const std::string& position) {
        return R"({"template": "victim", "position": )" + position + "}";
    }
    static std::string Box(const std::string& name, const std::string& position) {
        return R"({"name": ")" + name + R"(", "components": {"BoxCollider": {}}, "position": )" + position + "}";
    }
    /// At the origin of its parent, facing +z.
    static std::string Gun(const std::string& settings) {
        // Port is turned 90 degrees and so faces +x while the gun faces +z, which shows whether a
        // shot or shell follows the port or the gun. Flash starts inactive and Spot does not play
        // by itself, so a change in either must come from the weapon.
        return R"({"name": "Gun", "components": {"LineRenderer": {}, "VornCreatureRangedWeapon": {)" + settings + R"(}},
            "children": [{"name": "Port", "rotation": [0, 90, 0]}, {"name": "Flash", "active": false},
                         {"name": "Spot", "components": {"ParticleSystem": {"Loop": true, "PlayOnEnable": false}}},
                         {"name": "Lamp", "components": {"Light": {}}}]})";
    }

    void Start(const std::string& objects) {
        LoadWorld(objects);
        Step();
    }
    // SendMessage returns whether a handler took the event, so a misspelt or unhandled name fails
    // here and not in some later check.
    void Send(std::string_view name, std::string_view event, const platform::Value& argument = {}) {
        EXPECT_TRUE(Find(name).SendMessage(event, argument)) << event;
    }
    /// Of 100. A creature only brings its points up to date when the percentage is read.
    float Durability() { return Control("Victim").DurabilityInPercent(); }
    bool IsLit() { return Get<platform::Light>("Lamp").IsEnabled(); }
    std::vector<std::string> Events(std::string_view name) {
        std::vector<std::string> names;
        for (const auto& event : Get<VornCreatureItem>(name).GetBehaviourEvents()) names.push_back(event->FunctionName);
        return names;
    }
    static void GiveClip(Vorn::World::DirectAudioPlayerObject& sound) {
        sound.Enabled = true;
        sound.AddClip(platform::AudioClip::Silence("hum", 60));
    }
};

TEST_F(WeaponsTest, ABurstGivesItsShotsAndMarksTheHolderAsPursuerUntilStopped) {
    Start(Victim("[0, 0, 10]") + R"(, {"name": "Stand", "components": {"VornCreatureObject": {}}, "children": [)" +
          Gun(R"("Weapon": {"Ammunition": {"Enabled": true},
              "Automatic": {"Enabled": true, "UseInterval": true, "ImpulseIntervalMin": 0.25, "ImpulseIntervalMax": 0.25},
              "Shell": {"Enabled": true, "SpawnPoint": "./Port", "ReferenceShell": "@casing"}})") +
          "]}");
    const auto* holder = &Get<VornCreatureEntity>("Stand");

    // The first shot comes at once and the next ones 0.25 s apart, so 0.2 s later one shot of 10
    // has landed. The 2 s after that would leave room for many more, but the burst ends at three:
    // 100 - 30 = 70.
    Send("Gun", "RangedWeaponFireBurst", 3);
    RunFor(0.2f);
    EXPECT_EQ(Durability(), 90);
    RunFor(2);
    EXPECT_EQ(Durability(), 70);
    const auto shells = platform::FindComponents<platform::RigidBody>();
    ASSERT_EQ(shells.size(), 3u);
    // The shell flies along x, the way Port faces, and not along the gun's own z axis.
    EXPECT_NEAR(shells[0]->Velocity().x, 100 * 0.02f, 1e-3f);
    EXPECT_TRUE(Control("Victim").TargetExists(holder));

    // The victim's list names the entity that holds the gun, not the gun itself. Stopping must
    // take it off again without another shot.
    Send("Gun", "RangedWeaponStop");
    EXPECT_FALSE(Control("Victim").TargetExists(holder));
    EXPECT_EQ(Durability(), 70);
}

TEST_F(WeaponsTest, EachBarrelFiresItsOwnSingleShotsWithABriefFlash) {
    Start(Victim("[0, 0, 10]") + "," + Gun(R"(
        "Weapon": {"Ammunition": {"Enabled": true}, "MuzzleFlash": {"Enabled": true, "MuzzleFlash": "./Flash"}},
        "SecondaryWeapon": {"Ammunition": {"Enabled": true, "MethodDamage": 25}, "Automatic": {"UseEnd": true}})"));

    Send("Gun", "RangedWeaponFire");
    Send("Gun", "RangedWeaponStop");
    EXPECT_EQ(Durability(), 90);
    Step();
    EXPECT_TRUE(Find("Flash").IsActive());
    Step();
    EXPECT_FALSE(Find("Flash").IsActive());

    Send("Gun", "RangedWeaponSecondaryFireBurst", 3);
    // Automatic fire is configured but not enabled on this barrel, so the burst of 3 shrinks to a
    // single shot: 90 - 25 = 65.
    EXPECT_EQ(Durability(), 65);
    Send("Gun", "RangedWeaponSecondaryAutomatic", true);
    Send("Gun", "RangedWeaponSecondaryFire");
    // With automatic fire on, UseEnd holds the shot back: nothing happens during five frames, and
    // the stop message releases it, 65 - 25 = 40.
    Step(5);
    EXPECT_EQ(Durability(), 65);
    Send("Gun", "RangedWeaponSecondaryStop");
    EXPECT_EQ(Durability(), 40);
}

TEST_F(WeaponsTest, AProjectileHitsARootCreatureAndSticksWhereTheMuzzlePoints) {
    Start(Victim("[0, 0, 10]") + "," + Box("Wall", "[5, 0, 0]") + "," + Gun(R"("Weapon": {"Ammunition": {
        "Enabled": true, "Type": "Projectile", "Projectile": "@arrow", "ProjectileScale": 2,
        "ProjectileSpawnPoint": "./Port"}})"));

    Send("Gun", "RangedWeaponFireOneShot");
    Step(10);
    EXPECT_EQ(Durability(), 90);
    // Damage and parent come from the victim ahead of the gun, but the place comes from Port: its
    // line along +x meets the near face of the wall at 5 - 0.5 = 4.5. The scale of 2 must hold in
    // world space although the arrow now has a parent.
    const Transform& arrow = Find("Victim/Arrow").GetTransform();
    EXPECT_TRUE(IsNear(arrow.Position(), {4.5f, 0, 0}));
    EXPECT_TRUE(IsNear(arrow.WorldScale(), {2, 2, 2}));
}

TEST_F(WeaponsTest, ABallisticProjectileLeavesAlongTheOwnersAxisAndNeedsAnOrigin) {
    Start(
        Gun(R"("Weapon": {"Ammunition": {"Enabled": true, "Type": "BallisticProjectile", "Projectile": "@casing"}})"));
    Find("Gun").GetTransform().SetPose({1, 2, 3}, Quat::Euler(0, -90, 0));
    Send("Gun", "RangedWeaponFire");
    // No spawn point is set, so the projectile starts at the gun's own position. A yaw of -90
    // turns +z into -x, hence the negative force, which is read before a physics step can use it
    // up.
    EXPECT_TRUE(IsNear(Find("Casing").GetTransform().Position(), {1, 2, 3}));
    EXPECT_TRUE(IsNear(Get<platform::RigidBody>("Casing").PendingForce(), {-1000, 0, 0}, 0.01f));

    RangedWeaponAmmunitionObject ownerless;
    ownerless.Type = RangedWeaponAmmunitionType::BallisticProjectile;
    ownerless.Projectile = &Find("Casing");
    // With neither an owner nor a spawn point there is no place to start from, so nothing may be
    // created. The one body counted is the casing fired above, which serves as the projectile
    // here.
    ownerless.Fire(nullptr);
    EXPECT_EQ(platform::FindComponents<platform::RigidBody>().size(), 1u);
}

TEST_F(WeaponsTest, TheHolderDecidesWhatIsShotAt) {
    Start(Box("Ahead", "[0, 0, 5]") + R"(, {"template": "test_creature", "name": "Creature", "children": [)" + Gun("") +
          R"(]}, {"name": "PlayerGun", "components": {"VornCreaturePlayer": {}, "VornCreatureRangedWeapon": {}}})");
    React();
    auto& gun = Get<VornCreatureRangedWeapon>("Gun");
    // The box straight ahead of the gun is passed over, because the creature that holds the gun
    // has Home as its target.
    EXPECT_EQ(gun.GetTargetTransform(), &Find("Home").GetTransform());

    SceneObject& head = platform::CreateObject("Head", &Find("Home"));
    SceneObject& foot = platform::CreateObject("Foot", &Find("Home"));
    // As a child of Home the same box now belongs to the target and is chosen. Head and Foot are
    // children too, but do not count until they get an entity component.
    Find("Ahead").SetParent(&Find("Home"));
    EXPECT_EQ(gun.GetTargetTransform(), &Find("Ahead").GetTransform());
    head.AddComponent<Vorn::World::VornWorldEntity>();
    foot.AddComponent<Vorn::World::VornWorldEntity>();
    // With two child entities a random draw decides: 1 picks Foot, which was added second, and 0
    // picks Head.
    ScriptDraws({1, 0});
    EXPECT_EQ(gun.GetTargetTransform(), &foot.GetTransform());
    EXPECT_EQ(gun.GetTargetTransform(), &head.GetTransform());

    // There is no camera.
    EXPECT_EQ(Get<VornCreatureRangedWeapon>("PlayerGun").GetTargetTransform(), nullptr);
}

TEST_F(WeaponsTest, APlayerShootsAtWhatThePointerIsOn) {
    Start(Box("Ahead", "[0, 0, 5]") + "," + Box("Aside", "[20, 0, 5]") + R"(,
        {"name": "Eye", "tag": "MainCamera", "position": [20, 0, 0], "components": {"Camera": {}}},
        {"name": "Hero", "components": {"VornCreaturePlayer": {}}, "children": [)" +
          Gun("") + "]}");
    auto& gun = Get<VornCreatureRangedWeapon>("Gun");
    // Eye stands at x = 20, in front of "Aside", while the gun at the origin faces "Ahead".
    // Getting "Aside" proves that the pointer decides and not the direction of the gun.
    platform::GetInput().MoveMouseTo(platform::ScreenSize() / 2);
    Step();
    EXPECT_EQ(gun.GetTargetTransform(), &Find("Aside").GetTransform());
    platform::GetInput().MoveMouseTo(Vec2::One());
    Step();
    EXPECT_EQ(gun.GetTargetTransform(), nullptr);
}

TEST_F(WeaponsTest, AGunThatFiresWhenEnabledIsHeardAndSeenEvenWithoutATarget) {
    ProvideFile("templates/smoke.json", R"({"name": "Smoke"})");
    Start(Gun(
        R"("Weapon": {"Ammunition": {"Enabled": true}, "Effect": {"Enabled": true, "ReferenceObject": "@smoke"}})"));
    auto& gun = Get<VornCreatureRangedWeapon>("Gun");
    GiveClip(gun.Weapon().LaunchSound());
    // The run with false comes first, as an effect left over from a shot would spoil its check.
    // Switching the component off and on again is what triggers the shot.
    for (const bool fires : {false, true}) {
        gun.FireOnEnabled = fires;
        gun.SetEnabled(false);
        gun.SetEnabled(true);
        EXPECT_EQ(gun.Weapon().Effect().AttachedEffect() != nullptr, fires);
    }
    EXPECT_TRUE(gun.Weapon().LaunchSound().Source()->IsPlaying());
}

TEST_F(WeaponsTest, TheDamageEventHurtsTheGunItself) {
    Start(Victim("[0, 0, 10]") + "," + Gun(R"("Status": {"Enabled": true})"));
    Send("Gun", "RangedWeaponDamage", 30.0f);
    EXPECT_EQ(Get<VornCreatureRangedWeapon>("Gun").Durability(), 70);
    EXPECT_EQ(Durability(), 100);
}

TEST_F(WeaponsTest, AFlashTakesAScaleWithOrWithoutItsObjectAndACopyLeavesIt) {
    Start(Gun(""));
    RangedWeaponMuzzleFlashObject flash;
    flash.SetMuzzleFlashScale(3);
    EXPECT_EQ(flash.MuzzleFlashScale(), 3);
    flash.MuzzleFlash = &Find("Flash");
    flash.SetMuzzleFlashScale(2);
    EXPECT_EQ(Find("Flash").GetTransform().LocalScale(), Vec3(2, 2, 2));

    RangedWeaponObject& barrel = Get<VornCreatureRangedWeapon>("Gun").Weapon();
    barrel.SetMuzzleFlash(&flash);
    // The copy refers to the same flash object but reports a scale of 1, not the 2 that was set on
    // the source.
    EXPECT_EQ(barrel.MuzzleFlash().MuzzleFlash.Get(), &Find("Flash"));
    EXPECT_EQ(barrel.MuzzleFlash().MuzzleFlashScale(), 1);
}

class TurretTest : public WeaponsTest {
protected:
    static constexpr const char* kPivot = R"("PivotPoint": "./Yaw")";
    static constexpr const char* kAxes =
        R"("PivotType": "SeperateAxes", "PivotYawAxis": "./Yaw", "PivotPitchAxis": "./Yaw/Pitch")";

    /// It scans the default layer and fires whatever `weapon` says; its parts turn one unit above the origin.
    static std::string Turret(const std::string& mount, const std::string& weapon = "") {
        return R"({"name": "Turret", "children": [{"name": "Yaw", "position": [0, 1, 0], "children": [{"name": "Pitch"}]}],
            "components": {"BoxCollider": {}, "VornCreatureTurret": {"Weapon": {)" +
               weapon + R"(}, "Turret": {"Layers": {"Layers": ["Default"]}, )" + mount + "}}}}";
    }

    TurretObject& Mount() { return Get<VornCreatureTurret>("Turret").Turret(); }
    bool IsHumming() { return Mount().MovingSound().Source()->IsPlaying(); }
    bool AimsInTime() {
        return RunUntil([&] { return Mount().IsFocused(); });
    }
};

TEST_F(TurretTest, FindsTurnsFiresLosesAndParks) {
    // LoadWorld is called directly because Start would add a frame and shift the counts below. The
    // wall lies on the line from the pivot to the victim, on a layer the turret does not scan, and
    // is inactive at first.
    LoadWorld(Victim("[10, 0, 0]") + "," + Turret(kPivot, R"("Ammunition": {"Enabled": true, "MethodDamage": 1})") +
              R"(, {"name": "Wall", "layer": "Debris", "active": false, "position": [5, 1, 0],
                    "components": {"BoxCollider": {}}})");
    GiveClip(Mount().MovingSound());
    const Transform& pivot = Find("Yaw").GetTransform();
    // The aim point is half the diagonal of a unit cube above the victim's origin, sqrt(3) / 2 =
    // 0.866. Seen from the pivot at height 1 that is 0.134 down over a distance of 10.
    const auto degrees_off = [&] { return Angle(pivot.Forward(), Vec3(10, std::sqrt(3.0f) / 2 - 1, 0)); };

    // No target after 29 frames and one after 31: the first scan comes after a delay and not with
    // the first frame.
    Step(29);
    EXPECT_EQ(Mount().ActiveTarget(), nullptr);
    EXPECT_FALSE(IsHumming());
    Step(2);
    EXPECT_EQ(Mount().ActiveTarget(), &Find("Victim").GetTransform());
    EXPECT_TRUE(IsHumming());

    ASSERT_TRUE(RunUntil([&] { return Durability() < 100; }));
    // The turret opens fire as soon as it is within about 2 degrees, before it points exactly at
    // its target, and the turning sound has stopped by then.
    EXPECT_NEAR(degrees_off(), 1.95f, 0.06f);
    EXPECT_FALSE(IsHumming());
    // One shot a frame, each worth 1 point: 99 after the first hit, 96 three frames later.
    Step(3);
    EXPECT_EQ(Durability(), 96);

    // The wall cannot become a target itself but still blocks the view. The turret must drop its
    // target by the next scan, take itself off the victim's list and turn back to rest without
    // firing.
    Find("Wall").SetActive(true);
    ASSERT_TRUE(RunUntil([&] { return !Mount().ActiveTarget(); }, 0.55f));
    EXPECT_TRUE(IsHumming());
    EXPECT_TRUE(Control("Victim").TargetEntities().empty());
    const float left = Durability();
    RunFor(3);
    EXPECT_LT(Angle(pivot.Rotation(), Quat::Identity()), 2);
    EXPECT_FALSE(IsHumming());
    EXPECT_EQ(Durability(), left);
}

TEST_F(TurretTest, AnEndShotIsGivenOnlyOnceWhenTheAimIsLost) {
    Start(Victim("[0, 0, 10]") + "," +
          Turret(kPivot, R"("Ammunition": {"Enabled": true}, "Automatic": {"Enabled": true, "UseEnd": true})"));
    ASSERT_TRUE(AimsInTime());
    EXPECT_EQ(Durability(), 100);
    // The victim leaves the turret's reach but stays on the same line, so the shot given when the
    // aim is lost can still hit it. One shot of 10 in 2 s shows that it is not repeated.
    Place("Victim", {0, 0, 50});
    RunFor(2);
    EXPECT_EQ(Durability(), 90);
}

TEST_F(TurretTest, SeparateAxesAimAboveLevelAndBelowAndParkAcrossZero) {
    Start(Turret(kAxes) + R"(, {"name": "Mark"})");
    for (const float height : {10.0f, 0.0f, -10.0f}) {
        SCOPED_TRACE(height);
        Place("Mark", {-10, height, 0});
        Send("Turret", "TurretForceActiveTarget", &Find("Mark"));
        // A frame passes before the polling starts, so that the focus on the previous height is
        // not taken for the new one.
        Step();
        ASSERT_TRUE(AimsInTime());
        EXPECT_LT(Angle(Find("Pitch").GetTransform().Forward(), Vec3(-10, height, 0)), 3);
    }

    Send("Turret", "TurretResetActiveTarget");
    // Both axes are one degree short of a full turn. Taken the short way across zero they are
    // parked within a frame; taken as 359 degrees they would still be moving.
    Find("Yaw").GetTransform().SetLocalEulerAngles({0, 359, 0});
    Find("Pitch").GetTransform().SetLocalEulerAngles({359, 0, 0});
    Step();
    EXPECT_FALSE(Mount().IsMoving());
    EXPECT_TRUE(IsNear(Find("Pitch").GetTransform().Forward(), Vec3::Forward()));

    // Without its yaw axis the mount has to cope with the missing part and may not report that it
    // is focused.
    Mount().PivotYawAxis = nullptr;
    Mount().ForceActiveTarget(&Find("Mark"));
    EXPECT_FALSE(AimsInTime());
}

TEST_F(TurretTest, ScansResumeForGoodWhenTheForcedTargetIsDestroyed) {
    Start(Box("Far", "[0, 0, 12]") + "," + Box("Near", "[3, 0, 0]") + "," + Box("Mark", "[0, 0, -90]") + "," +
          Turret(kPivot));
    // A forced target holds although it is 90 units away and two boxes are closer, even while
    // scans would be due.
    Send("Turret", "TurretForceActiveTarget", &Find("Mark"));
    RunFor(1);
    EXPECT_EQ(Mount().ActiveTarget(), &Find("Mark").GetTransform());

    platform::Destroy(&Find("Mark"));
    RunFor(0.6f);
    EXPECT_EQ(Mount().ActiveTarget(), &Find("Far").GetTransform());
    // Moving the chosen box out of reach shows that scanning goes on after the first find, as the
    // turret then changes to "Near".
    Place("Far", {0, 0, 50});
    RunFor(0.6f);
    EXPECT_EQ(Mount().ActiveTarget(), &Find("Near").GetTransform());
}

class ExplosiveTest : public WeaponsTest {
protected:
    VornCreatureExplosive& StartWithBomb() {
        // The bomb lies 20 units from the origin and 2.5 from the victim, so damage to the victim
        // shows that the blast took place where the bomb lay. Fuse stands for a part of the bomb
        // itself.
        Start(Victim("[22.5, 0, 0]") + R"(, {"name": "Bomb", "position": [20, 0, 0], "children": [{"name": "Fuse"}],
            "components": {"VornCreatureMine": {"Status": {"Enabled": true}, "Impact": {"Enabled": true}}}})");
        return Get<VornCreatureExplosive>("Bomb");
    }
};

TEST_F(ExplosiveTest, DetonatesOnceAndInPlaceWhetherParkedOrDestroyed) {
    for (const bool parked : {true, false}) {
        SCOPED_TRACE(parked);
        const Ref<VornCreatureExplosive> bomb = &StartWithBomb();
        // With Register gone the bomb is destroyed when it has gone off; with it the object
        // survives. The Ref turns null on destruction, which makes the two outcomes visible.
        if (!parked) platform::DestroyNow(&Find("Register"));
        bomb->ApplyDamage(100);
        Step(3);
        EXPECT_EQ(bomb != nullptr, parked);
        EXPECT_EQ(Durability(), 95);

        // Destroying the spent bomb must not set it off a second time, so the durability stays at
        // 95.
        if (bomb) platform::DestroyNow(&bomb->Object());
        EXPECT_EQ(Durability(), 95);
    }
}

TEST_F(ExplosiveTest, WhileIntactOnlyAForeignContactSetsItOff) {
    VornCreatureExplosive& bomb = StartWithBomb();
    // None of the following may set the bomb off: being disabled and enabled again, a contact
    // while DetonateOnContact is off, its own child, or a contact without an object.
    bomb.SetEnabled(false);
    bomb.SetEnabled(true);
    bomb.Explosive().DetonateOnContact = false;
    bomb.Hit(&Find("Victim"), {});
    bomb.Explosive().DetonateOnContact = true;
    bomb.Hit(&Find("Fuse"), {});
    bomb.Hit(nullptr, {});
    EXPECT_EQ(Durability(), 100);
    EXPECT_EQ(bomb.Durability(), 100);

    bomb.Hit(&Find("Victim"), {});
    EXPECT_EQ(Durability(), 90);
}

class LaserTest : public WeaponsTest {
protected:
    void StartWithLaser(const std::string& settings, const std::string& others = R"({"name": "Nothing"})") {
        Start(others + "," + Gun(R"("Laser": {"Enabled": true, "IsActive": true, )" + settings + "}"));
    }
    const std::vector<Vec3>& Points() { return Get<platform::LineRenderer>("Gun").Points; }
};

TEST_F(LaserTest, EndsAtTheFirstSolidThingAndGoesOutWithItsEffect) {
    // The points are one unit apart and start at 0, so a length of 50.9 gives 50 of them, the last
    // at 49. The trigger box at 1.5 must not stop the beam, and the wall at 80 is out of reach.
    StartWithLaser(R"("LengthMax": 50.9)", Box("Wall", "[0, 0, 80]") + R"(,
        {"name": "Haze", "position": [0, 0, 1.5], "components": {"BoxCollider": {"IsTrigger": true}}})");
    const auto& spot = Get<platform::ParticleSystem>("Spot");
    ASSERT_EQ(Points().size(), 50u);
    EXPECT_TRUE(IsNear(Points().back(), {0, 0, 49}));
    EXPECT_FALSE(spot.IsPlaying());

    // The wall is half a unit deep on each side, so its face lies at the given distance. The
    // counts fit a distance rounded half to even plus two: 2.5 becomes 2 and gives 4, 3.5 becomes
    // 4 and gives 6. Rounding halves up would give 5 for the first.
    for (const auto& [distance, points] : {std::pair{2.5f, 4u}, {3.5f, 6u}}) {
        Place("Wall", {0, 0, distance + 0.5f});
        Step();
        EXPECT_EQ(Points().size(), points);
        EXPECT_TRUE(IsNear(spot.GetTransform().Position(), {0, 0, distance}));
        EXPECT_TRUE(spot.IsPlaying());
    }

    Send("Gun", "RangedWeaponLaserToggle");
    Step();
    EXPECT_FALSE(Get<platform::LineRenderer>("Gun").IsEnabled());
    EXPECT_FALSE(spot.IsPlaying());
}

TEST_F(LaserTest, FollowsATiltedWeaponAndShimmers) {
    StartWithLaser(R"("LengthMax": 10)");
    LaserObject& laser = Get<VornCreatureRangedWeapon>("Gun").Laser();
    Find("Gun").GetTransform().SetEulerAngles({-30, 0, 0});
    Step();
    EXPECT_TRUE(IsNear(Points().at(8), Find("Gun").GetTransform().Forward() * 8));

    Find("Gun").GetTransform().SetRotation({});
    laser.Offset = {0, 1, 0};
    // The first three draws belong to point 0, which stays exactly at the offset in spite of the
    // large values, so the beam does not shimmer at its start. The small draws that follow move
    // point 1.
    ScriptDraws({9, 9, 9, 0.1f, 0.2f, 0.3f});
    laser.RenderLaser();
    EXPECT_TRUE(IsNear(Points().at(0), {0, 1, 0}));
    EXPECT_TRUE(IsNear(Points().at(1), {0.1f, 0.9f + 0.3f, 1.2f}));

    // A negative length has to end in an empty list and not in a negative or huge number of
    // points.
    laser.LengthMax = -5;
    Step();
    EXPECT_TRUE(Points().empty());
}

TEST_F(WeaponsTest, AnAutomaticFlashlightFollowsTheDarkness) {
    Start(R"({"name": "World", "components": {"VornWorldEnvironment": {}}},
        {"name": "Lamp", "components": {"Light": {}, "VornCreatureFlashlight": {"Flashlight": {"Enabled": true}}}})");
    // The two values enclose the limit: at 0.6 the light is on, at 0.61 it is off. A toggle works
    // at once, but the next frame follows the darkness again.
    for (const auto& [intensity, lit] : {std::pair{0.6f, true}, {0.61f, false}}) {
        Vorn::World::VornWorldEnvironment::Instance()->LightIntensity = intensity;
        Step();
        EXPECT_EQ(IsLit(), lit);
        Send("Lamp", "FlashlightToggle");
        EXPECT_EQ(IsLit(), !lit);
        Step();
        EXPECT_EQ(IsLit(), lit);
    }
    EXPECT_EQ(Events("Lamp"), (std::vector<std::string>{"FlashlightOn", "FlashlightOff", "FlashlightToggle"}));

    Get<VornCreatureFlashlight>("Lamp").Flashlight().Enabled = false;
    // A disabled flashlight still accepts the message, which Send requires, but it stays dark and
    // no longer offers events.
    Send("Lamp", "FlashlightOn");
    EXPECT_FALSE(IsLit());
    EXPECT_TRUE(Events("Lamp").empty());
}

TEST_F(WeaponsTest, AGunsFlashlightFollowsCommandsOnlyAndUnusedGadgetsOfferNoEvents) {
    Start(R"({"name": "World", "components": {"VornWorldEnvironment": {}}},)" +
          Gun(R"("Flashlight": {"Enabled": true})"));
    // The scene has an environment and a frame passes, yet the gun's light stays off until it is
    // told to come on.
    Step();
    EXPECT_FALSE(IsLit());
    Send("Gun", "RangedWeaponFlashlightOn");
    EXPECT_TRUE(IsLit());
    EXPECT_EQ(std::ranges::count(Events("Gun"), "RangedWeaponFlashlightOn"), 1);
    EXPECT_EQ(std::ranges::count(Events("Gun"), "RangedWeaponLaserOn"), 0);
}

TEST_F(WeaponsTest, EveryOfferedEventReachesAHandlerThatTakesItsParameter) {
    using enum Vorn::World::BehaviourEventParameterType;
    Start(R"({"name": "Kit", "components": {
        "VornCreatureTurret": {"Laser": {"Enabled": true}, "Flashlight": {"Enabled": true}}, "VornCreatureTool": {},
        "VornCreatureTorch": {"Fire": {"Enabled": true}}, "VornCreatureMeleeWeapon": {}}})");
    int offered = 0;
    for (VornCreatureItem* item : Find("Kit").GetComponents<VornCreatureItem>()) {
        for (const auto& event : item->GetBehaviourEvents()) {
            // Parameters are built from the declared type, and an event of another type is called
            // with an empty list. A handler whose parameters do not fit makes CallMethod fail.
            std::vector<platform::Value> arguments;
            if (event->ParameterType == Boolean) arguments.emplace_back(true);
            if (event->ParameterType == Integer) arguments.emplace_back(1);
            if (event->ParameterType == Float) arguments.emplace_back(1.0f);
            if (event->ParameterType == Sender) arguments.emplace_back(&Find("Home"));
            EXPECT_TRUE(item->CallMethod(event->FunctionName, arguments)) << event->FunctionName;
            ++offered;
        }
    }
    // The sum guards the loop against passing with nothing to check. An event added to or dropped
    // from one of the four items changes it.
    EXPECT_EQ(offered, 22 + 6 + 3 + 3);
}

TEST_F(WeaponsTest, ATorchFlickersAndAToolChangesItsSound) {
    Start(R"({"name": "Lamp", "components": {"Light": {}, "VornCreatureTorch": {"Fire": {"Enabled": true}}}},
             {"name": "Saw", "components": {"VornCreatureTool": {}}})");
    // The intensity varies, so a lower bound is checked and not one value.
    EXPECT_GE(Get<platform::Light>("Lamp").Intensity, 1.5f);
    Send("Lamp", "FireToggle");
    EXPECT_FALSE(IsLit());

    auto& idling = Get<VornCreatureTool>("Saw").Tool().StandByBehaviour().Sound();
    auto& sawing = Get<VornCreatureTool>("Saw").Tool().OperationBehaviour().Sound();
    GiveClip(idling);
    GiveClip(sawing);
    Send("Saw", "ToolStandBy");
    EXPECT_TRUE(idling.Source()->IsPlaying());
    // The two behaviours have sounds of their own, so starting one has to stop the other.
    Send("Saw", "ToolOperate");
    EXPECT_FALSE(idling.Source()->IsPlaying());
    EXPECT_TRUE(sawing.Source()->IsPlaying());
}

}  // namespace
