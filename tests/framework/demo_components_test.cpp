#include "framework/components/world_entity.h"
#include "framework/demo/camera_orbit.h"
#include "framework/demo/camera_switch.h"
#include "framework/demo/labels.h"
#include "framework/demo/player_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/ui/elements/label.h"
#include "platform/ui/rectangle.h"
#include "support/scene_test.h"
#include "support/scenery.h"

namespace Vorn::World {
namespace {

using platform::GetInput;
using platform::KeyCode;

class DemoTest : public SceneTest {
protected:
    static constexpr float kStep = 0.02f;

    Transform& Pose(std::string_view name) { return Find(name).GetTransform(); }

    void Strike(KeyCode key) {
        GetInput().Press(key);
        Step(1, kStep);
        GetInput().Release(key);
        Step(1, kStep);
    }

    VornWorldPlayerController& LoadWalker(const std::string& fields = "") {
        Load(R"({"name": "Walker", "position": [0, 1.1, 0],
                 "children": [{"name": "Eye", "tag": "MainCamera", "components": {"Camera": {}}}],
                 "components": {"CharacterController": {}, "AudioSource": {}, "VornWorldPlayerController": {)" +
             fields + "}}}");
        MakeFloor();
        Step(10, kStep);
        return Get<VornWorldPlayerController>("Walker");
    }

    Vec3 WalkerVelocity() { return Get<platform::CharacterController>("Walker").Velocity(); }
};

TEST_F(DemoTest, TheWalkerCoversItsSpeedDiagonallyToo) {
    for (const auto& [is_running, distance] : {std::pair(false, 3.0f), {true, 7}}) {
        LoadWalker().IsRunning = is_running;
        const Vec3 start = Pose("Walker").Position();
        GetInput().HoldAxis("Horizontal", 1);
        GetInput().HoldAxis("Vertical", 1);
        Step(50, kStep);
        EXPECT_TRUE(IsNear(Pose("Walker").Position() - start, Vec3(1, 0, 1).Normalized() * distance, 0.01f));
    }
}

TEST_F(DemoTest, TheWalkerJumpsLandsAndFlies) {
    auto& walker = LoadWalker(R"("UseDebugMode": true)");
    walker.JumpSound = platform::AudioClip::Silence("jump", 5);
    walker.LandSound = platform::AudioClip::Silence("land", 5);
    const auto& audio = Get<platform::AudioSource>("Walker");

    Strike(KeyCode::Space);
    EXPECT_NEAR(WalkerVelocity().y, 20, 1e-2f);
    EXPECT_EQ(audio.Clip, walker.JumpSound);
    Step(1, kStep);
    EXPECT_NEAR(WalkerVelocity().y, 20 - 9.81f * 9.82f * kStep, 1e-2f);
    EXPECT_TRUE(RunUntil([&] { return audio.Clip == walker.LandSound; }, 1));

    Strike(KeyCode::Q);
    Step(1, kStep);
    GetInput().Press(KeyCode::ArrowUp);
    Step(1, kStep);  // Leaving the ground without a jump clears this first step's climb.
    Step(4, kStep);
    EXPECT_NEAR(WalkerVelocity().y, 4, 1e-2f);
}

TEST_F(DemoTest, FootstepsFollowTheCurveAndABodyInTheWayIsPushed) {
    LoadWalker(R"("Interval": [[0, 0], [3, 0.29]])").FootstepSounds = {platform::AudioClip::Silence("step", 5)};
    const auto& audio = Get<platform::AudioSource>("Walker");
    GetInput().HoldAxis("Vertical", 1);
    Step(40, kStep);
    EXPECT_EQ(audio.Voices().size(), 3u);
    GetInput().HoldAxis("Vertical", 0);
    Step(2, kStep);
    EXPECT_FALSE(audio.IsPlaying());

    auto& crate = MakeAt<platform::BoxCollider>({0.9f, 1, 4}).Object().AddComponent<platform::RigidBody>();
    crate.UseGravity = false;
    GetInput().HoldAxis("Vertical", 1);
    EXPECT_TRUE(RunUntil([&] { return crate.Velocity().z > 0.05f; }, 2));
}

TEST_F(DemoTest, TheMouseTurnsTheWalkerAndPitchesItsCameraUpToTheLimit) {
    LoadWalker(R"("MouseLook": {"UseSmoothRotation": false, "MinimumX": -60})");
    GetInput().HoldAxis("Mouse X", 5);
    GetInput().HoldAxis("Mouse Y", 5);
    Step(9);
    EXPECT_TRUE(IsNear(Pose("Eye").Forward(), {0.5f, std::sqrt(0.75f), 0}));

    EXPECT_TRUE(GetInput().IsPointerCaptured());
    Strike(KeyCode::Escape);
    EXPECT_FALSE(GetInput().IsPointerCaptured());
    Strike(KeyCode::MouseLeft);
    EXPECT_TRUE(GetInput().IsPointerCaptured());
}

TEST_F(DemoTest, TheOrbitWaitsForAnEntityThenZoomsAndGoesBelowIt) {
    Load(R"({"name": "Orbit", "components": {"VornSmoothCameraOrbit": {"AutoRotate": 0}, "VornObjectLabel": {},
                                             "VornWorldPlayerController": {}, "VornCameraSwitch": {}}})");
    Strike(KeyCode::Digit1);
    EXPECT_EQ(Pose("Orbit").Position(), Vec3::Zero());

    MakeAt<VornWorldEntity>({3, 0, 0});
    GetInput().TurnWheel(1);
    Step();
    EXPECT_TRUE(IsNear(Pose("Orbit").Position(), {3, 0, -4.96f}));
    Step(200);
    EXPECT_TRUE(IsNear(Pose("Orbit").Position(), {3, 0, -4.6f}));

    GetInput().Press(KeyCode::MouseLeft);
    GetInput().HoldAxis("Mouse Y", 1);
    Step(200);
    EXPECT_NEAR(Pose("Orbit").EulerAngles().x, 360 - 80, 0.1f);
}

TEST_F(DemoTest, AnIdleOrbitStartsToDrift) {
    Load(R"([{"name": "Orbit", "components": {"VornSmoothCameraOrbit": {"CameraTarget": "/Hub"}}}, {"name": "Hub"}])");
    Step(49);
    EXPECT_EQ(Pose("Orbit").EulerAngles().y, 0);
    Step(300);
    EXPECT_GT(Pose("Orbit").Forward().x, 0.01f);
}

TEST_F(DemoTest, AnOrbitKeepsTheViewThatItWasGiven) {
    for (const Vec3& angles : {Vec3(20, 30, 0), Vec3(-20, -30, 0), Vec3(10, 200, 0)}) {
        Load(R"([{"name": "Orbit", "components": {"VornSmoothCameraOrbit": {"CameraTarget": "/Hub", "AutoRotate": 0}}},
                 {"name": "Hub"}])");
        Pose("Orbit").SetEulerAngles(angles);
        const Vec3 view = Pose("Orbit").Forward();
        Step(50);
        EXPECT_TRUE(IsNear(Pose("Orbit").Position(), view * -5, 1e-3f));
    }
}

TEST_F(DemoTest, ALabelFollowsFadesAndClings) {
    Load(R"([{"name": "Wolf", "position": [0, 0, 10],
              "components": {"VornWorldLabel": {"CameraName": "Eye", "MaxDistance": 40}}},
             {"name": "Eye", "components": {"Camera": {"FieldOfView": 90}}}])");
    const auto& text = Get<platform::Label>("Wolf/Label");
    const auto centre = [&] { return Get<platform::Rectangle>("Wolf/Label").ScreenArea().Center(); };
    const auto shows_at = [&](Vec3 position) {
        Pose("Wolf").SetPosition(position);
        Step();
        return text.IsEnabled();
    };
    EXPECT_TRUE(shows_at({0, 0, 10}));
    EXPECT_EQ(text.Text, "Wolf");
    EXPECT_EQ(text.Tint, Color(1, 0, 0, 0.75f));
    EXPECT_NEAR(Distance(centre(), {640, 0.55f * 720}), 0, 0.01f);
    EXPECT_FALSE(shows_at({0, 0, 40}));
    EXPECT_FALSE(shows_at({20, 0, -5}));

    Get<VornWorldLabel>("Wolf").ClampToScreen = true;
    EXPECT_TRUE(shows_at({20, 0, -5}));
    EXPECT_NEAR(centre().x, 0.95f * 1280, 0.01f);
    EXPECT_EQ(platform::Clone(Find("Wolf")).Children().size(), 1u);
}

TEST_F(DemoTest, KeysSwitchBetweenCamerasAndToggleTheMap) {
    Load(R"([{"name": "Switch", "components": {"VornCameraSwitch": {
                 "Camera1": "/Near", "Camera0": "/Rig", "Camera5": "/Switch", "MapCamera": "/Map", "MapCameraKey": "M"}}},
             {"name": "Near", "components": {"Camera": {}}}, {"name": "Map", "components": {"Camera": {}}},
             {"name": "Rig", "children": [{"name": "Far", "components": {"Camera": {}}}]}])");
    const auto cameras_after = [&](KeyCode key) {
        Strike(key);
        std::string names;
        for (const char* name : {"Near", "Far", "Map"}) {
            if (Get<platform::Camera>(name).IsActiveAndEnabled()) names += name;
        }
        return names;
    };
    EXPECT_EQ(cameras_after(KeyCode::Digit1), "NearMap");
    EXPECT_EQ(CountLogged("can't find Camera on 'Switch'"), 1);
    EXPECT_EQ(cameras_after(KeyCode::M), "Near");
    EXPECT_EQ(cameras_after(KeyCode::Digit0), "Far");
    EXPECT_EQ(cameras_after(KeyCode::M), "FarMap");
}

}  // namespace
}  // namespace Vorn::World
