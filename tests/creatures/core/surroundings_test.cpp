/*
 * Checks how creatures, a player and props react to what surrounds them: zones, breadcrumbs,
 * collision and surface rules, doors, fire, limbs and items. A test builds a small scene from JSON
 * text, lets frames or physics steps pass, and then reads status percentages, behaviour keys and
 * active flags. Things that should meet often start apart and are joined with Place, so that
 * entering, staying and leaving can be counted separately. Keys, axes and the mouse go through the
 * shared platform input and must be set before the frame that is to see them.
 */
#include "creatures/behaviour/influences.h"
#include "creatures/core/components/door.h"
#include "creatures/core/components/player.h"
#include "creatures/core/components/zone.h"
#include "creatures/core/core_fixture.h"
#include "creatures/core/environment/collision_rules.h"
#include "creatures/core/environment/environment.h"
#include "creatures/core/environment/surface_rules.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/render/light.h"
#include "platform/render/screen.h"

namespace Vorn::Creatures {
namespace {

using platform::KeyCode;

class CreatureSurroundingsTest : public CreatureCoreTest {
protected:
    // The text starts with a comma because it is spliced after another component of an open JSON
    // object. The kinematic body keeps forces and gravity from moving its owner, so Place alone
    // decides where it is.
    static constexpr const char* kBody = R"(, "SphereCollider": {}, "RigidBody": {"IsKinematic": true})";
    static constexpr Vec3 kAside{40, 0, 0};

    void StepPhysics(int steps = 1) { Step(steps, platform::FixedStep()); }
    // Press and release each get a frame of their own, so the release is processed before the call
    // returns and the next tap counts as a new press. A longer frame_time puts several physics
    // steps into one press.
    void Tap(KeyCode key, float frame_time = kFrame) {
        platform::GetInput().Press(key);
        Step(1, frame_time);
        platform::GetInput().Release(key);
        Step(1, frame_time);
    }
};

TEST_F(CreatureSurroundingsTest, AZoneActsOnEnteringAtEachStepAndOnLeaving) {
    LoadWorld(Walker(R"("Status": {"UseShelter": true, "ShelterTag": "Roof", "UseIndoor": true, "IndoorTag": "Room"})",
                     "", kBody) +
              R"(, {"name": "Gas", "tag": "Roof", "position": [40, 0, 0], "scale": 9, "components": {"BoxCollider": {},
            "VornCreatureZone": {"Influences": {"Enabled": true, "Damage": 1, "UseDamageInPercent": true}}}})");
    StepPhysics(2);
    EXPECT_FALSE(Zombie().IsInZone("Gas"));
    Place("Zombie", kAside);
    // The first step brings the entry and the other five find the creature still inside. With the
    // leaving below that makes 1 + 5 + 1 = 7 doses of 1 percent.
    StepPhysics(1 + 5);
    EXPECT_TRUE(Zombie().IsInZone("Gas"));
    EXPECT_TRUE(Zombie().Status().IsSheltered);
    EXPECT_FALSE(Zombie().Status().IsIndoor);

    Place("Zombie", {});
    StepPhysics(3);
    EXPECT_EQ(Zombie().StatusDamageInPercent(), 5 + 2);
    EXPECT_FALSE(Zombie().IsInZone("Gas"));
    EXPECT_FALSE(Zombie().Status().IsSheltered);
}

TEST_F(CreatureSurroundingsTest, ABreadcrumbHidesFromCreaturesOnly) {
    LoadWorld(Walker("", "", kBody) + R"(, {"template": "axe", "position": [40, 0, 0]},
        {"name": "Crumb", "position": [40, 0, 0], "components": {"SphereCollider": {}, "VornCreatureBreadcrumb": {}}})");
    StepPhysics(3);
    ASSERT_TRUE(Find("Crumb").IsActive());
    Place("Zombie", kAside);
    // One physics step of contact is enough to hide the crumb. The creature leaves at once, so the
    // rest measures the time until the crumb returns: still hidden after 1.9 s, back by 2.1 s.
    StepPhysics();
    Place("Zombie", {});
    RunFor(1.9f);
    EXPECT_FALSE(Find("Crumb").IsActive());
    RunFor(0.2f);
    EXPECT_TRUE(Find("Crumb").IsActive());

    EntityDataObject link;
    link.SetEntityGameObject(&Find("Crumb"));
    EXPECT_TRUE(link.EntityMarker() && link.EntityLocation() && link.CreatureEntity());
    EXPECT_FALSE(link.EntityWaypoint() || link.EntityCreature() || link.EntityItem());
    link.InfoText = "crumb";
    const EntityDataObject copy(&link);
    EXPECT_EQ(copy.InfoText, "crumb");
    EXPECT_EQ(copy.EntityGameObject(), nullptr) << "only the info fields travel";
}

TEST_F(CreatureSurroundingsTest, CollisionRulesMatchByTagLayerAndBodyPart) {
    // The first rule needs the tag Fire, the second has no condition, the third wants layer 4 and
    // the fourth the body part Foot. Each feeds a different status value, so the value that
    // changes tells which rule matched.
    LoadWorld(
        Walker(R"("Environment": {"Collision": {"Enabled": true, "UseTrigger": true, "Collisions": [
        {"Tag": "Fire", "BehaviourModeKey": "HURT", "Influences": {"Enabled": true, "UseInterval": true, "Damage": 2}},
        {"UseTag": false, "Influences": {"Enabled": true, "UseEnd": true, "Stress": 7}},
        {"UseTag": false, "Layer": 4, "Influences": {"Enabled": true, "Hunger": 1}},
        {"UseTag": false, "BodyPart": "Foot", "Influences": {"Enabled": true, "Thirst": 1}}]}})",
               "", kBody) +
        R"(, {"name": "Flames", "tag": "Fire", "position": [40, 0, 0], "scale": 9, "components": {"BoxCollider": {"IsTrigger": true}}})");
    StepPhysics(3);
    Place("Zombie", kAside);
    StepPhysics(1 + 4);
    EXPECT_EQ(Zombie().BehaviourModeKey(), "HURT");
    EXPECT_EQ(Zombie().StatusStressInPercent(), 0);
    Place("Zombie", {});
    StepPhysics(2);
    // Four doses of 2 make 8. The stress came once, and not before the contact ended, because its
    // rule uses UseEnd.
    EXPECT_EQ(Zombie().StatusDamageInPercent(), 8);
    EXPECT_EQ(Zombie().StatusStressInPercent(), 7);
    EXPECT_EQ(Zombie().StatusHungerInPercent() + Zombie().StatusThirstInPercent(), 0);

    // Calling the hub directly lets the test name the body part itself. The creature's own
    // collider comes first and must be ignored although the part fits the fourth rule.
    CreatureObject& hub = Zombie().Creature();
    hub.HandleEnvironmentCollider(&Get<platform::Collider>("Zombie"), ColliderEventType::HIT, "Foot");
    EXPECT_EQ(Zombie().StatusThirstInPercent(), 0) << "its own collider";
    hub.HandleEnvironmentCollider(&Get<platform::Collider>("Flames"), ColliderEventType::HIT, "Foot");
    EXPECT_EQ(Zombie().StatusThirstInPercent(), 1);
    // The same call made this rule match a moment ago, so it would switch the behaviour to HUNT if
    // death did not stop the handling.
    hub.Environment().CollisionHandler().Collisions[3]->BehaviourModeKey = "HUNT";
    Zombie().Status().Kill();
    hub.HandleEnvironmentCollider(&Get<platform::Collider>("Flames"), ColliderEventType::HIT, "Foot");
    EXPECT_NE(Zombie().BehaviourModeKey(), "HUNT") << "the dead feel nothing";
}

TEST_F(CreatureSurroundingsTest, SolidContactsNameTheLimbAndControllerHitsNeedTheirSwitch) {
    LoadWorld(Walker(R"("Environment": {"Collision": {"Enabled": true, "Collisions": [
        {"UseTag": false, "BodyPart": "Foot", "Influences": {"Enabled": true, "Damage": 3}},
        {"UseTag": false, "Influences": {"Enabled": true, "Stress": 1}}]}})",
                     R"(, "children": [{"name": "Foot", "components": {"SphereCollider": {}}}])") +
              R"(, {"name": "Nail", "components": {"BoxCollider": {}}})");
    auto& nail = Get<platform::Collider>("Nail");
    const platform::Collision step_on_nail{Get<platform::Collider>("Foot"), nail, {platform::ContactPoint()}, {}};
    const auto touch_both_ways = [&] {
        Zombie().OnCollisionEnter(step_on_nail);
        Zombie().OnCollisionStay(step_on_nail);
        Zombie().OnControllerHit({nail, {}, {}, {}});
    };
    Step();
    touch_both_ways();
    // 3 and not 6, as enter and stay together apply the Foot rule once. The stress of 0 shows that
    // the controller hit had no effect while its switch was left at the default.
    EXPECT_EQ(Zombie().StatusDamageInPercent(), 3);
    EXPECT_EQ(Zombie().StatusStressInPercent(), 0);

    CollisionObject& rules = Zombie().Creature().Environment().CollisionHandler();
    rules.UseCollider = false;
    rules.UseCharacterController = true;
    // The contacts are the same and the switches reversed. The solid contact adds nothing to the
    // 3, while the controller hit, which is given no limb, reaches the rule without a body part
    // and adds 1.
    touch_both_ways();
    EXPECT_EQ(Zombie().StatusDamageInPercent(), 3);
    EXPECT_EQ(Zombie().StatusStressInPercent(), 1);
}

TEST_F(CreatureSurroundingsTest, AFireplaceTendsItsLightAndIsNeverLost) {
    LoadWorld(R"({"name": "Hearth", "position": [0, -500, 0], "components": {"Light": {},
        "VornCreatureFireplace": {"Fire": {"Enabled": true, "IntensityMin": 7, "IntensityMax": 7}}}})");
    // Removal of lost objects is switched on and the hearth hangs 500 units below the origin, yet
    // it must still be active two frames later.
    Get<VornCreatureFireplace>("Hearth").RuntimeBehaviour().UseRemoveOnLost = true;
    Step(2);
    ASSERT_TRUE(Find("Hearth").IsActive());
    const auto& light = Get<platform::Light>("Hearth");
    EXPECT_FLOAT_EQ(light.Intensity, 7);
    // The order matters: FireToggle is expected to put the light out because FireOn has just lit
    // it.
    for (const auto& [message, burns] : {std::pair("FireOff", false), {"FireOn", true}, {"FireToggle", false}}) {
        Find("Hearth").SendMessage(message);
        EXPECT_EQ(light.IsEnabled(), burns) << message;
    }
}

TEST_F(CreatureSurroundingsTest, TheGroundUnderfootChoosesASurfaceRule) {
    for (const char* name : {"grass.svg", "mud.svg"}) ProvideFile(name, R"(<svg width="1" height="1"/>)");
    ProvideFile("templates/splash.json", R"({"name": "Splash"})");
    // The slab's top is at y = -0.5 + 0.5 = 0. It is 20 long, so centred on -7 it covers z from
    // -17 to 3, and centred on 13 from 3 to 23; the two floors meet at z = 3.
    const auto floor = [](const std::string& texture, const std::string& z) {
        return R"(, {"name": "Floor", "position": [0, -0.5, )" + z +
               R"(], "scale": [20, 1, 20], "components": {"BoxCollider": {}, "MeshRenderer": {"Texture": ")" + texture +
               R"("}}})";
    };
    // Both rules list mud and grass belongs to "Any" alone, so on the second floor "Mud" has to
    // win over a rule that fits as well. Its empty first texture entry must not get in the way.
    LoadWorld(Walker(R"("Move": {"GroundCheck": "RAYCAST", "GroundLayer": {"Enabled": true, "Layers": ["Default"]}},
        "Behaviour": {"BehaviourModes": {"1": {"Rules": [{"Move": {"Enabled": true, "Motion": {"Velocity": [0, 0, 0.5]}}}]}}},
        "Environment": {"Surface": {"Enabled": true, "Surfaces": [
            {"Name": "Any", "Textures": [{"Image": "grass"}, {"Image": "mud"}]},
            {"Name": "Mud", "Textures": [{}, {"Image": "mud"}], "BehaviourModeKey": "HUNT",
             "Audio": {"Enabled": true, "Loop": true}, "Effect": {"Enabled": true, "ReferenceObject": "@splash"},
             "Influences": {"Enabled": true, "Damage": 10, "UseDamageInPercent": true}}]}})") +
              floor("grass", "-7") + floor("mud", "13"));
    SurfaceObject& ground = Zombie().Creature().Environment().SurfaceHandler();
    SurfaceDataObject& mud = *ground.Surfaces[1];
    mud.Audio().AddClip(platform::AudioClip::Silence("squelch", 1));
    // The surface is not looked up in every frame: nothing is active after 0.9 s, and past the
    // border the old rule stays until the next lookup, at most about a second later.
    RunFor(0.9f);
    EXPECT_EQ(ground.ActiveSurface(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return PositionOf(Find("Zombie")).z > 3; }));
    EXPECT_EQ(ground.ActiveSurface()->Name, "Any");

    ASSERT_TRUE(RunUntil([&] { return ground.ActiveSurface() == &mud; }, 1 + kFrame));
    RunFor(2);
    EXPECT_EQ(Zombie().BehaviourModeKey(), "HUNT");
    EXPECT_EQ(Zombie().StatusDamageInPercent(), 10);
    ASSERT_EQ(Find("Zombie").Children().size(), 1u);
    const SceneObject& splash = *Find("Zombie").Children()[0];
    EXPECT_TRUE(splash.IsActive());

    const platform::AudioSource& sound = *ground.AudioPlayer().Source();
    EXPECT_TRUE(sound.IsPlaying());
    // Changing the key of the active rule is enough to stop its sound, and restoring it starts the
    // sound again, all without leaving the mud.
    mud.BehaviourModeKey = "IDLE";
    Step(2);
    EXPECT_FALSE(sound.IsPlaying());
    mud.BehaviourModeKey = "HUNT";
    Step(2);
    EXPECT_TRUE(sound.IsPlaying());

    // Copying an object onto itself must keep its contents. A copy that cleared its target first
    // would lose the textures and effect checked below and leave the reference mud without its
    // rule.
    ground.Copy(&ground);
    mud.SetTextures(&mud.Textures());
    const SurfaceObject copy(&ground);
    EXPECT_EQ(copy.Surfaces[1]->Effect().ReferenceObject, mud.Effect().ReferenceObject.Get());
    EXPECT_TRUE(copy.Surfaces[1]->ListsTexture("mud"));

    // UseEnd is switched on after the first 10 points were given, so leaving adds another 10 and
    // makes 20. The new place, z = -9, lies on the grass, and 1.1 s is enough for the next lookup.
    mud.Influences().UseEnd = true;
    Place("Zombie", {0, 0, -9});
    RunFor(1.1f);
    EXPECT_FALSE(splash.IsActive());
    EXPECT_EQ(Zombie().StatusDamageInPercent(), 20) << "the influences end when the mud is left";
}

TEST_F(CreatureSurroundingsTest, ADoorOpensForAnyoneButWantsAPlayersKey) {
    LoadWorld(Walker("", "", kBody) +
              R"(, {"name": "Hero", "position": [-40, 0, 0], "components": {"VornCreaturePlayer": {})" + kBody + R"(}},
        {"name": "Door", "position": [40, 0, 0], "scale": 9, "components": {"Animator": {}, "BoxCollider": {"IsTrigger": true},
         "VornCreatureDoor": {"UseFunctionKey": true, "UseLockToggleKey": true, "ClosingDelayTime": 1}}})");
    const auto& door = Get<VornCreatureDoor>("Door");
    Place("Zombie", kAside);
    RunFor(2);
    EXPECT_TRUE(door.IsOpen);
    Place("Zombie", {});
    // The player arrives just as the creature leaves. The door still closes after its delay of 1
    // s, so with UseFunctionKey set a player's mere presence does not hold it open.
    Place("Hero", kAside);
    RunFor(0.9f);
    EXPECT_TRUE(door.IsOpen);
    RunFor(0.2f);
    EXPECT_FALSE(door.IsOpen);

    // Two physics steps fall into each frame. A toggle carried out in both would cancel itself, so
    // the open door shows that one press acts once.
    const float two_steps = 2 * platform::FixedStep();
    Tap(KeyCode::F, two_steps);
    EXPECT_TRUE(door.IsOpen);
    Tap(KeyCode::L, two_steps);
    EXPECT_TRUE(door.IsLocked);
    Tap(KeyCode::F, two_steps);
    EXPECT_FALSE(door.IsOpen);
}

TEST_F(CreatureSurroundingsTest, ItemsAndLimbsHitOthersAndSpareTheirOwn) {
    for (const std::string kind : {"VornCreatureItem", "VornCreatureBodyPart"}) {
        LoadWorld(
            Walker(
                "",
                R"(, "children": [{"name": "Claw", "components": {"SphereCollider": {"IsTrigger": true}, "RigidBody": {"IsKinematic": true}, ")" +
                    kind + R"(": {"Impact": {"Enabled": true, "DamageMethodValue": 30}}}}])",
                kBody) +
            R"(, {"name": "Crate", "position": [40, 0, 0], "components": {"BoxCollider": {}, "VornCreatureObject": {"Status": {"Enabled": true}}}})");
        auto& crate = Get<VornCreatureObject>("Crate");
        StepPhysics(2);
        Place("Zombie", kAside);
        // Three steps of contact make a single hit: 100 - 30 = 70. The claw also overlaps its
        // owner's sphere all the while, and the owner must stay unhurt.
        StepPhysics(3);
        EXPECT_EQ(crate.Durability(), 70) << kind;
        EXPECT_EQ(Zombie().StatusDamageInPercent(), 0) << kind;
        crate.ApplyDamage(70);
        Step();
        EXPECT_FALSE(crate.Object().IsActive());
    }
}

class CreaturePlayerTest : public CreatureSurroundingsTest {
protected:
    VornCreaturePlayer& LoadPlayer(const std::string& events = "") {
        LoadWorld(
            R"({"name": "Hero", "position": [0, 0, -5], "children": [{"name": "Eye", "tag": "MainCamera", "components": {"Camera": {}}}],
            "components": {"VornCreaturePlayer": {"Status": {"Enabled": true}, "Inventory": {"Enabled": true},
                           "Events": {"Enabled": true, "Events": [)" +
            events + R"(]}}}},
            {"template": "axe"}, {"name": "Cursor", "components": {"VornCreatureMouse": {}}})");
        // With the mouse in the middle of the screen the pointer runs along the view of Eye, which
        // starts at z = -5 and looks towards +z.
        platform::GetInput().MoveMouseTo(platform::ScreenSize() / 2);
        Step();
        return Get<VornCreaturePlayer>("Hero");
    }
};

TEST_F(CreaturePlayerTest, ThePointerLeadsTheMouseLocationAndPicksUpItems) {
    VornCreaturePlayer& player = LoadPlayer(
        R"({"Enabled": true, "UseKeyInput": true, "KeyInput": "E", "Event": {"FunctionName": "PickupItem"}})");
    EXPECT_TRUE(IsNear(PositionOf(Find("Cursor")), {0, 0, -2}, 1e-3f));
    Find("Eye").SetActive(false);
    Tap(KeyCode::E);
    EXPECT_EQ(player.Inventory().SlotItemAmount("Axe"), 0);
    Find("Eye").SetActive(true);
    Tap(KeyCode::E);
    EXPECT_EQ(player.Inventory().SlotItemAmount("Axe"), 1);
}

TEST_F(CreaturePlayerTest, InputEventsSendOncePerPressEachFrameOfAnAxisOrAtItsRelease) {
    // The text ends with two braces: one closes Event, the other the object that the caller has
    // opened.
    const auto hurt = [](const std::string& amount) {
        return R"("Enabled": true, "Event": {"FunctionName": "ApplyDamage", "ParameterType": "Float", "ParameterFloat": )" +
               amount + "}}";
    };
    VornCreaturePlayer& player = LoadPlayer(
        R"({"UseKeyInput": true, "KeyInput": "E", )" + hurt("10") + R"(, {"AxisInput": {"Name": "Vertical"}, )" +
        hurt("1") +
        R"(, {"AxisInput": {"Name": "Vertical"}, "UseTimer": true, "Timer": {"Enabled": true, "UseEnd": true}, )" +
        hurt("50"));
    platform::GetInput().Press(KeyCode::E);
    platform::GetInput().HoldAxis("Vertical", 1);
    // E is held for all five frames but counts once, while the plain axis event sends in each
    // frame: 100 - 10 - 5 * 1 = 85. The timed event has sent nothing yet.
    Step(5);
    EXPECT_EQ(player.Durability(), 85);
    platform::GetInput().HoldAxis("Vertical", 0);
    // Letting the axis go makes the timed event send its 50 once, 85 - 50 = 35. E is still held
    // and adds nothing.
    Step(25);
    EXPECT_EQ(player.Durability(), 35);
}

TEST_F(CreaturePlayerTest, ADeathCameraStandsInUntilThePlayerIsBack) {
    VornCreaturePlayer& player = LoadPlayer();
    player.ApplyDamage(100);
    Step();
    EXPECT_FALSE(Find("Hero").IsActive());
    EXPECT_TRUE(Find("HeroKillCam").IsActive());
    EXPECT_EQ(PositionOf(Find("HeroKillCam")), Vec3(0, 0, -5));
    Find("Hero").SetActive(true);
    EXPECT_FALSE(Find("HeroKillCam").IsActive());

    // A fresh, living player is taken away by loading an empty world. That must not be treated as
    // a death that leaves a camera behind.
    LoadPlayer();
    LoadWorld("");
    EXPECT_EQ(platform::FindObject("HeroKillCam"), nullptr) << "none follows into the next scene";
}

}  // namespace
}  // namespace Vorn::Creatures
