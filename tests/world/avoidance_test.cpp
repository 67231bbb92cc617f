/*
 * Tests three steering helpers on one body: a ground scan for water and slopes, an obstacle scan
 * for solid boxes, and an overlap check that stops or pushes the body. Both scans take a goal and
 * give back either that goal or a detour, and `WalkTowards` turns such a point into one frame of
 * movement that the overlap check then corrects. The helpers remember detours, sides and actions
 * between calls, so the order of calls within a test is part of what it checks. Headings are in
 * degrees from +z, positive towards +x.
 */
#include "platform/physics/collider.h"
#include "support/scene_test.h"
#include "world/avoidance/ground_avoidance.h"
#include "world/avoidance/obstacle_avoidance.h"
#include "world/avoidance/overlap_prevention.h"

namespace Vorn::World {
namespace {

// The floor has a layer of its own, so the obstacle scans, which look only at layer 0, do not take
// it for an obstacle.
constexpr int kFloorLayer = 1;
constexpr int kSolids = platform::LayerBit(0);
constexpr int kWater = platform::LayerBit(platform::kWaterLayer);
// Includes water, so that a ground probe can hit a pond, which `kWater` then tells from dry
// ground.
constexpr int kGround = platform::LayerBit(kFloorLayer) | kWater;
constexpr Vec3 kGoal{0, 0, 20};
constexpr float kSpeed = 2;

class AvoidanceTest : public SceneTest {
protected:
    // Leaves a frame time of 0.1. Tests that do not step again get their distances from it, such
    // as the slipping and the contact moves.
    AvoidanceTest() { Step(1, 0.1f); }

    static SceneObject& Box(Vec3 center, Vec3 size, int layer = 0) {
        SceneObject& box = platform::CreateObject("Box");
        box.SetLayer(layer);
        box.GetTransform().SetPosition(center);
        box.AddComponent<platform::BoxCollider>().SetSize(size);
        return box;
    }
    static SceneObject& Floor() { return Box({0, -0.5f, 0}, {100, 1, 100}, kFloorLayer); }
    // The sheet is 0.02 thick around height 0, so its top lies 0.01 above the floor and a probe
    // from above meets the water first.
    static SceneObject& Pond(float x, float z, float width, float length) {
        return Box({x, 0, z}, {width, 0.02f, length}, platform::kWaterLayer);
    }
    // The point at that heading and distance from the origin, at height 0: 90 degrees and 5 give
    // (5, 0, 0).
    static Vec3 PointAt(float degrees, float radius) { return Quat::Euler(0, degrees, 0) * Vec3::Forward() * radius; }

    Vec3 ScanGround(Vec3 goal = kGoal) { return m_Ground.Scan(&m_Body, goal, kGround, kWater, 0); }
    Vec3 ScanObstacles(Vec3 goal = kGoal) { return m_Obstacles.Scan(&m_Body, goal, kSolids, 0.5f, kSpeed); }
    Vec3 PreventOverlap(float speed = kSpeed) { return m_Overlap.Update(&m_Body, kSolids, speed, true); }

    /// One frame of a creature's move.
    void WalkTowards(Vec3 position) {
        Step();
        // Turns by at most 180 / 60 = 3 degrees a frame. The direction is flattened so that a
        // target at another height does not tilt the body.
        m_Body.SetRotation(RotateTowards(m_Body.Rotation(), Quat::LookRotation((position - m_Body.Position()).WithY(0)),
                                         180 * kFrame));
        m_Body.Translate(Vec3::Forward() * kSpeed * kFrame);
        PreventOverlap();
    }

    // Members are set up after the base class, so the engine already runs when this object is
    // made.
    Transform& m_Body = platform::CreateObject("Body").GetTransform();
    GroundAvoidanceObject m_Ground;
    ObstacleAvoidanceObject m_Obstacles;
    OverlapPreventionObject m_Overlap;
};

TEST_F(AvoidanceTest, ABodyPassesABoxOnOneSideAndReachesItsGoal) {
    Floor();
    // The box covers x from -2 to 2 and z from 9.5 to 10.5. The pond begins at x = 2, so the way
    // round on the right is wet.
    const platform::Bounds box = Box({0, 1, 10}, {4, 2, 1}).GetComponent<platform::Collider>()->WorldBounds();
    Pond(6, 10, 8, 6);
    m_Ground.AvoidWater = true;

    // The first sweep is a tie, which a draw decides. On the wet side the two scans pull against each other, and
    // the way to the goal is long.
    for (const float side : {-1, 1}) {
        m_Body.SetPose(Vec3::Zero(), Quat::Identity());
        ScriptDraws({side < 0 ? 1.0f : 0.0f});
        bool has_passed = false;
        // 4000 frames at speed 2 allow about 133 units for a goal 20 away, which leaves room for
        // long detours but still ends a walk that goes in circles.
        for (int frame = 0; frame < 4000 && Distance(m_Body.Position(), kGoal) > 0.5f; ++frame) {
            WalkTowards(ScanObstacles(ScanGround()));
            // The body walks at height 0, on the lower edge of the box. One unit up is the middle
            // of its height.
            ASSERT_FALSE(box.Contains(m_Body.Position() + Vec3::Up())) << side;
            has_passed |= m_Body.Position().z > 11;
            // Until the body is beyond z = 11, behind the box, it has to stay on the drawn side.
            // After that it may cross over on its way to the goal.
            ASSERT_TRUE(has_passed || m_Body.Position().x * side >= -0.01f) << side;
        }
        EXPECT_TRUE(IsNear(m_Body.Position(), kGoal, 0.5f)) << side;
    }
}

TEST_F(AvoidanceTest, WithOnlyTheOverlapSphereABodyStandsBeforeTheBox) {
    Box({0, 1, 10}, {4, 2, 1});
    m_Body.Object().AddComponent<platform::SphereCollider>();
    m_Overlap.OverlapPreventionType = OverlapType::SPHERE;
    // 300 frames at speed 2 would cover 10 units, so the body really is held back at 7.5, which is
    // 2 before the near face at 9.5.
    for (int frame = 0; frame < 300; ++frame) WalkTowards(kGoal);
    EXPECT_TRUE(IsNear(m_Body.Position(), {0, 0, 7.5f}, 0.05f));
    EXPECT_TRUE(m_Overlap.IsStopped());

    m_Body.SetPosition({0, 0, 9});
    // With the last argument false the body stays where it was put, though it is closer to the box
    // than before, and the stop is lifted.
    EXPECT_TRUE(IsNear(m_Overlap.Update(&m_Body, kSolids, kSpeed, false), {0, 0, 9}));
    EXPECT_FALSE(m_Overlap.IsStopped());
}

TEST_F(AvoidanceTest, WaterAheadGivesADetourThatStandsUntilItIsNear) {
    Floor();
    SceneObject& pond = Pond(2, 5, 8, 4);  // From x = -2: the first dry probe is 30 degrees to the left.
    EXPECT_EQ(ScanGround(), kGoal);

    m_Ground.AvoidWater = true;
    // The pond covers x from -2 to 6 and z from 3 to 7. At distance 5, 20 degrees to the left
    // gives x = -1.71, still wet, while 30 degrees gives x = -2.5.
    const Vec3 detour = PointAt(-30, 5);
    // The goal lies behind the body, yet the water ahead counts: the probes follow the heading and
    // not the goal.
    EXPECT_TRUE(IsNear(ScanGround({0, 0, -20}), detour));
    // Without the pond, only a remembered detour can still be given back. It stands with 1.3 left
    // to go and is dropped at 1.2.
    pond.SetActive(false);
    m_Body.SetPosition(PointAt(-30, 3.7f));
    EXPECT_TRUE(IsNear(ScanGround(), detour));
    m_Body.SetPosition(PointAt(-30, 3.8f));
    EXPECT_EQ(ScanGround(), kGoal);
}

TEST_F(AvoidanceTest, AResetGivesUpDetoursThatAreStillFarOff) {
    Floor();
    Pond(2, 5, 8, 4);
    Box({0, 1, 5}, {4, 4, 1});
    m_Ground.AvoidWater = true;
    // Both scans must hold a detour first, or the reset would have nothing to give up.
    ASSERT_NE(ScanGround(), kGoal);
    ASSERT_NE(ScanObstacles(), kGoal);

    // Away from pond and box, and far from both detours, so that they cannot end by being reached.
    m_Body.SetPosition({30, 0, 0});
    m_Ground.Reset();
    m_Obstacles.Reset();
    EXPECT_EQ(ScanGround(), kGoal);
    EXPECT_EQ(m_Obstacles.ObstacleAvoidancePosition(), Vec3::Zero());
}

TEST_F(AvoidanceTest, ALedgeTooHighToClimbIsPassedOnADrawnSide) {
    Floor();
    Box({0, 2, 5}, {1, 4, 1}, kFloorLayer);  // Its top is 38.7 degrees up.
    m_Ground.UseSlopeLimits = true;
    m_Ground.MaxPathSlopeAngle = 40;
    EXPECT_EQ(ScanGround(), kGoal);

    // Either switch turns on the whole scan, the slope tests with it.
    m_Ground.MaxPathSlopeAngle = 35;
    // The limit of 35 is now below the 38.7 degrees of the ledge, so the way ahead is refused with
    // either switch.
    for (const bool avoids_water : {false, true}) {
        for (const float draw : {0, 1}) {
            // Copies the settings into a new object, so that each pass has to draw its side and
            // cannot keep an earlier detour. A draw of 1 goes left and 0 goes right. At 10 degrees
            // the point is 0.87 to the side, clear of the ledge's edge at 0.5.
            GroundAvoidanceObject fresh(&m_Ground);
            fresh.UseSlopeLimits = !avoids_water;
            fresh.AvoidWater = avoids_water;
            ScriptDraws({draw});
            EXPECT_TRUE(IsNear(fresh.Scan(&m_Body, kGoal, kGround, kWater, 0), PointAt(draw == 1 ? -10 : 10, 5)))
                << avoids_water;
        }
    }
}

TEST_F(AvoidanceTest, ABodySlipsDownGroundThatIsTooSteep) {
    Box({0, -1, 0}, {20, 0.1f, 20}, kFloorLayer).GetTransform().SetEulerAngles({60, 0, 0});
    m_Ground.UseSlopeLimits = m_Ground.UseSlipping = true;
    EXPECT_EQ(ScanGround(), kGoal);
    // The scan gives the goal back but moves the body itself: sin 60 * 9.8 * 0.1 = 0.85 along z,
    // with the fixture's frame time.
    EXPECT_TRUE(IsNear(m_Body.Position(), {0, 0, 0.8660254f * 9.8f * 0.1f}));
}

TEST_F(AvoidanceTest, ScansWithoutAUsableAngleOrBodyGiveTheGoalBack) {
    // Water all around and a wall ahead would change the result of a working scan, so getting the
    // goal back means that nothing was scanned.
    Pond(0, 0, 100, 100);
    Box({0, 1, 1}, {4, 4, 1});
    m_Ground.AvoidWater = true;
    EXPECT_EQ(m_Ground.Scan(nullptr, kGoal, kGround, kWater, 0), kGoal);
    EXPECT_EQ(m_Obstacles.Scan(nullptr, kGoal, kSolids, 1, 1), kGoal);
    // This call has no goal to fall back on, so without a body it gives zero.
    EXPECT_EQ(m_Overlap.Update(nullptr, kSolids, 1, true), Vec3::Zero());
    for (const int angle : {0, -10, 361}) {
        m_Ground.ScanningAngle = m_Obstacles.ScanningAngle = angle;
        EXPECT_EQ(ScanGround(), kGoal);
        EXPECT_EQ(ScanObstacles(), kGoal);
    }
}

TEST_F(AvoidanceTest, TheNearerSideIsTakenAndThenKeptUntilTheGoalIsNearerThanTheObstacle) {
    // Half the wall's diagonal is 3. Its near face is 1 ahead, with edges at 45 and 71.6 degrees.
    Transform& wall = Box({-1, 1, 2}, {4, 4, 2}).GetTransform();
    // 50 is the first multiple of 10 beyond the nearer edge at 45 degrees.
    EXPECT_TRUE(IsNear(ScanObstacles(), PointAt(50, 3)));
    // Mirrors the wall, so the nearer edge is now on the left. The side chosen before is kept all
    // the same, and 80 is the first step beyond 71.6.
    wall.SetPosition({1, 1, 2});
    EXPECT_TRUE(IsNear(ScanObstacles(), PointAt(80, 3)));
    // This goal is not behind the wall, so it is given back and the side is forgotten. The next
    // scan chooses again and takes the nearer left.
    EXPECT_EQ(ScanObstacles({0, 0, 1}), Vec3(0, 0, 1));
    EXPECT_TRUE(IsNear(ScanObstacles(), PointAt(-50, 3)));

    // The own body in the way leaves everything as it is.
    Box({0, 1.2f, 0.5f}, {0.1f, 0.1f, 0.1f}).SetParent(&m_Body.Object());
    wall.Object().SetActive(false);
    EXPECT_TRUE(IsNear(ScanObstacles(), PointAt(-50, 3)));
}

TEST_F(AvoidanceTest, WithAFreeHeadingButABlockedGoalTheBodyCarriesOn) {
    SceneObject& wall = Box({0, 1, 5}, {4, 4, 1});
    m_Body.SetEulerAngles({0, 90, 0});
    // The body faces +x, where nothing stands, while the wall blocks the way to the goal. It is
    // sent 15 ahead.
    EXPECT_TRUE(IsNear(ScanObstacles(), {15, 0, 0}));
    m_Body.SetPosition({1, 0, 0});
    // Still x = 15 and not 16 after the body has moved by 1: the point is remembered, not worked
    // out anew.
    EXPECT_TRUE(IsNear(ScanObstacles(), {15, 0, 0}));
    wall.SetActive(false);
    EXPECT_EQ(ScanObstacles(), kGoal);
}

TEST_F(AvoidanceTest, ALowObstacleIsCrossedOnceNearAndSuspendsTheScan) {
    SceneObject& fence = Box({0, 0.5f, 2.5f}, {4, 1, 1});
    m_Obstacles.UseOvercomeObstacles = true;
    // The near face is 2 away here. Crossing is reported as possible, but it does not start until
    // the body is 1 away.
    EXPECT_EQ(ScanObstacles(), kGoal);
    EXPECT_TRUE(m_Obstacles.OvercomeObstaclesPossible());
    EXPECT_EQ(m_Obstacles.ActionType(), ObstacleAvoidanceActionType::None);

    m_Body.SetPosition({0, 0, 1});
    ScanObstacles();
    EXPECT_TRUE(IsNear(m_Obstacles.DesiredCrossOverPosition(), {0, 0.575f, 2}));

    // With the fence gone, only the crossing already begun can keep the action alive. After 1.1
    // seconds it still runs; after 1.3 the 1.2 seconds are over.
    fence.SetActive(false);
    Step(1, 1.1f);  // The crossing takes 2 * 1.2 / 2 seconds.
    ScanObstacles();
    EXPECT_EQ(m_Obstacles.ActionType(), ObstacleAvoidanceActionType::CrossOver);
    Step(1, 0.2f);
    ScanObstacles();
    EXPECT_EQ(m_Obstacles.ActionType(), ObstacleAvoidanceActionType::None);
}

TEST_F(AvoidanceTest, TheCrossOverHeightAddsHalfTheHalfHeightOfTheBodysOwnCollider) {
    Box({0, 0.5f, 2.5f}, {4, 1, 1});
    m_Body.Object().AddComponent<platform::SphereCollider>().SetRadius(0.2f);
    m_Body.SetPosition({0, 0, 1});
    m_Obstacles.UseOvercomeObstacles = true;
    ScanObstacles();
    EXPECT_EQ(m_Obstacles.ActionType(), ObstacleAvoidanceActionType::CrossOver);
    // 0.5 + 0.1 + 0.075 = 0.675. The 0.1 is the collider's share, which is absent from the 0.575
    // of the test before.
    EXPECT_TRUE(IsNear(m_Obstacles.DesiredCrossOverPosition(), {0, 0.5f + 0.5f * 0.2f + 0.075f, 2}));
}

TEST_F(AvoidanceTest, AHighObstacleIsCrossedBelowFromADistanceThatGrowsWithSpeed) {
    Box({0, 2, 2.5f}, {4, 1, 1});
    m_Obstacles.UseOvercomeObstacles = m_Obstacles.UseCrossBelowSpeed = true;
    // The near face is 2 away, a distance at which the low fence was not crossed yet. The gap
    // below the box is 1.5 high, and the target lies 20 beyond its centre.
    ScanObstacles();
    EXPECT_EQ(m_Obstacles.ActionType(), ObstacleAvoidanceActionType::CrossBelow);
    EXPECT_TRUE(IsNear(m_Obstacles.DesiredCrossBelowPosition(), {0, 0, 22.5f}));
}

TEST_F(AvoidanceTest, EachContactStopsPushesTurnsOrChasesTheBodyFromItsFirstUpdateOn) {
    struct Case {
        const char* Name;
        std::vector<Vec3> Contacts;  ///< Centres of unit cubes, relative to the body.
        bool UseAvoiding;
        float Speed;
        Vec3 Move;
        bool IsStopped;
    };
    // Without avoiding, a contact ahead stops a walking body where it is, but pushes a standing
    // one back by 0.5. With avoiding, the body steps aside by 0.1 instead of stopping. A contact
    // behind drives it forward.
    const Case cases[] = {
        {"ahead", {{0, 0, 2}}, false, 2, {}, true},
        {"ahead while standing", {{0, 0, 2}}, false, 0, {0, 0, -0.5f}, true},
        {"ahead, avoiding", {{0, 0, 2}}, true, 2, {-0.1f, 0, 0}, false},
        {"on the left, avoiding", {{-2, 0, 0}}, true, 2, {0, 0, 0.1f}, false},
        {"twice ahead, avoiding", {{0, 0, 2}, {0, 0, 1.5f}}, true, 2, {0, 0, -0.1f}, false},
        {"behind", {{0, 0, -2}}, false, 2, {0, 0, 0.3f}, false},
        {"behind after turning", {{2, 0, 0}, {0, 0, -2}}, true, 2, {0, 0, 0.4f}, true},
    };
    m_Overlap.OverlapPreventionType = OverlapType::SPHERE;
    Vec3 start;
    for (const Case& each : cases) {
        // Boxes of earlier cases stay in the scene, so each case moves 10 further along x, out of
        // their reach.
        start.x += 10;
        for (const Vec3 contact : each.Contacts) Box(start + contact, Vec3::One());
        m_Body.SetPose(start, Quat::Identity());
        // Comes before the single update of each case, so that every result is that of a first
        // update.
        m_Overlap.Init(nullptr);
        m_Overlap.UseAvoiding = each.UseAvoiding;
        PreventOverlap(each.Speed);
        EXPECT_TRUE(IsNear(m_Body.Position() - start, each.Move)) << each.Name;
        EXPECT_EQ(m_Overlap.IsStopped(), each.IsStopped) << each.Name;
    }
}

TEST_F(AvoidanceTest, BoxAndCapsuleBodiesTurnWithTheTransform) {
    Box({3, 0, 0}, Vec3::One());
    // Both shapes reach 3 along the body's z axis: the box by half its length, the capsule by 2.5
    // + 0.5. The cube begins at x = 2.5, so only a body turned by 90 degrees touches it.
    m_Overlap.Size = {1, 1, 6};
    m_Overlap.End = {0, 0, 2.5f};
    m_Overlap.Radius = 0.5f;
    for (const OverlapType shape : {OverlapType::BOX, OverlapType::CAPSULE}) {
        m_Overlap.OverlapPreventionType = shape;
        for (const float yaw : {0, 90}) {
            m_Body.SetEulerAngles({0, yaw, 0});
            PreventOverlap();
            EXPECT_EQ(m_Overlap.IsStopped(), yaw == 90);
        }
    }
}

TEST_F(AvoidanceTest, APositionIsPushedAwayByItsDistanceAndTheRange) {
    Box({0, 0, 2}, Vec3::One());
    // The cube's near face is 1.5 away, and 1.5 + 2 gives the push of 3.5 to the other side. A
    // range of 1 does not reach the face, so the next position stays as it is.
    EXPECT_TRUE(IsNear(OverlapPreventionObject::CheckPosition({}, 2, kSolids), {0, 0, -3.5f}));
    EXPECT_TRUE(IsNear(OverlapPreventionObject::CheckPosition({}, 1, kSolids), {}));
}

}  // namespace
}  // namespace Vorn::World
