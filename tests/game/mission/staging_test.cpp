/*
 * Runs the scripted parts of a mission and its small visual props, and compares positions, angles,
 * colours and scales with values worked out by hand. Some tests start a full mission, because they
 * need the player and the view; the others load only the objects concerned. Frame lengths are
 * chosen so that a check falls halfway through a movement as well as at its end, which shows the
 * path and not just the goal.
 */
#include "game/play/kit/player/fp_input.h"
#include "game/play/staging/look_at_n_walk.h"
#include "game/play/staging/move_player.h"
#include "game/play/staging/props.h"
#include "game/play/staging/shakes.h"
#include "mission_test.h"
#include "platform/render/camera_effects.h"
#include "platform/render/light.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rectangle.h"
#include "platform/ui/widgets/input_field.h"

namespace {

class StagingTest : public MissionTest {
protected:
    Transform& PoseOf(std::string_view path) { return Find(path).GetTransform(); }
};

TEST_F(StagingTest, TheRadioTypesWholeCharactersAndFadesOnce) {
    Begin();
    const auto& events = Listen("txt_dialog");
    auto& radio = Get<platform::StateMachine>("txt_dialog");
    radio.Locals.Set("line", "Zoë!");
    radio.Send("say");
    // Each frame of 0.2 seconds adds one character. The ë takes two bytes in UTF-8, so typing by
    // bytes would show half a character. The fifth frame adds no text and must not send a second
    // fadeout.
    for (const char* typed : {"Z", "Zo", "Zoë", "Zoë!", "Zoë!"}) {
        Step(1, 0.2f);
        EXPECT_EQ(TextOf("txt_dialog"), typed);
    }
    EXPECT_THAT(events, testing::ElementsAre("say", "fadeout"));

    radio.Locals.Set("line", "");
    radio.Send("say");
    Step(2);
    EXPECT_THAT(events, testing::ElementsAre("say", "fadeout", "say", "fadeout")) << "an empty line is all shown";
}

TEST_F(StagingTest, ATriggerWalksThePlayerTurnsTheViewAndHandsTheControlsBack) {
    Begin({R"({ "name": "spot", "position": [0, 9, 4] })", R"({ "name": "sight", "position": [20, 1.8, 4] })",
           R"({ "name": "trigger", "active": false, "components": {
                "BoxCollider": { "IsTrigger": true }, "LookAtNWalk": { "lookAt": "/sight", "walkAt": "/spot" } } })"});
    // Held by reference, so the checks below read the value of the moment: zero while the script
    // has control, and 5 again afterwards.
    const Vec2& sensitivity = Get<rk_FPInput>("AdvancedPlayer").MouseLookSensitivity;
    // The trigger is loaded inactive and switched on only now, so the walk starts at a known
    // moment with the player already inside its box.
    Find("trigger").SetActive(true);
    RunFor(0.25f);
    // After a quarter second the player is about halfway along the 4 units.
    EXPECT_NEAR(Position().z, 2, 0.3f);
    EXPECT_FALSE(Player().InputAllowGameplay.Get() || Get<LookAtNWalk>("trigger").canDo);
    EXPECT_EQ(sensitivity, Vec2());

    RunFor(0.4f);
    // Only the spot's ground position counts: it lies at height 9, yet the player stays at 0.08.
    // From there the sight is straight along x, which is a yaw of 90.
    EXPECT_TRUE(IsNear(Position(), {0, 0.08f, 4}, 0.1f));
    EXPECT_NEAR(Eyes().Yaw(), 90, 2);
    EXPECT_TRUE(Player().InputAllowGameplay.Get() && Get<LookAtNWalk>("trigger").canDo);
    EXPECT_EQ(sensitivity, Vec2(5, 5));
}

TEST_F(StagingTest, OnlyALongRightTurnOfTheViewIsMadeToTheLeft) {
    Begin();
    // Turning from 0 to 260 goes right all the way and passes 130. From 0 to 300 it goes left by
    // 60 instead and passes -30. From 300 to 0 it is already a left turn and keeps its full length
    // through 150.
    for (const auto& [from, to, halfway] : {std::tuple(0.0f, 260.0f, 130), {0, 300, -30}, {300, 0, 150}}) {
        Eyes().SetYaw(from);
        Items().rotate_camera_angle(1, to);
        Step(30);
        EXPECT_NEAR(Eyes().Yaw(), halfway, 1);
        Step(35);
        // The yaw may end a full turn away from the target, such as -60 for 300, so the difference
        // is taken between directions.
        EXPECT_NEAR(platform::DeltaAngle(Eyes().Yaw(), to), 0, 0.01f);
    }
}

TEST_F(StagingTest, CutSceneMovesEndWithTheirOwnObject) {
    Load(
        R"([ { "name": "mover", "components": { "moveplayer": { "target_obj": "/other" } } }, { "name": "other", "position": [10, 0, 0] } ])");
    auto& mover = Get<moveplayer>("mover");
    mover.RunPlayer();
    EXPECT_TRUE(mover.iswalkactive);
    // MoveOverSeconds takes the start from the object it is given but moves its own: from 10 to 20
    // in one second, mover is at 15 after two quarter-second frames, and other stays at 10.
    mover.StartRoutine(mover.MoveOverSeconds(&PoseOf("other"), {20, 0, 0}, 1));
    Step(2, 0.25f);
    EXPECT_TRUE(IsNear(PoseOf("mover").Position(), {15, 0, 0}));
    Step(2, 0.25f);

    // MoveOverSpeed moves the given object, here 1 unit in half a second at speed 2. Its own
    // object waits at the old place and is put at the goal when the move ends.
    mover.StartRoutine(mover.MoveOverSpeed(&PoseOf("other"), {10, 0, 2}, 2));
    Step(2, 0.25f);
    EXPECT_TRUE(IsNear(PoseOf("other").Position(), {10, 0, 1}));
    EXPECT_TRUE(IsNear(PoseOf("mover").Position(), {20, 0, 0}));
    Step(2, 0.25f);
    EXPECT_TRUE(IsNear(PoseOf("mover").Position(), {10, 0, 2}));
    // RunPlayer is a toggle, so the second call switches the walk off.
    mover.RunPlayer();
    EXPECT_FALSE(mover.iswalkactive);

    // With forward along z and up along y, the result is the sign of the side: -1 for left, 0 for
    // straight ahead, 1 for right.
    for (const float side : {-1.0f, 0.0f, 1.0f})
        EXPECT_EQ(mover.AngleDir(Vec3::Forward(), {side, 0, 1}, Vec3::Up()), side);
}

TEST_F(StagingTest, ACutSceneLooksOneDampedStepFromTheOriginAndATouchdownJoltsTheView) {
    Begin({R"({ "name": "director", "components": { "moveplayer": {}, "Helicopter_Shaker": {} } })"});
    const Vec3 rest = Eyes().GetTransform().LocalPosition();
    Get<Helicopter_Shaker>("director").ground_shake();
    Step(3);
    EXPECT_GT(Eyes().GetTransform().LocalPosition().x, rest.x + 0.05f);
    // The jolt has to die away first, since the next check depends on the position of the eyes.
    RunFor(3);

    auto& director = Get<moveplayer>("director");
    director.SetCinematic(false);
    EXPECT_FALSE(Eyes().iscinematic);
    // From rest, a sixtieth of a second covers 0.57 % of the way.
    director.SmoothLookAt({1000, 0, 0});
    Step();
    // The damped point starts at the origin, not at what the view faces, so one frame brings it to
    // 1000 × 0.0057 = 5.7 along x. The eyes look at that point from where they are.
    const Vec3 to_step = Vec3(5.7f, 0, 0) - Eyes().GetTransform().Position();
    EXPECT_TRUE(IsNear(Eyes().Forward(), to_step.Normalized(), 0.02f));
}

TEST_F(StagingTest, PropsSpinFlickerAndMark) {
    Load(R"([ { "name": "fan", "components": { "Rotator": { "rightSpeed": 0, "upSpeed": 90 } } },
              { "name": "lamp", "components": { "Light": { "Color": "#ffffff" }, "LightFlicker": { "intensity": 0.5 } } },
              { "name": "wall", "position": [0, 0, 4], "components": { "BoxCollider": {} } },
              { "name": "ball", "components": { "Raycast_Test": { "odBall": ".", "thisCam": "/lamp" } } } ])");
    const Color& tint = Get<platform::Light>("lamp").Tint;
    // The draw of 0.4 is scaled by the intensity of 0.5 to a tint of 0.2. It shows only in the
    // second half second.
    ScriptDraws({0.4f});
    Step(2, 0.25f);
    EXPECT_EQ(tint.r, 1);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(tint.r, 0.2f);
    // One second at 90 degrees per second turns forward into right.
    EXPECT_TRUE(IsNear(PoseOf("fan").Forward(), Vec3::Right()));
    // The ray starts at the lamp in the origin and meets the near face of the wall, half a unit
    // before its centre at 4.
    EXPECT_TRUE(IsNear(PoseOf("ball").Position(), {0, 0, 3.5f}));

    // Switching the flicker off must give the light its full tint back, not leave it at the last
    // dimmed value.
    Get<LightFlicker>("lamp").enableFlicker = false;
    Step();
    EXPECT_EQ(tint.r, 1);
}

TEST_F(StagingTest, AFlickerWithoutALightAtStartLeavesALaterOneAlone) {
    Load(R"({ "name": "lamp", "components": { "LightFlicker": { "frequency": 0.1 } } })");
    Step();
    // The flicker looks for its light when it starts, and by now that has passed. The scripted
    // draws would darken this light if it were picked up later.
    const Color& tint = Find("lamp").AddComponent<platform::Light>().Tint;
    ScriptDraws({0.4f, 0.4f});
    Step(4, 0.1f);
    EXPECT_EQ(tint, Color::White());
}

TEST_F(StagingTest, AWobbleStaysNearItsStartAndAHelicopterShakesUntilStopped) {
    // The rig stands away from the origin, so a wobble written as an absolute position instead of
    // an offset would exceed the limit at once.
    Load(
        R"({ "name": "rig", "position": [100, 50, 7], "components": { "CameraShake2": {}, "Helicopter_Shaker": {} } })");
    auto& helicopter = Get<Helicopter_Shaker>("rig");
    helicopter.HeliShake_1();
    helicopter.HeliShake_2();
    float widest = 0;
    for (int frame = 0; frame < 50; ++frame) {
        Step(1, 0.1f);
        const Vec3 offset = PoseOf("rig").Position() - Vec3(100, 50, 7);
        widest = std::max({widest, std::abs(offset.x), std::abs(offset.y)});
        EXPECT_EQ(offset.z, 0);
    }
    EXPECT_GT(widest, 0.5f);
    EXPECT_LE(widest, 3.5f);

    const auto& shakes = platform::Engine::State<platform::CameraShakes>().Shakes();
    // Two starts leave one shake running, and one stop has to end it.
    EXPECT_EQ(shakes.size(), 1u);
    helicopter.HeliShake_stop();
    RunFor(1.1f);
    EXPECT_TRUE(shakes.empty());
}

TEST_F(StagingTest, AModelIsFittedIntoItsRectangleAndFollowsItsSize) {
    // The model is 4 wide and 1 high, and the frame 100 by 50. Fitting the height gives 50 / 1 =
    // 50, fitting the width 100 / 4 = 25, and best takes the smaller. A model that is not drawn
    // keeps its scale of 1.
    const std::tuple<const char*, const char*, float> cases[] = {
        {"height", "true", 50}, {"width", "true", 25}, {"best", "true", 25}, {"best", "false", 1}};
    for (const auto& [fit, is_drawn, scale] : cases) {
        Load(platform::FormatText(R"([
            { "name": "model", "components": { "MeshRenderer": { "Size": [4, 1, 1], "enabled": {1} } } },
            { "name": "frame", "components": { "Rectangle": { "Size": [100, 50] },
              "CanvasElement3D": { "parentTransform": "/model", "rendererToScale": ["/model"], "fit": "{0}" } } } ])",
                                  {fit, is_drawn}));
        Step();
        EXPECT_NEAR(PoseOf("model").LocalScale().x, scale, 0.001f) << fit;
        Get<platform::Rectangle>("frame").Size = {200, 100};
        Step();
        // Twice the frame gives twice the scale, except for the model that is not drawn.
        EXPECT_NEAR(PoseOf("model").LocalScale().x, scale == 1 ? 1 : 2 * scale, 0.001f) << fit;
    }
}

TEST_F(StagingTest, TabStepsDownAMenuAndStartsOver) {
    Load(
        R"({ "name": "menu", "components": { "Canvas": { "FirstSelected": "./top" }, "InputNavigator": {} }, "children": [
        { "name": "top", "components": { "Rectangle": { "Position": [0, 100], "Size": [99, 40] }, "Button": {} } },
        { "name": "field", "components": { "Rectangle": { "Size": [99, 40] }, "InputField": {} } } ] })");
    // With nothing selected, the first Tab goes to the canvas's first choice, the next to the
    // field below it, and the third back to the top, as nothing lies lower. Only the input field
    // takes the keyboard focus when selected.
    platform::GetEventSystem().Select(nullptr);
    for (const std::string name : {"top", "field", "top"}) {
        Tap(platform::KeyCode::Tab);
        EXPECT_TRUE(Get<platform::Widget>(name).IsSelected()) << name;
        EXPECT_EQ(Get<platform::InputField>("field").IsFocused(), name == "field");
    }
}

}  // namespace
