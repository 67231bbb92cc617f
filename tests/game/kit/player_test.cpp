/*
 * Drives the player on the range with simulated buttons and axes, then checks how the body moves
 * and where the eyes go. A test places the body, sets the controls, steps frames and reads the
 * outcome from the event handler, the controller or the camera. Held controls last across steps
 * until they are changed, so the order of holding, stepping and releasing matters. The positions
 * and limits used rest on the layout of the loaded scene, such as the wall at z = 10.
 */
#include "game/kit/range_test.h"
#include "game/play/kit/core/time_utility.h"
#include "game/play/kit/events/target_event.h"
#include "platform/input/input.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"

namespace {

/// As a trigger's state machine might.
class PausesInAPhysicsStep : public platform::Component {
public:
    // Disables itself after the first call, so a test that lifts the pause is not paused again at
    // the next physics step.
    void OnPhysicsStep() override {
        rk_TimeUtility::SetPaused(true);
        SetEnabled(false);
    }
};

class KitPlayerTest : public RangeTest {
protected:
    KitPlayerTest() { Enter(); }

    // Places the body thirty units short of the wall, so that it is still walking freely when the
    // throttle has settled. The axes stay held on return, and callers may go on measuring the same
    // walk.
    float SteadySpeed(float sideways, float forwards) {
        Body().SetPosition({0, 0.08f, -20});
        Steer(sideways, forwards);
        RunFor(1.5f);
        return Player().Velocity.Get().Length();
    }
    // Measured from the parent transform, so a rise or fall of the body itself does not show here.
    float EyeHeight() { return Eyes().GetTransform().LocalPosition().y; }
};

TEST_F(KitPlayerTest, SpeedFollowsDirectionAndStance) {
    // The throttle settles where damping takes away what acceleration adds, and counts in sixtieths of a second.
    const float walk = Body().MotorAcceleration * 0.1f / Body().MotorDamping * 60;
    EXPECT_NEAR(SteadySpeed(0, 1), walk, 0.02f);
    EXPECT_NEAR(SteadySpeed(0, -1), walk * 0.65f, 0.02f);
    Hold("Run");
    EXPECT_GT(SteadySpeed(0, 1), walk * 1.5f);
    // The run button is still held from above: zooming and crouching have to override it, not
    // merely slow a walk.
    for (const std::string slower : {"Zoom", "Crouch"}) {
        Hold(slower);
        EXPECT_LT(SteadySpeed(0, 1), walk * 0.8f) << slower;
        EXPECT_FALSE(Player().Run.Active());
        Release(slower);
    }
}

TEST_F(KitPlayerTest, TheEyesMoveEvenlyBetweenPhysicsStepsUntilAWallStopsTheBody) {
    Steer(0, 1);
    RunFor(1);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = Eyes().GetTransform().Position().z;
        Step();
        // Compares every frame, since eyes that moved only with the physics steps would stand
        // still in some frames and leap in others, while their average speed stayed right.
        EXPECT_NEAR(Eyes().GetTransform().Position().z - before, Player().Velocity.Get().z * kFrame, 0.005f);
    }
    RunFor(4);
    EXPECT_TRUE(IsNear(Position(), {0, 0.08f, 10 - 0.5f - 0.08f}, 0.01f));
}

TEST_F(KitPlayerTest, TheEyesStopARadiusShortOfAWallOrTheFloor) {
    Eyes().PositionOffset.z = 0.4f;
    Eyes().Stop();
    Body().SetPosition({0, 0.08f, 9.42f});  // Against the wall's face at z = 10.
    RunFor(0.5f);
    EXPECT_NEAR(Eyes().GetTransform().Position().z, 10 - Player().Radius.Get(), 1e-3f);
    // The eyes want to be at 9.42 + 0.4 = 9.82, and a radius of room beyond that passes the wall.
    // The collision vector is the overshoot with its sign turned, pointing back from the wall.
    EXPECT_NEAR(Eyes().CollisionVector().z, 10 - (9.42f + 0.4f + Player().Radius.Get()), 1e-3f);

    Body().SetPosition({0, 0.08f, 0});
    RunFor(0.5f);
    EXPECT_EQ(Eyes().CollisionVector(), Vec3::Zero());
    Eyes().AddForce({0, -100, 0});  // Down to the springs' limits, far below the floor.
    Player().CameraGroundStomp.Send(100);
    float lowest = Eyes().GetTransform().Position().y;
    // Keeps the minimum over the whole dip, because the springs may have lifted the eyes again by
    // the last frame.
    for (int frame = 0; frame < 30; ++frame, Step()) lowest = std::min(lowest, Eyes().GetTransform().Position().y);
    EXPECT_NEAR(lowest, Player().Radius.Get(), 0.02f);
}

TEST_F(KitPlayerTest, AFallOfFourUnitsHurtsAndDipsTheCamera) {
    Body().SetPosition(Position() + Vec3(0, 4, 0));
    ASSERT_TRUE(RunUntil([&] { return Player().Grounded.Get(); }));
    EXPECT_NEAR(Player().Health.Get(), 70, 0.8f);  // The ground is felt up to 0.1 before it is reached.
    // The dip is read shortly after landing; four seconds later the eyes are back at their resting
    // height of 1.75.
    RunFor(0.1f);
    EXPECT_LT(EyeHeight(), 1.4f);
    RunFor(4);
    EXPECT_NEAR(EyeHeight(), 1.75f, 0.01f);
    EXPECT_NEAR(Position().y, 0.08f, 0.01f);
}

TEST_F(KitPlayerTest, AHeldJumpGoesHigherHappensOnceAndDoesNotHurt) {
    // Runs 150 frames whatever the hold, so that the body is down again at the end. The argument
    // must stay below 150, or the button would never be released and would spoil the next jump.
    const auto peak_of_jump = [&](int frames_held) {
        float peak = 0;
        Hold("Jump");
        for (int frame = 0; frame < 150; ++frame, Step()) {
            if (frame == frames_held) Release("Jump");
            peak = std::max(peak, Position().y);
        }
        EXPECT_TRUE(Player().Grounded.Get());
        return peak;
    };
    const float tapped = peak_of_jump(2);
    EXPECT_GT(tapped, 0.6f);
    // Held until the last frame, long after the landing; being on the ground at the end shows that
    // a held button does not start a second jump.
    EXPECT_GT(peak_of_jump(149), tapped + 0.05f);
    EXPECT_EQ(Player().Health.Get(), 100);
}

TEST_F(KitPlayerTest, StandingUpWaitsForHeadroomAndIsRetriedOnceASecond) {
    Hold("Crouch");
    // The crouch has to take effect before the body is put under the roof, where a standing body
    // does not fit.
    Step();
    Body().SetPosition({-12, 0.08f, 0});
    Release("Crouch");
    Step(2);
    Body().SetPosition({0, 0.08f, 0});
    // Leaving the roof does not raise the body at once. The attempt that failed under it is
    // repeated a second later, so the height is still 1 after 0.9 seconds and is 2 after 1.1.
    RunFor(0.9f);
    EXPECT_EQ(Player().Height.Get(), 1);
    RunFor(0.2f);
    EXPECT_EQ(Player().Height.Get(), 2);
}

TEST_F(KitPlayerTest, ASteepSlopeSlidesTheBodyDown) {
    Body().SetPosition({14, 2.5f, 0});
    // Nothing is steered here, so the way down the slope comes from sliding alone.
    RunFor(3);
    EXPECT_LT(Position().x, 13);
}

TEST_F(KitPlayerTest, TheBodyRidesAPlatformAndPushesACrate) {
    Steer(0, 1);
    Body().SetPosition({-3, 0.08f, 4});
    RunFor(1);
    EXPECT_GT(Find("Crate").GetTransform().Position().z, 6.3f);

    // The axes are let go first, so that the displacement measured below is the platform's alone.
    Steer(0, 0);
    Find("Roof").SetLayer(28);
    Body().SetPosition({-12, 1.8f, 0});
    RunFor(1);
    const Vec3 start = Position();
    // Sixty moves of -0.05 carry the roof, and the body standing on it, by -3 along z.
    for (int frame = 0; frame < 60; ++frame, Step()) Find("Roof").GetTransform().Translate({0, 0, -0.05f});
    Step(2);
    EXPECT_TRUE(IsNear(Position() - start, {0, 0, -3}, 0.02f));
}

TEST_F(KitPlayerTest, AForceTurnsAlongAWallAndIsIgnoredWhilePaused) {
    rk_TimeUtility::SetPaused(true);
    target_events::kForceImpact.Send(Body().Object(), {1, 0, 0});
    target_events::kCameraBombShake.Send(Body().Object(), 1);
    Hold("Attack");
    Step(2);
    EXPECT_FALSE(Player().Attack.Active());
    rk_TimeUtility::SetPaused(false);
    // These frames would show a push or a shake that had been stored during the pause instead of
    // dropped.
    Step(5);
    EXPECT_TRUE(IsNear(Position(), {0, 0.08f, 0}, 0.01f));
    EXPECT_NEAR(EyeHeight(), 1.75f, 0.05f);

    Body().SetPosition({0, 0.08f, 9});
    // Pushes equally along the wall and into it. The part into the wall must vanish once the body
    // touches, while the sideways part lives on.
    target_events::kForceImpact.Send(Body().Object(), {0.3f, 0, 0.3f});
    Step(2);
    EXPECT_TRUE(Player().OutOfControl.Active());
    Step(10);
    EXPECT_GT(Body().ExternalForce().x, 0.1f);
    EXPECT_NEAR(Body().ExternalForce().z, 0, 1e-3f);
}

TEST_F(KitPlayerTest, APauseThatBeginsBetweenTwoPhysicsStepsOfAFrameLeavesAFallAsItWas) {
    Body().SetPosition({0, 1.5f, 0});
    Step(2);
    Make<PausesInAPhysicsStep>();
    // One long frame holds several physics steps. The pause begins during one of them, and those
    // that follow in the same frame must not add to the fall speed.
    Step(1, 0.1f);
    ASSERT_TRUE(rk_TimeUtility::Paused());
    EXPECT_GT(Player().FallSpeed.Get(), -0.05f);
    rk_TimeUtility::SetPaused(false);
    RunFor(1);
    EXPECT_TRUE(IsNear(Position(), {0, 0.08f, 0}, 0.01f));
}

TEST_F(KitPlayerTest, AnEarthquakePushesTheViewUntilItStops) {
    const auto sideways = [&] { return Eyes().GetTransform().LocalPosition().x; };
    ASSERT_TRUE(Player().CameraEarthQuake.TryStart({0.01f, 0.01f, 0}));
    RunFor(0.5f);
    EXPECT_GT(sideways(), 0.1f);
    EXPECT_LT(EyeHeight(), 1.65f) << "an upward force is turned round at the eyes' resting height";
    // The force is read while the quake runs, so a new value takes the view to the other side
    // without a restart.
    Player().CameraEarthQuakeForce.Set({-0.01f, 0, 0});
    RunFor(1);
    EXPECT_LT(sideways(), -0.1f);
    Player().CameraEarthQuake.Stop();
    RunFor(2);
    EXPECT_TRUE(IsNear(Eyes().GetTransform().LocalPosition(), Eyes().PositionOffset, 0.01f));
}

TEST_F(KitPlayerTest, AKineticPushIsAForceThatMovesTheCrate) {
    Body().PhysicsPushMode = rk_Controller::PushForceMode::Kinetic;
    const auto& crate = Get<platform::RigidBody>("Crate");
    Body().SetPosition({-3, 0.08f, 4});
    Steer(0, 1);
    // Stops as soon as the crate stirs, so that its speed is still that of a single push: 5 * 15 *
    // 0.02 = 1.5, divided by its mass. A push that handed over the walking speed outright could
    // exceed this.
    ASSERT_TRUE(RunUntil([&] { return crate.Velocity().z > 0.05f; }, 2));
    EXPECT_LE(crate.Velocity().z, 5 * 15 * 0.02f / crate.Mass) << "one step of the force, at most";
}

TEST_F(KitPlayerTest, ACeilingEndsAJumpWithOneKnockToTheHead) {
    // Leaves little headroom: the body's top rests at 2.08 and the roof's underside is at 2.5, so
    // the rise ends after about 0.42, less than even a tapped jump reaches.
    Find("Roof").GetTransform().SetPosition({0, 2.6f, 0});
    Hold("Jump");
    Step(2);
    ASSERT_TRUE(Player().Jump.Active());
    ASSERT_TRUE(RunUntil([&] { return Player().MotorThrottle.Get().y == 0; }, 0.2f));
    Release("Jump");
    EXPECT_FALSE(Player().Grounded.Get());
    EXPECT_LE(Position().y + 2, 2.5f);
    Step(3);
    // DeltaAngle turns an angle such as 358 into -2, so a roll to either side is measured by its
    // size.
    EXPECT_GT(std::abs(platform::DeltaAngle(0, Eyes().GetTransform().LocalEulerAngles().z)), 1);
    RunFor(1);
    // The jump has to have ended properly under the ceiling, or a new one could not start.
    EXPECT_TRUE(Player().Jump.TryStart(false));
}

TEST_F(KitPlayerTest, FreeFlightFollowsTheEyesAndNeverFalls) {
    Body().MotorFreeFly = true;
    Body().SetPosition({0, 10, -20});
    RunFor(1);
    EXPECT_EQ(Position().y, 10);
    Hold("Jump");
    RunFor(1);
    EXPECT_GT(Position().y, 10.5f);
    Release("Jump");
    // A positive pitch looks down, so flying forwards now leads to the ground, and touching down
    // this way costs no health.
    Eyes().SetRotation({45, 0});
    Steer(0, 1);
    EXPECT_TRUE(RunUntil([&] { return Player().Grounded.Get(); }));
    EXPECT_EQ(Player().Health.Get(), 100);
}

TEST_F(KitPlayerTest, TheThirdPersonLooksAtWhatIsAheadAndTheFirstThroughIt) {
    // In first person the point lies far beyond the wall at z = 10; in third person, below, it is
    // on the wall.
    EXPECT_NEAR(Player().LookPoint.Get().z, 1000.1f, 0.01f);
    Player().CameraToggle3rdPerson.Send();
    RunFor(8);
    EXPECT_TRUE(IsNear(Eyes().GetTransform().LocalPosition(), {0.5f, 1.75f + 0.1f, -0.2f + 0.75f}, 0.01f));
    EXPECT_NEAR(Player().LookPoint.Get().z, 10, 0.01f);
}

TEST_F(KitPlayerTest, LookingWrapsTheYawLimitsThePitchAndTurnsTheBody) {
    Eyes().SetRotation({0, 350});
    platform::GetControls().HoldAxis("Mouse X", 4);  // At the first run's sensitivity of 5.
    platform::GetControls().HoldAxis("Mouse Y", 30);
    Step();
    // Yaw: 350 + 4 * 5 = 370, which wraps to 10. Pitch: 30 * 5 = 150 upwards, which is negative
    // here and stops at -90.
    EXPECT_EQ(Player().Rotation.Get(), Vec2(-90, 10));
    EXPECT_NEAR(Body().GetTransform().EulerAngles().y, 10, 1e-3f);
    EXPECT_TRUE(IsNear(Eyes().Forward(), Vec3::Up(), 1e-3f));
}

TEST_F(KitPlayerTest, WalkingBobsTheViewUnlessZoomed) {
    // The walk started by SteadySpeed goes on while the heights are gathered, so the range shows
    // bobbing and not the start of the walk.
    const auto bob_range = [&] {
        SteadySpeed(0, 1);
        std::vector<float> heights;
        for (int frame = 0; frame < 60; ++frame, Step()) heights.push_back(EyeHeight());
        return std::ranges::max(heights) - std::ranges::min(heights);
    };
    EXPECT_GT(bob_range(), 0.02f);
    Hold("Zoom");
    EXPECT_LT(bob_range(), 0.002f);
    EXPECT_NEAR(Eyes().Camera()->FieldOfView, 40, 0.1f);
}

}  // namespace
