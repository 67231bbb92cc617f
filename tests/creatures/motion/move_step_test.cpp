/*
 * Checks the steps a creature really takes: walking, falling, jumping links, crossing obstacles,
 * turning, and the answer to a deadlock, under each way of driving the body. A test loads a mover
 * and its goal, sets up the rule or hooks into the motion's events, runs frames and compares the
 * pose with worked-out numbers. A frame is an eighth of a second, so the usual speed of 2 makes
 * 0.25 units a frame, on which many expected values rest. Handlers subscribed to the motion can
 * alter or interrupt a step halfway, and several tests use that to provoke rare states. The last
 * tests question the data objects for speeds, legs and body sizes, and the body parts.
 */
#include "creatures/motion/mover_test.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigid_body.h"

namespace Vorn::Creatures {
namespace {

using MoveStepTest = MoverTest;

// 32 frames of 0.25 lead to 8 and five more to 9.25, still at full pace. The next covers only
// 0.0791, because less than one unit remains. Arrival is reported again in each frame from the
// 33rd on, which makes 6 by the 38th, while completion is reported in every frame.
TEST_F(MoveStepTest, WalksOnIntoTheStoppingDistanceAndSlowsWithinOneUnit) {
    LoadMover({0, 0, 10});
    int arrivals = 0, completions = 0;
    Motion().OnTargetMovePositionReached.Subscribe(Motion(), [&](auto...) { ++arrivals; });
    Motion().OnMoveComplete.Subscribe(Motion(), [&](auto...) { ++completions; });

    Frames(32);
    EXPECT_TRUE(IsNear(Body().Position(), {0, 0, 8}));
    EXPECT_EQ(arrivals, 0);
    Frames(5);
    EXPECT_NEAR(Body().Position().z, 9.25f, 1e-4f);
    Frames(1);
    EXPECT_NEAR(Body().Position().z, 9.3291f, 1e-4f);
    EXPECT_EQ(arrivals, 6);
    EXPECT_EQ(completions, 38);
}

TEST_F(MoveStepTest, AWayWithSegmentsIsWalkedLegByLeg) {
    LoadMover({0, 0, 30});
    RuleMove().Type = MoveType::CUSTOM;
    RuleMove().SegmentLength = 5;
    RuleMove().StoppingDistance = 1.9f;
    for (int frame = 1; frame <= 27; ++frame) {
        Frames(1);
        // A leg ends once what is left of it is within 1.9. After 13 frames the creature is at
        // 3.25 with 1.75 left, so frame 14 aims at 3.25 + 5 = 8.25. After 26 it is at 6.5, again
        // with 1.75 left, and frame 27 aims at 11.5.
        EXPECT_NEAR(Motion().DesiredMovePosition().z, frame < 14 ? 5 : frame < 27 ? 8.25f : 11.5f, 1e-4f) << frame;
    }
    auto& rules = Hub().Behaviour().BehaviourModes().front()->Rules();
    // A second rule in the mode makes the next frame begin a new leg from where the creature
    // stands, 6.75 + 5 = 11.75, although the running leg to 11.5 is far from done.
    rules.push_back(std::make_shared<BehaviourModeRuleObject>(rules.front().get()));
    Frames(1);
    EXPECT_NEAR(Motion().DesiredMovePosition().z, 27 * 0.25f + 5, 1e-4f);
}

TEST_F(MoveStepTest, ADetourIsPassedOnceOnTheWayToTheTarget) {
    LoadMover({0, 0, 30});
    RuleMove().Type = MoveType::DETOUR;
    RuleMove().Detour().Position = {10, 0, 0};
    Frames(2);
    EXPECT_TRUE(IsNear(Motion().MovePosition(), {10, 0, 0}));
    ASSERT_TRUE(RunUntil([&] { return Motion().DetourComplete(); }, 10, kStep));
    EXPECT_LE(Distance(Body().Position(), Vec3(10, 0, 0)), 2.25f);
    // Forty frames take the creature well away from the detour point. If the completed detour were
    // not remembered, it would be turned back to it instead of heading for the goal.
    Frames(40);
    EXPECT_TRUE(IsNear(Motion().MovePosition(), {0, 0, 30}));

    // One frame with another move type clears both the detour and its completed mark.
    RuleMove().Type = MoveType::DEFAULT;
    Frames(1);
    EXPECT_FALSE(Motion().HasDetour() || Motion().DetourComplete());
}

// The creature stands 5 units from the goal in direction {0.6, 0, 0.8}. Escape adds the selection
// range to its distance, 10 + 5 = 15 along that direction, giving {9, 0, 12}. Avoid goes 3 units
// square to the goal's forward axis, on the side away from the creature. Orbit keeps its radius of
// 4 whatever the creature's distance, and moves on by 10 degrees a frame.
TEST_F(MoveStepTest, EscapeAvoidAndOrbitArePlacedFromTheTarget) {
    const auto first_move_position = [&](MoveType type) {
        LoadMover({0, 0, 0}, R"("position": [3, 0, 4])");
        Hub().Essentials().Target().Selectors().SelectionRange = 10;
        RuleMove().Type = type;
        RuleMove().Escape().EscapeDistance = 5;
        RuleMove().Avoid().AvoidDistance = 3;
        RuleMove().Orbit().Radius = 4;
        Frames(1);
        return Motion().MovePosition();
    };
    EXPECT_TRUE(IsNear(first_move_position(MoveType::ESCAPE), {9, 0, 12}));
    EXPECT_TRUE(IsNear(first_move_position(MoveType::AVOID), {-3, 0, 0}));

    const Vec3 first = first_move_position(MoveType::ORBIT);
    Frames(1);
    EXPECT_NEAR(first.Length(), 4, 1e-4f);
    EXPECT_NEAR(Angle(first, Vec3(3, 0, 4)), 10, 0.01f);
    EXPECT_NEAR(Angle(Motion().MovePosition(), Vec3(3, 0, 4)), 20, 0.01f);
}

TEST_F(MoveStepTest, FallsByItsOwnGravityAndLandsOnTheGround) {
    LoadMover({0, 0, 10}, R"("params": {"speed": 0, "move": {"GroundCheck": "RAYCAST", "UseWorldGravity": false,
                             "Gravity": 10, "GroundLayer": {"Layers": ["Default"]}}})");
    Hub().Essentials().BehaviourModeFallEnabled = true;
    Hub().Essentials().BehaviourModeFall = "AIR";
    // At speed 0 these steps let the creature settle on the floor, so that the fall below starts
    // from rest.
    Step(3, 0.1f);
    Body().SetPosition({0, 5, 0});
    // The steps down are 0.5, 1.25, 2.125 and 3.0625; their growth of 0.5, 0.75, 0.875 and 0.9375
    // halves its gap to 1 each time. The last one would pass the ground and is cut at 0. That step
    // still counts as falling, and the creature is grounded only in the one after it.
    for (const float height : {4.5f, 3.25f, 1.125f, 0.0f}) {
        Step(1, 0.1f);
        EXPECT_NEAR(Body().Position().y, height, 1e-3f);
        EXPECT_TRUE(Motion().IsFalling());
    }
    EXPECT_EQ(Hub().Behaviour().ActiveBehaviourModeKey(), "AIR");
    Step(1, 0.1f);
    EXPECT_TRUE(Motion().IsGrounded());

    // The fourth step of 3.0625 would leave the pivot above the ground, but the feet below it.
    Get<VornCreatureControl>("Mover").BaseOffset = 1;
    Body().SetPosition({0, 7.2f, 0});
    Step(4, 0.1f);
    // The first three steps lead from 7.2 to 3.325, and the fourth would end at 0.2625. With the
    // feet 1 below the pivot that is under the ground, so the pivot is set to 1.
    EXPECT_NEAR(Body().Position().y, 1, 1e-3f);
}

TEST_F(MoveStepTest, TheGroundRayLooksThroughTheOwnCollidersAndLeavesThemAsTheyWere) {
    LoadMover({0, 0, 10}, R"("params": {"move": {"GroundCheck": "RAYCAST", "GroundLayer": {"Layers": ["Default"]}}},
        "children": [{"name": "Shoe", "components": {"BoxCollider": {"Size": [1, 0.4, 1]}}},
                     {"name": "Spare", "components": {"BoxCollider": {"enabled": false}}}])");
    // The shoe reaches 0.2 above the floor, so a ray that hit the creature's own colliders would
    // not give 0. The spare collider was off before the ray and must not be switched on by a
    // blanket restore afterwards.
    EXPECT_NEAR(Motion().GetCreatureGroundLevel(), 0, 1e-4f);
    EXPECT_FALSE(Get<platform::Collider>("Spare").IsEnabled());

    // With no ground below, the height passed in comes back unchanged and the creature is marked
    // as out of its area.
    EXPECT_EQ(Motion().GetGroundLevelByPosition({500, 7, 0}), 7);
    EXPECT_TRUE(Motion().OutOfArea());
    EXPECT_EQ(Motion().AutoVerticalRaycastOffset(), 0.75f);
}

TEST_F(MoveStepTest, ACrawlerLiesOnASlope) {
    LoadMover({0, 0, 10}, R"("params": {"move": {"GroundCheck": "RAYCAST", "GroundLayer": {"Layers": ["Default"]},
        "DefaultBody": {"Type": "CRAWLER", "UseAdvanced": true, "Width": 1, "Length": 1, "Height": 1}}})");
    Find("Floor").GetTransform().SetEulerAngles({-20, 0, 0});
    Frames(3);
    EXPECT_TRUE(IsNear(Body().Up(), Find("Floor").GetTransform().Up(), 1e-2f));
}

// The goal is 1000 units off, so no case ends by arriving. The pinned creature does not move at
// all and is flagged after 26 frames. At speed 0.5 it covers 0.0625 a frame and still counts as
// circling after 50, while at 1.5 it gets 37.5 units far in 200 frames and is never flagged.
TEST_F(MoveStepTest, AStuckOrCirclingCreatureIsDeadlocked) {
    struct Case {
        float Speed;
        bool IsPinned;
        int Frame;  ///< 0 for never.
    };
    for (const Case each : {Case{2, true, 26}, Case{0.5f, false, 50}, Case{1.5f, false, 0}}) {
        LoadMover({1, 0, 1000}, R"("position": [1, 0, 0], "params": {"move": {"Deadlock": {"Enabled": true}}})");
        RuleMove().Motion().Velocity.z = each.Speed;
        // The handler overwrites the planned step with the place where the creature already
        // stands, so it tries to walk but stays there.
        if (each.IsPinned)
            Motion().OnUpdateStepPosition.Subscribe(Motion(), [](SceneObject*, Vec3, Vec3& step) { step = {1, 0, 0}; });
        // Read before the reaction, which may answer the deadlock in the same frame.
        bool is_flagged = false;
        Motion().OnMoveComplete.Subscribe(Motion(), [&](auto...) { is_flagged = Motion().Deadlock().Deadlocked(); });
        int frame = 0;
        while (!is_flagged && ++frame <= 200) Frames(1);
        // The counter passes 200 only if the flag never came up, and this is turned into the 0
        // that stands for never.
        EXPECT_EQ(frame > 200 ? 0 : frame, each.Frame) << each.Speed;
    }
}

TEST_F(MoveStepTest, TheHubAnswersADeadlockAsItsActionSays) {
    for (const DeadlockActionType action :
         {DeadlockActionType::DIE, DeadlockActionType::BEHAVIOUR, DeadlockActionType::UPDATE}) {
        LoadMover({1, 0, 1000},
                  R"("position": [1, 0, 0], "params": {"move": {"Deadlock": {"Enabled": true, "Behaviour": "AIR"}}})");
        Hub().Status().Enabled = true;
        Motion().Deadlock().Action = action;
        Motion().OnUpdateStepPosition.Subscribe(Motion(), [](SceneObject*, Vec3, Vec3& step) { step = {1, 0, 0}; });
        ASSERT_TRUE(RunUntil([&] { return Motion().Deadlock().Deadlocked(); }, 5, kStep));
        // The range is widened only after the deadlock is flagged and before the hub has answered
        // it. A new draw then shows as a different offset, and the old one is read under the same
        // range.
        Hub().ActiveTarget()->Move().RandomRange = 50;
        const Vec3 old_offset = Hub().ActiveTarget()->Move().RandomizedOffset();
        // The flag goes down when the hub has dealt with the deadlock, so the outcome must not be
        // read earlier.
        ASSERT_TRUE(RunUntil([&] { return !Motion().Deadlock().Deadlocked(); }, 1, kStep));

        EXPECT_EQ(Hub().Status().IsDead(), action == DeadlockActionType::DIE);
        EXPECT_EQ(Hub().Behaviour().ActiveBehaviourModeKey() == "AIR", action == DeadlockActionType::BEHAVIOUR);
        if (action == DeadlockActionType::UPDATE) {
            EXPECT_NE(Hub().ActiveTarget()->Move().RandomizedOffset(), old_offset);
        }
    }
}

TEST_F(MoveStepTest, TheAgentIsSteeredByTheRuleAndHandsOverWhenDisabled) {
    LoadMover(
        {0, 0, 20},
        R"("params": {"speed": 1.5, "yaw": 4, "move": {"MotionControl": "NAVMESHAGENT"}}, "components": {"NavAgent": {}})");
    auto& agent = Get<platform::NavAgent>("Mover");
    Frames(8);
    EXPECT_EQ(agent.Speed, 1.5f);
    EXPECT_EQ(agent.Acceleration, 40);
    EXPECT_EQ(agent.AngularSpeed, 400);
    EXPECT_EQ(agent.StoppingDistance, 1);
    EXPECT_GT(Body().Position().z, 1);

    // A destination given from outside shows whether the motion gives its own again. As long as
    // the goal stands still at 20, the agent keeps 30; as soon as the goal moves, its place
    // overrides it.
    agent.SetDestination({0, 0, 30});
    Frames(3);
    EXPECT_TRUE(IsNear(agent.Destination(), {0, 0, 30}, 0.3f)) << "a standing target's is not given again";
    Find("Goal").GetTransform().SetPosition({15, 0, 20});
    Frames(3);
    EXPECT_TRUE(IsNear(agent.Destination(), {15, 0, 20}, 0.3f));

    RuleMove().Enabled = false;
    Frames(2);
    EXPECT_TRUE(agent.IsStopped());

    RuleMove().Enabled = true;
    // With the agent off, the creature takes its own steps again from the very next frame, 1.5 *
    // 0.125 = 0.1875 units long.
    agent.SetEnabled(false);
    const Vec3 before = Body().Position();
    Frames(1);
    EXPECT_NEAR(Distance(Body().Position(), before), 1.5f * kStep, 1e-3f);

    agent.SetEnabled(true);
    Frames(3);
    ASSERT_TRUE(agent.HasPath());
    Hub().Status().Enabled = true;
    // The delay keeps the dead creature in the scene long enough to look at its agent. The path is
    // asserted before the kill, so its absence afterwards is the work of the death.
    Hub().Status().RemovingDelay = 10;
    Hub().Status().Kill();
    Frames(1);
    EXPECT_FALSE(agent.HasPath());
}

// The slabs end at x = 1 and begin again at x = 7, and the link leads from 0 to 8 across the gap.
// Since the agent does not cross links itself, the creature jumps: 8 frames on it is halfway at x
// = 4 and 4 units up, and it leaves the link in the 15th.
TEST_F(MoveStepTest, AManualLinkIsJumpedInAnArc) {
    const std::string gap = R"(
        {"position": [-4, -0.5, 0], "components": {"BoxCollider": {"Size": [10, 1, 10], "IsStatic": true}}},
        {"position": [12, -0.5, 0], "components": {"BoxCollider": {"Size": [10, 1, 10], "IsStatic": true}}},
        {"components": {"NavLink": {"End": [8, 0, 0]}}})";
    const auto take_off = [&] {
        LoadMover(
            {15, 0, 0},
            R"("params": {"move": {"MotionControl": "NAVMESHAGENT"}}, "components": {"NavAgent": {"CrossesLinksItself": false}})",
            gap);
        // The agent plans its first path after the creature's first step, and finds the link under its feet.
        Frames(2);
        return Motion().IsJumping();
    };

    ASSERT_TRUE(take_off());
    Frames(8);
    EXPECT_TRUE(IsNear(Body().Position(), {4, 4, 0}, 1e-3f));
    EXPECT_EQ(Hub().Behaviour().ActiveBehaviourModeKey(), "AIR");
    Frames(6);
    EXPECT_TRUE(Get<platform::NavAgent>("Mover").IsOnLink());
    Frames(1);
    EXPECT_FALSE(Motion().IsJumping() || Get<platform::NavAgent>("Mover").IsOnLink());

    // No point of the arc comes this near to its end.
    ASSERT_TRUE(take_off());
    // A jump normally ends within the stopping distance of its landing point. With 0.01 that never
    // happens, so the jump has to end because the arc has run out, and the creature must still
    // land at the far side.
    Hub().ActiveTarget()->Move().StoppingDistance = 0.01f;
    Frames(16);
    EXPECT_FALSE(Motion().IsJumping());
    EXPECT_GE(Body().Position().x, 7.9f);

    ASSERT_TRUE(take_off());
    // Switching the agent off in mid-air has to end the jump, since the link belongs to the agent.
    Get<platform::NavAgent>("Mover").SetEnabled(false);
    Frames(1);
    EXPECT_FALSE(Motion().IsJumping());
}

// The beam's underside is at 1.6 - 0.6 = 1. A controller centred at height 1 would reach into it,
// so it is off from the moment the crossing starts and on again once the creature is past z = 5.
TEST_F(MoveStepTest, TheControllerIsOffWhileTheCreatureCrossesBelowABeam) {
    LoadMover(
        {0, 0, 30},
        R"("params": {"move": {"MotionControl": "CHARACTERCONTROLLER", "GroundCheck": "ZERO", "ObstacleCheck": "BASIC",
                  "ObstacleLayer": {"Layers": ["UI"]}, "ObstacleAvoidance": {"UseOvercomeObstacles": true}}},
              "components": {"CharacterController": {"Center": [0, 1, 0]}})",
        std::string(kMoverFloor) +
            R"(, {"layer": "UI", "position": [0, 1.6, 5], "components": {"BoxCollider": {"Size": [20, 1.2, 0.2]}}})");
    const auto& controller = Get<platform::CharacterController>("Mover");
    ASSERT_TRUE(RunUntil([&] { return Motion().IsCrossBelowRequired(); }, 5, kStep));
    EXPECT_FALSE(controller.IsEnabled());
    EXPECT_TRUE(Get<VornCreatureControl>("Mover").GetDynamicBooleanValue(DynamicBooleanValueType::IsSliding));
    ASSERT_TRUE(RunUntil([&] { return !Motion().IsCrossBelowRequired(); }, 5, kStep));
    EXPECT_TRUE(controller.IsEnabled());
    EXPECT_GT(Body().Position().z, 5);
}

TEST_F(MoveStepTest, GravityWaitsWhileTheCreatureVaultsAFence) {
    LoadMover({0, 0, 30},
              R"("params": {"move": {"GroundCheck": "ZERO", "ObstacleCheck": "BASIC",
                  "ObstacleLayer": {"Layers": ["UI"]}, "ObstacleAvoidance": {"UseOvercomeObstacles": true}}})",
              R"({"layer": "UI", "position": [0, 0.5, 5], "components": {"BoxCollider": {"Size": [20, 1, 0.2]}}})");
    ASSERT_TRUE(RunUntil([&] { return Motion().IsCrossOverRequired(); }, 5, kStep));
    // The creature is lifted off the ground during the vault. Ordinary gravity would pull it down
    // within the two frames, but the height has to stay exactly 1; falling begins only when the
    // vault is over.
    Body().Translate({0, 1, 0});
    Frames(2);
    EXPECT_EQ(Motion().ActionStatus(), ActionStatusType::IsVaulting);
    EXPECT_EQ(Body().Position().y, 1);

    ASSERT_TRUE(RunUntil([&] { return !Motion().IsCrossOverRequired(); }, 5, kStep));
    EXPECT_TRUE(Motion().IsFalling());
    EXPECT_GT(Body().Position().z, 5);
}

// The slabs leave a gap from x = 1 to x = 7 and no link joins them, so the agent can only go to
// the near edge. Moving the goal makes it ask for a path again.
TEST_F(MoveStepTest, AnAgentReportsAGoalThatItCanOnlyGetCloseTo) {
    LoadMover({15, 0, 0}, R"("params": {"move": {"MotionControl": "NAVMESHAGENT"}}, "components": {"NavAgent": {}})",
              R"(
        {"position": [-4, -0.5, 0], "components": {"BoxCollider": {"Size": [10, 1, 10], "IsStatic": true}}},
        {"position": [12, -0.5, 0], "components": {"BoxCollider": {"Size": [10, 1, 10], "IsStatic": true}}})");
    Frames(4);
    Find("Goal").GetTransform().Translate({0, 0, 2});
    Frames(4);
    EXPECT_GT(CountLogged("The agent can only get close to the destination"), 0);
    EXPECT_LT(Body().Position().x, 1);
}

// Sixteen frames of 0.25 make the 4 units expected of each driver. The custom handler is
// subscribed for all of them, so a driver that raised it besides its own step would come out near
// 8 and fail.
TEST_F(MoveStepTest, EveryDriverMovesAndSurvivesAPauseAndItsTargetsDestruction) {
    const std::pair<std::string, std::string> drivers[] = {
        {"INTERNAL", ""},
        {"NAVMESHAGENT", R"("NavAgent": {})"},
        {"RIGIDBODY", R"("RigidBody": {"UseGravity": false})"},
        {"RIGIDBODY", R"("RigidBody": {"IsKinematic": true})"},
        {"CHARACTERCONTROLLER", R"("CharacterController": {"Center": [0, 1, 0]})"},
        {"CUSTOM", ""}};
    for (const auto& [driver, components] : drivers) {
        SCOPED_TRACE(driver + components);
        LoadMover({0, 0, 20},
                  R"("params": {"move": {"MotionControl": ")" + driver + R"("}}, "components": {)" + components + "}");
        Motion().OnCustomMove.Subscribe(Motion(), [&](auto&&...) {
            Body().Translate({0, 0, 2 * platform::FrameTime()});
        });
        const auto is_sound = [&] {
            const auto* body = Find("Mover").GetComponent<platform::RigidBody>();
            return IsFinite(Body().Position()) && IsFinite(Body().Rotation()) && (!body || IsFinite(body->Velocity()));
        };
        Frames(8);
        // A frame of no duration makes any division by the frame time infinite or undefined, and
        // such a value would stay in the position, rotation or velocity from then on.
        Step(1, 0);
        EXPECT_TRUE(is_sound());
        Frames(8);
        EXPECT_NEAR(Body().Position().z, 4, 0.5f);

        // The goal is destroyed in the middle of a move, after the move position has been worked
        // out. The rest of that step has to cope with a target that existed when it began.
        Motion().OnUpdateMovePosition.Subscribe(Motion(),
                                                [](auto&&...) { platform::DestroyNow(platform::FindObject("Goal")); });
        Frames(3);
        EXPECT_EQ(Motion().CurrentTarget(), nullptr);
        EXPECT_TRUE(is_sound());
        EXPECT_TRUE(IsFinite(Motion().MoveStepPosition()) && IsFinite(Motion().FinalAngularVelocity()));
    }
}

// The handler clears the target after the step has been planned but before it is carried out.
// Starting at x = 7 makes a step to a zero position show up as a jump to the origin. The height is
// left out of the comparison.
TEST_F(MoveStepTest, NoDriverTakesAStepWhoseTargetAHandlerHasRemoved) {
    const std::pair<std::string, std::string> drivers[] = {
        {"INTERNAL", ""},
        {"RIGIDBODY", R"("RigidBody": {"IsKinematic": true})"},
        {"CHARACTERCONTROLLER", R"("CharacterController": {"Center": [0, 1, 0]})"}};
    for (const auto& [driver, components] : drivers) {
        LoadMover({0, 0, 20}, R"("position": [7, 0, 0], "params": {"move": {"MotionControl": ")" + driver +
                                  R"("}}, "components": {)" + components + "}");
        Motion().OnUpdateStepRotation.Subscribe(Motion(), [&](auto&&...) { Motion().SetCurrentTarget(nullptr); });
        Frames(3);
        EXPECT_TRUE(IsNear(Body().Position().WithY(0), {7, 0, 0})) << driver;
    }
}

TEST_F(MoveStepTest, RootMotionTakesOverTheMoveUnlessItIsIgnored) {
    LoadMover({0, 0, 20},
              R"("components": {"Animator": {"ApplyRootMotion": true}, "RigidBody": {"UseGravity": false}})");
    Frames(1);
    // The active rule is taken only after a first frame has chosen one.
    AnimationDataObject& animation = Hub().Behaviour().ActiveBehaviourModeRule()->Animation();
    animation.Enabled = animation.Animator.ApplyRootMotion = true;
    animation.InterfaceType = AnimationInterfaceType::ANIMATOR;
    Frames(1);
    EXPECT_EQ(Get<platform::RigidBody>("Mover").Constraints, platform::kFreezePositionY);
    // Until here root motion is ignored and the creature has walked two frames, 0.5 units. From
    // now on the animation is in charge, so the four further frames must add nothing of their own.
    Motion().IgnoreRootMotion = false;
    Frames(4);
    EXPECT_NEAR(Body().Position().z, 2 * 2 * kStep, 1e-4f) << "only the first two frames have moved it";
}

// The goal at 43 is off the mesh but within 5 units of it, so the move position slides to the
// nearest part, about 39.5. At 50 no mesh is in reach and the goal's own position is kept.
TEST_F(MoveStepTest, AGoalOffTheMeshGivesWayToAPointNearTheTarget) {
    LoadMover({0, 0, 43}, R"("params": {"move": {"MotionControl": "NAVMESHAGENT", "UseNavMeshSamplePosition": true}},
                             "components": {"NavAgent": {}})");
    Frames(2);
    EXPECT_NEAR(Motion().MovePosition().z, 39.5f, 0.6f);
    Find("Goal").GetTransform().SetPosition({0, 0, 50});
    Frames(2);
    EXPECT_EQ(Motion().MovePosition().z, 50) << "no mesh within 5 units";
}

TEST_F(MoveStepTest, ARestrictedStoppingZonePutsTheCreatureBackOnItsEdge) {
    LoadMover({0, 0, 10}, R"("position": [1, 0, 10])");
    TargetMoveObject& zone = Hub().Essentials().Target().Move();
    zone.StoppingDistance = 3;
    zone.StoppingDistanceZoneRestricted = true;
    Frames(1);
    // The creature starts 1 unit from the goal, inside the zone of 3. It is set on the edge in the
    // same direction within one frame, much farther than a walked step of 0.25.
    EXPECT_TRUE(IsNear(Body().Position(), {3, 0, 10}));
}

// Each view looks at a different point: DEFAULT at the detour behind (180), OFFSET at the goal
// plus its offset, {10, 0, 10} on the plane (45), MOVE at the target's move position (10), CENTER
// at the goal itself (90), POSITION at the given point (270), and NONE keeps the starting yaw of
// 30. The points differ in height, yet the creature must stay level.
TEST_F(MoveStepTest, TheViewingDirectionChoosesWhatTheCreatureFaces) {
    using enum ViewingDirectionType;
    for (const auto& [view, yaw] :
         {std::pair{DEFAULT, 180.0f}, {OFFSET, 45}, {MOVE, 10}, {CENTER, 90}, {POSITION, 270}, {NONE, 30}}) {
        LoadMover({10, 4, 0}, R"("rotation": [0, 30, 0])");
        TargetObject& goal = Hub().Essentials().Target();
        goal.Move().Offset = {0, 0, 10};
        goal.SetTargetMovePosition(Quat::Euler(0, 10, 0) * Vec3(0, 0, 20));
        RuleMove().Type = MoveType::DETOUR;
        RuleMove().Detour().Position = {0, 9, -10};
        RuleMove().ViewingDirection = view;
        RuleMove().ViewingDirectionPosition = {-5, 5, 0};
        Frames(1);
        EXPECT_TRUE(IsNear(Body().Forward(), Quat::Euler(0, yaw, 0) * Vec3::Forward(), 1e-3f)) << yaw;
    }
}

// A creature on its move position has a direction of zero length, which has no heading;
// normalizing or dividing by it would make the yaw speed undefined.
TEST_F(MoveStepTest, StandingOnTheMovePositionLeavesTheYawSpeedFinite) {
    LoadMover({0, 0, 20}, R"("params": {"yaw": 1})");
    RuleMove().Type = MoveType::RANDOM;
    Frames(4);
    EXPECT_TRUE(IsFinite(Motion().FinalAngularVelocity()));
    EXPECT_TRUE(IsNear(Body().Position(), Vec3::Zero()));
}

TEST_F(MoveStepTest, SpeedsFollowInertiaAndTheAutomaticYaw) {
    CurrentMoveDataObject move;
    MoveMotionObject& motion = move.Motion();
    motion.Velocity = {1, 5, 4};
    motion.UseAdvancedVelocity = true;
    motion.Inertia = 0.5f;
    motion.UseTargetVelocity = true;  // No creature, so no target and no target speed.
    // Inertia covers half the gap when speeding up: from 2 towards 4 gives 3. A current speed of 9
    // drops to 4 at once, so slowing down is not damped. The sideways 1 and the upward 5 do not
    // appear in the result.
    EXPECT_EQ(move.GetVelocity(nullptr, {0, 0, 2}), Vec3(0, 0, 3));
    EXPECT_EQ(move.GetVelocity(nullptr, {0, 0, 9}), Vec3(0, 0, 4));

    motion.UseAutomaticAngularVelocity = true;
    motion.AngularVelocityMaximum.y = 100;
    // At 4 of at most 8 units a second the yaw speed is 25 of 100, and at top speed 1 remains. A
    // top speed of 0 gives the same 1 and no division by zero.
    for (const auto& [top_speed, yaw] : {std::pair{8.0f, 25.0f}, {4.0f, 1.0f}, {0.0f, 1.0f}}) {
        motion.VelocityMaximum.z = top_speed;
        EXPECT_FLOAT_EQ(move.GetYawSpeed(nullptr), yaw);
    }
}

TEST_F(MoveStepTest, LegsAndDeviationsVaryOnlyByAPositiveVariance) {
    MoveDataObject move;
    move.SegmentLength = 10;
    move.DeviationLength = 2;
    move.SegmentVariance = 0.2f;
    move.DeviationVariance = 0.5f;
    // The draws are used up in this order. A segment draw is a share added to the length, 10 - 2 =
    // 8 and 10 + 2 = 12, whereas a deviation draw multiplies the length, 2 * -0.5 = -1, so the
    // creature can deviate to both sides.
    ScriptDraws({-0.2f, 0.2f, -0.5f, 0.5f});
    EXPECT_FLOAT_EQ(move.GetMoveSegmentLength(), 8);
    EXPECT_FLOAT_EQ(move.GetMoveSegmentLength(), 12);
    EXPECT_FLOAT_EQ(move.GetMoveDeviationVariance(), -1);
    EXPECT_FLOAT_EQ(move.GetMoveDeviationVariance(), 1);
    EXPECT_FLOAT_EQ(move.MoveSegmentLengthMin(), 8);
    EXPECT_FLOAT_EQ(move.MoveSegmentLengthMax(), 12);

    ScriptDraws({0.5f, 0.5f});
    // NaN fails every comparison and so counts as not positive, like 0. If a waiting draw of 0.5
    // were used anyway, the segment would come out as 15 and the deviation as 1.
    for (const float variance : {NAN, 0.0f}) {
        move.SegmentVariance = move.DeviationVariance = variance;
        EXPECT_EQ(move.GetMoveSegmentLength(), 10) << variance;
        EXPECT_EQ(move.GetMoveDeviationVariance(), 2) << variance;
        EXPECT_EQ(move.MoveSegmentLengthMax(), 10) << variance;
    }
}

// The old block's single angular speed takes the place of the yaw in its angular vector, turning
// {1, 2, 3} into {1, 7, 3}, and the type ADVANCED becomes a flag. The log count covers the mover
// and its clone together.
TEST_F(MoveStepTest, ObsoleteSpeedsAreMovedOverOnceWhenRead) {
    LoadMover({}, R"("params": {"move": {"DefaultMove": {"Velocity":
        {"Type": "ADVANCED", "Velocity": [0, 0, 3], "Angular": [1, 2, 3], "AngularVelocity": 7}}}})");
    platform::Clone(Find("Mover"));
    const MoveMotionObject& motion = Motion().DefaultMove.Motion();
    EXPECT_TRUE(motion.UseAdvancedVelocity);
    EXPECT_EQ(motion.Velocity, Vec3(0, 0, 3));
    EXPECT_EQ(motion.AngularVelocity, Vec3(1, 7, 3));
    EXPECT_EQ(CountLogged("Copy obsolete"), 2);
}

TEST_F(MoveStepTest, ABodyPartTurnsToTheTargetWithinItsLimitsAndRestsWithoutOne) {
    LoadMover({100, 0, 0},
              R"("params": {"speed": 0, "yaw": 0}, "children": [{"name": "Head", "rotation": [0, 350, 0], "components":
        {"VornCreatureBodyPart": {"Motion": {"Enabled": true, "MinRotationLimits": [-30, -45, 0], "MaxRotationLimits": [30, 45, 0]}}}}])");
    const Transform& head = Find("Head").GetTransform();
    Frames(60);
    // The limits are measured from the pose the head starts in: 350 is -10, and the upper yaw
    // limit of 45 ends at 35, although the goal lies at 90.
    EXPECT_NEAR(head.LocalEulerAngles().y, 35, 0.1f);
    platform::Destroy(&Find("Goal"));
    Frames(60);
    // At rest the part's forward axis points straight down. That is a pitch of 90, so the limit of
    // 30 holds only while the head follows a target.
    EXPECT_TRUE(IsNear(head.Forward(), Vec3::Down(), 1e-3f));
}

TEST_F(MoveStepTest, ABodyPartOfNoCreatureRestsAsIfItStood) {
    Load(R"([{"name": "Stray", "rotation": [0, 30, 0],
               "components": {"VornCreatureBodyPart": {"Motion": {"Enabled": true}}}}])");
    Frames(60);
    // Pitching down by 90 degrees turns the part's up axis into its old heading, the starting yaw
    // of 30, which must survive the move to the rest pose.
    EXPECT_TRUE(IsNear(Find("Stray").GetTransform().Up(), Quat::Euler(0, 30, 0) * Vec3::Forward(), 1e-3f));
}

// The children span 1 by 2 by 3 units. GetSize keeps the given width of 0.8 and measures only
// length and height, while GetDefaultSize ignores the given width. Without an object there is
// nothing to measure, and the missing sizes are 0 in the one and 1 in the other.
TEST_F(MoveStepTest, ABodyMeasuresOnlyTheSizesItLacks) {
    Load(
        R"([{"name": "Frame", "children": [{"position": [0.5, 0, 1.5]}, {"name": "Tip", "position": [-0.5, 2, -1.5]}]}])");
    BodyDataObject body;
    body.Width = 0.8f;
    EXPECT_EQ(body.GetSize(nullptr), Vec3(0.8f, 0, 0));
    EXPECT_EQ(body.GetDefaultSize(nullptr), Vec3(1, 1, 1));

    EXPECT_EQ(body.GetSize(&Find("Frame")), Vec3(0.8f, 3, 2)) << "width, length, height";
    EXPECT_EQ(body.GetDefaultSize(&Find("Frame")), Vec3(1, 2, 3)) << "width, height, length";
    // Spreading the children after the first measurement changes nothing, because the measured
    // sizes are stored and no longer count as lacking.
    Find("Tip").GetTransform().SetLocalPosition({-5, 5, -5});
    EXPECT_EQ(body.GetSize(&Find("Frame")), Vec3(0.8f, 3, 2));
}

}  // namespace
}  // namespace Vorn::Creatures
