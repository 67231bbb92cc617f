/*
 * Drives the animator and the simpler clip player with small clips whose poses can be worked out
 * by hand. The fixture supplies one controller file and one clip; LoadFigure builds the bones they
 * move and a listener whose methods the clip events call by name. A test sets parameters or plays
 * a state, steps frames of a chosen length, and then reads the bones, the state's name and the
 * listener's counts. Long frames matter here, because one of them can cross several events, loops
 * or transitions.
 */
#include <gmock/gmock.h>

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/describe.h"
#include "support/scene_test.h"

namespace {

using platform::Animator;
using platform::ClipPlayer;
using testing::ElementsAre;
using testing::HasSubstr;

// Receives the clip events. Collapse changes the state from inside an event, which is the case
// where the animator is altered while it is still working through a frame.
class ClipListener : public platform::Component {
public:
    static void Describe(platform::Type<ClipListener>& type) {
        // Events find methods by these names. Twirl is named by the dance clip but is not listed,
        // so calling it is an error.
        type.Methods(METHOD(Strike), METHOD(Count), METHOD(Collapse));
    }

    void Strike() { ++Strikes; }
    void Count(int amount) { Total += amount; }
    void Collapse() { Object().GetComponent<Animator>()->Play("die"); }

    int Strikes = 0;
    int Total = 0;
};

class AnimationTest : public SceneTest {
protected:
    AnimationTest() {
        Register<ClipListener>();
        // The walk turns the leg by 80 degrees in one second, and the attack loops every quarter
        // second with one event at 0.1. The hit state has a transition without condition or exit
        // time, which is taken when its clip ends, although the clip is set to loop.
        ProvideFile("animators/figure.json", R"({
            "Parameters": {"status": "Int", "flinch": "Trigger"}, "Entry": "walk",
            "AnyState": [{"To": "hit", "When": ["flinch"]}],
            "States": {
                "walk": {"Transitions": [{"To": "attack", "When": ["status == 1"], "Fade": 0.5}],
                         "Clip": {"Wrap": "Loop", "RootVelocity": [0, 0, 2],
                                  "Tracks": {"Hips/Leg": {"Rotation": [[0, 0, 0, 0], [1, 80, 0, 0]]}}}},
                "attack": {"Transitions": [{"To": "walk", "When": ["!status"], "ExitTime": 1}],
                           "Clip": {"Length": 0.25, "Wrap": "Loop", "Events": [{"Time": 0.1, "Call": "Strike"}],
                                    "Tracks": {"Hips": {"Position": [[0, 0, 0, 2]]}}}},
                "hit": {"Transitions": [{"To": "walk"}],
                        "Clip": {"Length": 0.2, "Wrap": "Loop", "Events": [{"Call": "Count", "Int": 7}]}},
                "faint": {"Clip": {"Events": [{"Time": 0.1, "Call": "Collapse"}, {"Time": 0.2, "Call": "Strike"}]}},
                "dance": {"Clip": {"Wrap": "Loop", "Events": [{"Call": "Twirl"}]}},
                "die": {"Clip": {"Tracks": {"Hips": {"Scale": [[0, 1, 1, 1], [1, 1, 0.5, 1]]}}}}}})");
        ProvideFile("clips/lift.json", R"({"Tracks": {"Lid": {"Position": [[0, 0, 0, 0], [1, 0, 4, 0]]}}})");
    }

    // Loads the scene anew on each call, so a loop in a test gets a fresh animator and listener.
    // The hips have a rest position and a scale other than the default, which shows that tracks
    // work relative to the rest pose.
    Animator& LoadFigure() {
        Load(R"({"name": "Figure", "components": {"Animator": {"Controller": "animators/figure"}, "ClipListener": {}},
                 "children": [{"name": "Hips", "position": [0, 1, 0], "scale": 2, "children": [{"name": "Leg"}]}]})");
        return Get<Animator>("Figure");
    }
    ClipListener& Listener() { return Get<ClipListener>("Figure"); }
    Transform& Bone(std::string_view name) { return Find(name).GetTransform(); }
};

TEST_F(AnimationTest, AParameterLeadsFromWalkToAttackAndThePoseFadesOver) {
    Animator& animator = LoadFigure();
    Step(2, 0.25f);
    EXPECT_EQ(animator.StateName(), "walk");
    EXPECT_NEAR(Bone("Leg").LocalEulerAngles().x, 40, 0.01f);

    animator.SetInteger(platform::AnimatorHash("status"), 1);
    Step(1, 0.25f);
    EXPECT_EQ(animator.StateName(), "attack");
    // Halfway through the fade of 0.5 seconds the leg is halfway between the 40 it had and its
    // rest at 0. The walk does not run on underneath: that would mix from 60 and give 30.
    EXPECT_NEAR(Bone("Leg").LocalEulerAngles().x, 20, 0.01f);
    EXPECT_TRUE(IsNear(Bone("Hips").LocalPosition(), {0, 1, 1}));

    Step(1, 0.25f);
    EXPECT_EQ(Bone("Leg").LocalRotation(), Quat::Identity());
    // The track's (0, 0, 2) is added to the rest position (0, 1, 0). The attack has no track for
    // the leg, so the leg is back at rest.
    EXPECT_TRUE(IsNear(Bone("Hips").LocalPosition(), {0, 1, 2}));
}

TEST_F(AnimationTest, AnEventFiresOnceALoopAtAnyFrameRate) {
    // Two seconds hold eight loops of 0.25. A single frame has to deliver all eight events, and a
    // thousand short ones must not deliver any of them twice.
    for (const int frames : {1, 3, 8, 20, 120, 1000}) {
        LoadFigure().SetInteger("status", 1);
        Step(frames, 2.0f / static_cast<float>(frames));
        EXPECT_EQ(Listener().Strikes, 8) << frames << " frames";
    }
}

TEST_F(AnimationTest, ALongFrameLeavesAStateAtItsExitTimeAndCarriesTheRestOver) {
    Animator& animator = LoadFigure();
    animator.SetTrigger("flinch");
    Step(1, 0.9f);
    EXPECT_EQ(Listener().Total, 7);
    EXPECT_EQ(animator.StateName(), "walk");
    // The hit takes 0.2 of the 0.9 seconds and the other 0.7 go to the walk, whose clip lasts 1.
    // The count of 7 shows that the hit did not loop, and the trigger is used up by its
    // transition.
    EXPECT_NEAR(animator.NormalizedTime(), 0.7f, 1e-4f);
    EXPECT_FALSE(animator.GetBool("flinch"));
}

TEST_F(AnimationTest, AnExitTimeWaitsForTheEndOfTheRunningLoop) {
    Animator& animator = LoadFigure();
    animator.SetInteger("status", 1);
    Step(1, 0.3f);
    animator.SetInteger("status", 0);
    // The attack has run for 0.45 seconds now. The first loop ended at 0.25, before the status
    // changed, so that end no longer counts; the next one is at 0.5 and is crossed by the step
    // after this.
    Step(1, 0.15f);
    EXPECT_EQ(animator.StateName(), "attack");
    Step(1, 0.1f);
    EXPECT_EQ(animator.StateName(), "walk");
}

TEST_F(AnimationTest, PlayStartsOverAndAClipThatDoesNotLoopHoldsItsEnd) {
    Animator& animator = LoadFigure();
    animator.Play("die");
    Step(3, 0.5f);
    // The clip ends after 1 second at a height factor of 0.5, which multiplies the rest scale of 2
    // to 1. Played again, it is halfway after 0.5 seconds: 0.75 × 2 = 1.5.
    EXPECT_TRUE(IsNear(Bone("Hips").LocalScale(), {2, 1, 2}));
    animator.Play("die");
    Step(1, 0.5f);
    EXPECT_TRUE(IsNear(Bone("Hips").LocalScale(), {2, 1.5f, 2}));
}

TEST_F(AnimationTest, AnEventThatChangesTheStateDropsTheEventsAfterIt) {
    Animator& animator = LoadFigure();
    animator.Play("faint");
    // One frame crosses both events, at 0.1 and at 0.2. The first plays another state, and the
    // second belongs to a state that is no longer running.
    Step(1, 0.3f);
    EXPECT_EQ(animator.StateName(), "die");
    EXPECT_EQ(Listener().Strikes, 0);
}

TEST_F(AnimationTest, RootMotionFollowsSpeedAndPlaybackModeHoldsIt) {
    Animator& animator = LoadFigure();
    Step(1, 0.25f);
    animator.ApplyRootMotion = true;
    animator.Speed = 3;
    Bone("Figure").SetEulerAngles({0, 90, 0});
    Step(1, 0.25f);
    animator.StartPlayback();
    Step(1, 0.25f);
    // Only the middle frame moves the figure: 2 units per second × speed 3 × 0.25 seconds = 1.5,
    // along x because the figure is turned by 90 degrees. Root motion was off in the first frame,
    // and playback mode holds the last.
    EXPECT_TRUE(IsNear(Bone("Figure").Position(), {1.5f, 0, 0}));
}

TEST_F(AnimationTest, DeactivationRewindsButDisablingOnlyPauses) {
    Animator& animator = LoadFigure();
    animator.SetInteger("status", 1);
    Step();
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    EXPECT_EQ(animator.StateName(), "attack");

    // Deactivating the object, unlike disabling the component, returns to the entry state and
    // clears the parameters.
    Find("Figure").SetActive(false);
    Find("Figure").SetActive(true);
    EXPECT_EQ(animator.StateName(), "walk");
    EXPECT_EQ(animator.GetInteger("status"), 0);
}

TEST_F(AnimationTest, UnknownNamesAreReportedOnce) {
    Animator& animator = LoadFigure();
    animator.Play("swim");
    animator.Play("swim");
    animator.SetBool("wet", true);
    animator.Play("dance");
    // The dance loops, so its unknown method may come up again and again, yet it is reported once
    // like the state that was asked for twice.
    RunFor(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("swim"), HasSubstr("wet"), HasSubstr("Twirl")));
}

TEST_F(AnimationTest, BrokenDataIsRefusedWithWhatIsWrong) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("Transitions": [{"To": "nowhere"}])", "nowhere"},
        {R"("Transitions": [{"To": "a", "When": ["mood > 1"]}])", "mood"},
        {R"("Transitions": [{"To": "a", "When": ["x >> 1"]}])", "x >> 1"},
        {R"("Transitions": [{"To": "a", "When": ["x > inf"]}])", "x > inf"},
        {R"("Transitions": [{"To": "a", "When": ["x <= -infinity"]}])", "x <= -infinity"},
        {R"("Transitions": [{"To": "a", "When": ["x != nan"]}])", "x != nan"},
        {R"("Clip": {"Length": 0})", "more than 0"},
        {R"("Clip": {"Events": [{"Time": 2, "Call": "Late"}]})", "Late"},
        {R"("Clip": {"Tracks": {"Arm": {"Scale": [[1, 0, 0, 0], [1, 1, 1, 1]]}}})", "Arm"},
    };
    // Each fragment is put into the only state of a controller that is otherwise complete, so the
    // one error must come from it and quote the offending part. Limits that are infinite or not a
    // number are refused along with unknown names and operators.
    for (const auto& [state, named] : cases) {
        EXPECT_FALSE(TryLoad(R"({"name": "A", "components": {"Animator": {"Controller":
            {"Entry": "a", "Parameters": {"x": "Float"}, "States": {"a": {)" +
                             state + "}}}}}}"));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(named)));
    }
}

TEST_F(AnimationTest, TheClipPlayerFollowsItsStatesWrapModeAndSpeed) {
    using platform::WrapMode;
    // Half a second at speed 2.5 is 1.25 seconds into a clip that rises from 0 to 4 in one.
    // Default and HoldEnd both stay at 4, but only HoldEnd still counts as playing. Loop is 0.25
    // into the next round, at 1, and PingPong is on its way back at 0.75, at 3.
    const std::tuple<WrapMode, float, bool> cases[] = {{WrapMode::Default, 4, false},
                                                       {WrapMode::HoldEnd, 4, true},
                                                       {WrapMode::Loop, 1, true},
                                                       {WrapMode::PingPong, 3, true}};
    for (const auto& [wrap, height, still_plays] : cases) {
        Load(
            R"({"name": "Box", "components": {"ClipPlayer": {"Clips": ["clips/lift"]}}, "children": [{"name": "Lid"}]})");
        ClipPlayer& player = Get<ClipPlayer>("Box");
        player.FindState("lift")->Wrap = wrap;
        player.FindState("lift")->Speed = 2.5f;
        player.Play();
        Step(1, 0.25f);
        // Fading to the clip that already runs must not start it over, or the heights would be
        // those of a single frame.
        player.CrossFade("lift");
        Step(1, 0.25f);
        EXPECT_NEAR(Bone("Lid").Position().y, height, 1e-4f) << platform::EnumName(wrap);
        EXPECT_EQ(player.IsPlaying(), still_plays) << platform::EnumName(wrap);
    }
}

}  // namespace
