/*
 * Checks how a creature plans its way: where the next leg ends, when it may stop, how steep or
 * tilted its body is, and how fast it goes. A test builds a scene with a mover and its goal
 * through LoadMover, adjusts the rule's move or the motion defaults, runs a few frames and reads
 * the plan from Motion() or the resulting pose from Body(). LoadMover starts a fresh scene, so the
 * adjustments have to follow it, and loops over cases load anew for each one. A few tests skip the
 * scene and question a bare MoveObject.
 */
#include "creatures/motion/mover_test.h"
#include "platform/render/renderers/mesh_renderer.h"

namespace Vorn::Creatures {
namespace {

using LocomotionTest = MoverTest;

// With a segment of 5, a way of 20 is cut to 5, while ways of 4 and 2 are shorter than a segment
// and are taken whole. A way of 100 gives 10 instead of 5, because a tenth of the way is the lower
// bound of a leg.
TEST_F(LocomotionTest, ALegIsOneSegmentButAtLeastATenthOfTheWay) {
    MoveObject motion;
    motion.CurrentMove().SegmentLength = 5;
    for (const auto& [way, leg] : {std::pair{20.0f, 5.0f}, {4, 4}, {2, 2}, {100, 10}})
        EXPECT_TRUE(IsNear(motion.ModulateMovePosition({}, {0, 0, way}), {0, 0, leg}));

    motion.CurrentMove().DeviationLength = 1;
    motion.GroundCheck = GroundCheckType::CUSTOM;
    motion.CustomGroundLevel = 7;
    // The deviation moves the end of the leg sideways to x = 1, and the custom ground level
    // replaces its height by 7. The short way below loses only the sideways part and still gets
    // the ground height.
    EXPECT_TRUE(IsNear(motion.ModulateMovePosition({}, {0, 0, 20}), {1, 7, 5}));
    EXPECT_TRUE(IsNear(motion.ModulateMovePosition({}, {0, 0, 2}), {0, 7, 2})) << "too short to deviate";
}

// With segments of 10, a way of 15 asks the rule first (3), then the default move (4), then the
// target (2), and a zero passes the question on. Type DEFAULT skips the rule. A way of 5 is less
// than one leg, so the target decides at once, and if it has 0 as well the answer is 1.
TEST_F(LocomotionTest, TheStoppingDistanceIsTheMovesWhileWholeLegsRemain) {
    const struct {
        MoveType Type;
        float Way, OfRule, OfDefault, OfTarget, Expected;
    } cases[] = {{MoveType::CUSTOM, 15, 3, 4, 2, 3}, {MoveType::DEFAULT, 15, 3, 4, 2, 4},
                 {MoveType::CUSTOM, 15, 0, 4, 2, 4}, {MoveType::CUSTOM, 15, 0, 0, 2, 2},
                 {MoveType::CUSTOM, 5, 3, 4, 2, 2},  {MoveType::CUSTOM, 5, 3, 4, 0, 1}};
    for (const auto& each : cases) {
        LoadMover({0, 0, each.Way});
        RuleMove().Type = each.Type;
        RuleMove().SegmentLength = Motion().DefaultMove.SegmentLength = 10;
        RuleMove().StoppingDistance = each.OfRule;
        Motion().DefaultMove.StoppingDistance = each.OfDefault;
        Hub().Essentials().Target().Move().StoppingDistance = each.OfTarget;
        Frames(1);
        // The pointer difference is the index of the case, printed on failure. It works because
        // the loop variable is a reference into the array; a copy would have an unrelated address.
        EXPECT_EQ(Motion().DesiredStoppingDistance(), each.Expected) << &each - cases;
    }
}

TEST_F(LocomotionTest, AnOrbitWidensToItsLimitAndStartsAfreshAfterAnotherMove) {
    LoadMover({0, 0, 10});
    RuleMove().Type = MoveType::ORBIT;
    RuleMove().Orbit().Radius = 2;
    RuleMove().Orbit().RadiusShift = 1;
    RuleMove().Orbit().MaxDistance = 2.3f;
    const CurrentMoveDataObject& orbit = Motion().CurrentMove();
    for (const float radius : {2.125f, 2.25f, 2.3f}) {
        Frames(1);
        EXPECT_EQ(orbit.OrbitRadius, radius);
        EXPECT_FALSE(orbit.OrbitComplete());
    }
    Frames(1);
    EXPECT_TRUE(orbit.OrbitComplete());

    // A frame with another move type has to run in between, since that is what drops the widened
    // radius. The new orbit then begins at 2 + 0.125 and not at the old 2.3.
    RuleMove().Type = MoveType::DEFAULT;
    Frames(1);
    RuleMove().Type = MoveType::ORBIT;
    Frames(1);
    EXPECT_EQ(orbit.OrbitRadius, 2.125f);
}

// The detour at x = 500 has no ground below it. While leaving the area is allowed it stays the
// move position, and once it is forbidden the next frame falls back to the goal at {0, 0, 10}.
TEST_F(LocomotionTest, AMovePositionWithoutGroundTurnsTheCreatureHomeUnlessThatIsAllowed) {
    LoadMover({0, 0, 10}, R"("params": {"move": {"GroundCheck": "RAYCAST", "GroundLayer": {"Layers": ["Default"]}}})");
    RuleMove().Type = MoveType::DETOUR;
    RuleMove().Detour().Position = {500, 0, 0};
    Frames(1);
    EXPECT_TRUE(IsNear(Motion().DesiredMovePosition(), {500, 0, 0}));
    Motion().AllowOutOfArea = false;
    Frames(1);
    EXPECT_TRUE(IsNear(Motion().DesiredMovePosition(), {0, 0, 10}));
}

TEST_F(LocomotionTest, OnlyAGliderLeavesClimbingToTheGlide) {
    for (const auto& [body, height] :
         {std::pair{BodyOrientationType::GLIDER, 4.02f}, {BodyOrientationType::BIPED, 4.22f}}) {
        LoadMover({0, 0, 30}, R"("position": [0, 4, 0], "params": {"move": {"GroundCheck": "ZERO"}})");
        Motion().DefaultBody.Type = body;
        RuleMove().Motion().Velocity.y = 2;
        MoveAltitudeObject& band = RuleMove().Altitude();
        band.Enabled = true;
        band.Min = band.Max = 10;
        band.Init();
        Step(1, 0.1f);
        // Both bodies advance 2 * 0.1 = 0.2 and rise by 0.02 towards the band at 10. The biped
        // also takes its vertical velocity, 2 * 0.1 = 0.2, which brings it to 4.22; the glider
        // leaves that part out.
        EXPECT_TRUE(IsNear(Body().Position(), {0, height, 0.2f}));
        EXPECT_TRUE(Motion().IsGliding() && !Motion().IsGrounded());
    }
}

TEST_F(LocomotionTest, AGliderPitchesTowardsItsAltitude) {
    // 15 degrees for each unit of height above the altitude, and 30 at most.
    for (const auto& [altitude, pitch] : {std::pair{3.0f, 15.0f}, {5, 345}, {20, 330}}) {
        LoadMover({0, 0, 30}, R"("position": [0, 4, 0],
                                 "params": {"move": {"DefaultBody": {"Type": "GLIDER", "UsePitch": true}}})");
        MoveAltitudeObject& band = RuleMove().Altitude();
        band.Min = band.Max = altitude;
        band.Init();
        Frames(1);
        // The creature is at height 4. An altitude of 3 is one unit lower and pitches it by 15; 5
        // is one unit higher and gives -15, read back as 345; 20 would ask for -240 and is held at
        // -30, read as 330.
        EXPECT_NEAR(Motion().MoveRotation().EulerAngles().x, pitch, 0.01f);
    }
}

TEST_F(LocomotionTest, ABipedRollsByItsCourseDeviation) {
    // The deviation is the sine of the yaw error, positive to the left; the roll is that times 0.5 times 30.
    for (const auto& [x, roll] : {std::pair{-10.0f, 15.0f}, {10, 345}}) {
        LoadMover({x, 0, 0}, R"("params": {"move": {"DefaultBody": {"Type": "BIPED", "UseRollAngle": true}}})");
        Frames(1);
        // The creature looks along +z and the goal lies square to its side, so the yaw error is 90
        // degrees and its sine 1 or -1. That gives 15 to the left and -15, read back as 345, to
        // the right.
        EXPECT_NEAR(Motion().MoveRotation().EulerAngles().z, roll, 0.01f);
    }
}

// Near 3000 neighbouring float values are about 0.00024 apart, so a tilt worked out from world
// positions of the body's corners can pick up rounding. NONE covers the other case, in which there
// is no ground normal to align to.
TEST_F(LocomotionTest, AQuadrupedStaysLevelWithoutAGroundNormalAndFarFromTheOrigin) {
    for (const GroundCheckType check : {GroundCheckType::NONE, GroundCheckType::RAYCAST}) {
        LoadMover({3010, 0, 3020}, R"("position": [3000.3, 0, 3000.7], "params": {"move": {
            "GroundLayer": {"Layers": ["Default"]},
            "DefaultBody": {"Type": "QUADRUPED", "UseAdvanced": true, "Width": 0.4, "Length": 0.7, "Height": 1}}})");
        Find("Floor").GetTransform().SetPosition({3000, 99.8f, 3000});
        Body().Translate({0, 100.3f, 0});
        Motion().GroundCheck = check;
        Frames(3);
        EXPECT_TRUE(IsNear(Body().Up(), Vec3::Up(), 1e-3f));
    }
}

// The terrain climbs 6 units over its 20 along x, starting at height 10. In its middle, where the
// creature stands, that makes 10 + 3 = 13, and the normal of such a slope is {-6, 20, 0}
// normalized. The speed of 0 keeps the creature on that spot.
TEST_F(LocomotionTest, TheTerrainGivesTheHeightAndTheTiltInEveryWayOfAsking) {
    const std::string hill = R"({"position": [-10, 10, -10], "components": {"Terrain": {"Data":
        {"Size": [20, 6, 20], "Heights": [[0, 1], [0, 1]]}}}})";
    const std::pair<GroundCheckType, bool> ways[] = {{GroundCheckType::SAMPLEHEIGHT, false},
                                                     {GroundCheckType::SAMPLEHEIGHT, true},
                                                     {GroundCheckType::RAYCAST, false}};
    for (const auto& [check, by_corners] : ways) {
        LoadMover({0, 0, 9}, R"("position": [0, 13.2, 0], "params": {"speed": 0, "move": {
            "GroundLayer": {"Layers": ["Default"]},
            "DefaultBody": {"Type": "CRAWLER", "Width": 1, "Length": 1, "Height": 1}}})",
                  hill);
        Motion().GroundCheck = check;
        Motion().DefaultBody.UseAdvanced = by_corners;
        Frames(1);
        EXPECT_NEAR(Body().Position().y, 13, 1e-3f);
        EXPECT_TRUE(IsNear(Body().Up(), Vec3(-6, 20, 0).Normalized(), 1e-3f));
    }
}

TEST_F(LocomotionTest, ATargetsSpeedIsAddedToTheRules) {
    LoadMover({0, 0, 30}, R"("params": {"speed": 1})");
    MoveMotionObject& motion = RuleMove().Motion();
    motion.UseTargetVelocity = true;
    // Equal bounds leave the variance no room, so the expected speeds are exact: 1 + 0.1 beside a
    // standing goal, and 1 + 3 + 0.3 once the goal moves at 3 units a second.
    motion.VelocityMinVariance = motion.VelocityMaxVariance = 0.1f;
    Frames(2);
    EXPECT_FLOAT_EQ(Motion().MoveSpeed(), 1.1f);
    for (int frame = 0; frame < 20; ++frame) {
        Find("Goal").GetTransform().Translate({0, 0, 3 * kStep});
        Frames(1);
    }
    EXPECT_NEAR(Motion().MoveSpeed(), 4.3f, 1e-3f);
}

TEST_F(LocomotionTest, WhereATargetWentWhileTheCreatureWasOffIsNoSpeed) {
    LoadMover({0, 0, 30});
    RuleMove().Motion().UseTargetVelocity = true;
    Frames(2);
    Find("Mover").SetActive(false);
    // Measured over a single frame of 0.125 seconds, this jump would look like a target running at
    // 400 units a second. The speed is checked in eight successive frames, so a leftover that
    // shows up late is caught too.
    Find("Goal").GetTransform().Translate({0, 0, 50});
    Find("Mover").SetActive(true);
    for (int frame = 0; frame < 8; ++frame) {
        Frames(1);
        EXPECT_LE(Motion().MoveSpeed(), 2);
    }
    EXPECT_EQ(Motion().CurrentTarget(), &Hub().Essentials().Target());
}

// Layers flip their bit instead of clearing it. Ground on UI clears UI beside water; ground on
// Water flips the water bit a second time and so restores it; UI as both ground and obstacle
// cancels out. The second check shows that switching the ground check off later does not change a
// mask already made.
TEST_F(LocomotionTest, TheOverlapMaskTogglesGroundAndWaterAndIsKept) {
    constexpr int kWater = 1 << 4, kUi = 1 << 5, kAllButIgnored = ~(1 << 2);
    const std::pair<std::string, int> cases[] = {
        {R"("GroundLayer": {"Layers": ["UI"]})", kAllButIgnored & ~kWater & ~kUi},
        {R"("GroundLayer": {"Layers": ["Water"]})", kAllButIgnored},
        {R"("GroundLayer": {"Layers": ["UI"]}, "ObstacleCheck": "BASIC", "ObstacleLayer": {"Layers": ["UI"]})",
         kAllButIgnored & ~kWater}};
    for (const auto& [settings, mask] : cases) {
        LoadMover({}, R"("params": {"move": {"GroundCheck": "RAYCAST", )" + settings + "}}");
        EXPECT_EQ(Motion().OverlapPreventionLayerMask(), mask) << settings;
        Motion().GroundCheck = GroundCheckType::NONE;
        EXPECT_EQ(Motion().OverlapPreventionLayerMask(), mask) << settings;
    }
}

TEST_F(LocomotionTest, ACopyIsPartialAndWithoutAnOwnerAnswersNeutrally) {
    LoadMover({0, 0, 10}, R"("params": {"move": {"MotionControl": "RIGIDBODY", "Gravity": 3, "IgnoreRootMotion": false,
        "GravityInterpolator": 1, "AllowOutOfArea": false, "Deadlock": {"LoopRange": 6}}})");
    Frames(2);
    MoveObject copy(&Motion());
    EXPECT_EQ(copy.MotionControl, MotionControlType::RIGIDBODY);
    EXPECT_EQ(copy.Deadlock().LoopRange, 6);
    EXPECT_TRUE(copy.IgnoreRootMotion && copy.AllowOutOfArea && copy.GravityInterpolator == 0.5f);
    // The source follows the world's gravity, and that value is what the copy holds as its own.
    // Turning the world's gravity off in the copy therefore brings up the same number and not the
    // source's setting of 3.
    copy.UseWorldGravity = false;
    EXPECT_EQ(copy.Gravity(), Motion().Gravity()) << "the world's, not 3";
    // This call makes the copy look the controller up while it has an owner. Without it, the check
    // after the change of owner could not tell a forgotten cached pointer from one never found.
    ASSERT_NE(copy.Controller(), nullptr);
    copy.SetOwner(nullptr);
    EXPECT_EQ(copy.Controller(), nullptr) << "not the one found on the earlier owner";

    MoveObject ownerless;
    ownerless.UpdateDesiredStoppingDistance();
    EXPECT_EQ(ownerless.DesiredStoppingDistance(), 1);
    ownerless.SetCurrentTarget(Hub().ActiveTarget());
    ownerless.Move();
    EXPECT_FALSE(ownerless.TargetMovePositionReached() || ownerless.Controller() || ownerless.AnimatorComponent());
    EXPECT_EQ(ownerless.GetMovePosition(), Vec3::Zero());

    // Without a target there is nothing to flee, avoid, circle or walk around, so each of these
    // answers the creature's own position, which leaves it where it is.
    Motion().SetCurrentTarget(nullptr);
    for (const Vec3 position : {Motion().GetEscapePosition(), Motion().GetAvoidPosition(), Motion().GetOrbitPosition(),
                                Motion().GetDetourPosition()})
        EXPECT_EQ(position, Body().Position());
}

// AIR applies the look and the switch to GO must not undo it. The second pass shows that the same
// rule can also make the skin visible again.
TEST_F(LocomotionTest, ARulesLookLastsUntilAnotherEnabledOne) {
    LoadMover({0, 0, 10}, R"("children": [{"name": "Skin", "components": {"MeshRenderer": {}}}])");
    BehaviourObject& behaviour = Hub().Behaviour();
    LookDataObject& look = behaviour.GetBehaviourModeByKey("AIR")->Rules().front()->Look();
    look.Enabled = true;
    for (const bool is_hidden : {true, false}) {
        look.UseInvisibility = is_hidden;
        behaviour.SetBehaviourModeByKey("AIR");
        behaviour.SetBehaviourModeByKey("GO");
        EXPECT_NE(Get<platform::MeshRenderer>("Skin").IsEnabled(), is_hidden);
    }
}

}  // namespace
}  // namespace Vorn::Creatures
