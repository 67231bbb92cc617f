/*
 * Loads small scenes from JSON, runs them frame by frame and compares what reaches the animator,
 * the clip player, the sound source and the effect. Most tests use `RuleDriver`, which holds the
 * settings together with the players that carry them out: `Begin` starts a run, `OnFrame` updates
 * it, `End` stops it. `LoadRule` splices a test's animation settings into a fixed "Zombie" scene,
 * and `LoadBindings` narrows that to animator parameters. The last two tests go without the driver
 * and check the event list and the axis-driven component by themselves.
 */
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/scene/describe.h"
#include "support/scene_test.h"
#include "world/animation/animation_player.h"
#include "world/animation/world_animator.h"
#include "world/audio/audio_player.h"
#include "world/effects/effect.h"

namespace Vorn::World {
namespace {

/// Drives an animation, a sound and an effect the way a creature's behaviour rule does.
class RuleDriver : public VornWorldBehaviour {
public:
    // Only these three fields can be set from scene data. The players and `Speed` are left to the
    // code of the tests.
    static void Describe(platform::Type<RuleDriver>& type) {
        type.Extends<VornWorldBehaviour>();
        type.Fields(FIELD(Animation), FIELD(Sound), FIELD(Effect));
    }

    // The source for bindings with `UseDynamicValue`. Any other key gives -1, which no test
    // expects, so a binding that asks for the wrong value shows up.
    float GetDynamicFloatValue(DynamicFloatValueType key) const override {
        return key == DynamicFloatValueType::MoveForwardSpeed ? Speed : -1;
    }

    // May be called again without `End`, as the clip test does to change the interface type
    // between runs.
    void Begin() {
        Animations.Play(&Animation);
        Sounds.Play(Sound.Share());
        Effect.Start(this);
        m_IsRunning = true;
    }

    // Clearing the flag ends the updates from `OnFrame`, so whatever changes later comes from the
    // stop itself.
    void End() {
        Animations.Stop(&Animation);
        Sounds.Stop();
        Effect.Stop();
        m_IsRunning = false;
    }

    AnimationDataObject Animation;
    Lazy<AudioObject> Sound;
    EffectObject Effect;
    AnimationPlayerObject Animations;
    AudioPlayerObject Sounds;
    float Speed = 0;

private:
    // Binds both players to this component as their owner before a test can call `Begin`.
    void OnCreate() override {
        Animations.Init(this);
        Sounds.Init(this);
    }

    // Nothing is updated before `Begin` or after `End`.
    void OnFrame() override {
        if (!m_IsRunning) return;
        Animations.Update(&Animation);
        Sounds.Update();
        Effect.Update();
    }

    bool m_IsRunning = false;
};

class WorldAnimationTest : public SceneTest {
protected:
    WorldAnimationTest() {
        Register<RuleDriver>();
        // The scene's effect refers to this template as "@dust". The controller has one parameter
        // of each kind and two states on the same clip, without transitions, so a state changes
        // only when something asks for it.
        ProvideFile("templates/dust.json", R"({"name": "Dust"})");
        ProvideFile("clips/test_sway.json", R"({"Length": 2, "Wrap": "Loop"})");
        ProvideFile("animators/test_rule.json", R"({
            "Parameters": {"speed": "Float", "status": "Int", "done": "Bool", "groan": "Trigger"}, "Entry": "idle",
            "States": {"idle": {"Clip": "clips/test_sway"}, "walk": {"Clip": "clips/test_sway"}}})");
    }

    // `animation` is raw JSON and becomes the value of the "Animation" field. The scene has both
    // an `Animator` on "Model" and a `ClipPlayer` on "Flag", so one scene serves every interface
    // type. The result lives in the loaded scene and is good until the next load.
    RuleDriver& LoadRule(const std::string& animation) {
        Load(R"({"name": "Zombie", "components": {"RuleDriver": {"Animation": )" + animation + R"(,
                     "Sound": {"Enabled": true, "Loop": true}, "Effect": {"Enabled": true, "ReferenceObject": "@dust"}}},
                 "children": [{"name": "Model", "components": {"Animator": {"Controller": "animators/test_rule"}}},
                              {"name": "Flag", "components": {"ClipPlayer": {}}}]})");
        return Get<RuleDriver>("Zombie");
    }

    // `bindings` is the inside of a JSON array: objects with commas between them, without the
    // brackets.
    RuleDriver& LoadBindings(const std::string& bindings) {
        return LoadRule(R"({"Enabled": true, "InterfaceType": "ANIMATOR",
                            "Animator": {"Type": "ADVANCED", "ApplyRootMotion": true, "Parameters": [)" +
                        bindings + "]}}");
    }

    platform::Animator& ModelAnimator() { return Get<platform::Animator>("Model"); }

    // Reads the trigger and clears it by hand, as the controller has no transition that would use
    // it up. A second call therefore reports only a new firing.
    bool TakeGroan() {
        const bool is_set = ModelAnimator().GetBool("groan");
        ModelAnimator().SetBool("groan", false);
        return is_set;
    }
};

TEST_F(WorldAnimationTest, ARuleRunsItsAnimationSoundAndEffectAndEndsThemAll) {
    // The disabled binding names "status" again with 9, so the 2 expected below also shows that it
    // is skipped. "done" is bound to the end of the run and has to stay false until then.
    RuleDriver& rule = LoadBindings(R"(
        {"Enabled": true, "Name": "speed", "UseDynamicValue": true, "FloatValueType": "MoveForwardSpeed"},
        {"Enabled": true, "Name": "status", "Type": "Int", "IntegerValue": 2},
        {"Enabled": false, "Name": "status", "Type": "Int", "IntegerValue": 9},
        {"Enabled": true, "Name": "done", "Type": "Bool", "BooleanValue": true, "UseEnd": true})");
    rule.Sound->AddClip(platform::AudioClip::Silence("moan", 0.1f));

    rule.Begin();
    // The speed changes before each frame, so a value read just once at the start would fail here.
    // The three frames last 0.75 in all, longer than the 0.1 clip, so the sound can still be
    // playing afterwards only because it loops.
    for (const float speed : {1.5f, 0.25f, 3.0f}) {
        rule.Speed = speed;
        Step(1, 0.25f);
        EXPECT_EQ(ModelAnimator().GetFloat("speed"), speed);
    }
    SceneObject& dust = Find("Zombie/Dust");
    EXPECT_EQ(ModelAnimator().GetInteger("status"), 2);
    EXPECT_TRUE(ModelAnimator().ApplyRootMotion);
    EXPECT_FALSE(ModelAnimator().GetBool("done"));
    EXPECT_TRUE(rule.Sounds.Source()->IsPlaying());
    EXPECT_TRUE(dust.IsActive());

    // No frame follows this change. The parameter has to keep the 3 of the last frame, which shows
    // that the stop does not write the running values again.
    rule.Speed = 7;
    rule.End();
    EXPECT_TRUE(ModelAnimator().GetBool("done"));
    EXPECT_EQ(ModelAnimator().GetFloat("speed"), 3);
    EXPECT_FALSE(rule.Sounds.Source()->IsPlaying());
    EXPECT_EQ(rule.Sounds.CurrentClip(), nullptr);
    EXPECT_FALSE(dust.IsActive());

    rule.Begin();
    Step();
    // The list holds exactly the object of the first run: the second run switches it on again
    // instead of making another.
    EXPECT_EQ(platform::FindObjectsNamed("Dust"), std::vector{&dust});
}

TEST_F(WorldAnimationTest, AnEndTriggerFiresAtEachIntervalAndOnceMoreAtTheStop) {
    RuleDriver& rule = LoadBindings(R"({"Enabled": true, "Name": "groan", "Type": "Trigger", "UseEnd": true,
                                        "TriggerIntervalMin": 1, "TriggerIntervalMax": 1})");
    // Gives the current frame a length of 0.25 before the run begins in it.
    Step(1, 0.25f);
    rule.Begin();  // This frame's quarter second counts.
    std::vector<int> fired;
    for (int frame = 1; frame <= 8; ++frame) {
        Step(1, 0.25f);
        if (TakeGroan()) fired.push_back(frame);
    }
    // The interval is 1, as its minimum and maximum are equal. The frame of `Begin` and frames 1
    // to 3 make 4 * 0.25 = 1, and four more frames lead to 7.
    EXPECT_EQ(fired, (std::vector{3, 7}));
    rule.End();
    // Frame 8 was only a quarter second after the last firing, so this one comes from the stop and
    // not from the interval.
    EXPECT_TRUE(TakeGroan());
}

TEST_F(WorldAnimationTest, AParameterKindMayBeGivenByItsNumber) {
    // The numbers have gaps: 1, 3, 4 and 9 stand for the four kinds in the order expected below,
    // so they cannot be read as positions in a list.
    RuleDriver& rule = LoadBindings(R"({"Name": "speed", "Type": 1}, {"Name": "status", "Type": 3},
                                       {"Name": "done", "Type": 4}, {"Name": "groan", "Type": 9})");
    using enum platform::AnimatorParameterType;
    std::vector<platform::AnimatorParameterType> kinds;
    for (const auto& parameter : rule.Animation.Animator.Parameters()) kinds.push_back(parameter->Type);
    EXPECT_EQ(kinds, (std::vector{Float, Int, Bool, Trigger}));
}

TEST_F(WorldAnimationTest, ATriggerWithoutIntervalFiresOncePerRun) {
    RuleDriver& rule = LoadBindings(R"({"Enabled": true, "Name": "groan", "Type": "Trigger"})");
    // The trigger is set within `Begin`, before any frame. Since `TakeGroan` clears it, the second
    // check covers the three frames and the stop together. The second run shows that a new start
    // arms it again.
    for (int run = 0; run < 2; ++run) {
        rule.Begin();
        EXPECT_TRUE(TakeGroan());
        Step(3);
        rule.End();
        EXPECT_FALSE(TakeGroan());
    }
}

TEST_F(WorldAnimationTest, DirectControlEntersTheStateAtARandomPointAndIsNeverStopped) {
    RuleDriver& rule =
        LoadRule(R"({"Enabled": true, "InterfaceType": "ANIMATOR", "Animator": {"StateName": "walk", "Speed": 2}})");
    // The draw is used directly as the normalized time. No frame runs before the checks, so it is
    // still exactly 0.4.
    ScriptDraws({0.4f});
    rule.Begin();
    rule.End();
    EXPECT_EQ(ModelAnimator().StateName(), "walk");
    EXPECT_FLOAT_EQ(ModelAnimator().NormalizedTime(), 0.4f);
    EXPECT_EQ(ModelAnimator().Speed, 2);
}

TEST_F(WorldAnimationTest, AClipIsAddedUnderItsNameAndCanThenBePlayedAsAState) {
    RuleDriver& rule = LoadRule(R"({"Enabled": true, "InterfaceType": "LEGACY", "Clip": {"Clip": "clips/test_sway"},
                                    "Animation": {"Name": "test_sway", "Speed": 3, "wrapMode": "PingPong"}})");
    const auto& player = Get<platform::ClipPlayer>("Flag");
    // The player has no state named "test_sway" yet, so playing by name does nothing.
    rule.Begin();
    EXPECT_FALSE(player.IsPlaying());

    // Playing the clip itself adds it to the player under its name, which is what lets the third
    // run find it. The length of 2 comes from the clip file.
    rule.Animation.InterfaceType = AnimationInterfaceType::CLIP;
    rule.Begin();
    ASSERT_TRUE(player.IsPlaying());
    EXPECT_EQ(rule.Animation.GetAnimationLength(), 2);

    rule.Animation.InterfaceType = AnimationInterfaceType::LEGACY;
    rule.Begin();
    // Speed and wrap mode come from the rule's settings; the clip file itself says "Loop".
    EXPECT_EQ(player.PlayingState()->Speed, 3);
    EXPECT_EQ(player.PlayingState()->Wrap, platform::WrapMode::PingPong);
}

TEST_F(WorldAnimationTest, ACustomAnimationIsPlayedOnceAndUpdatedUpToItsStop) {
    RuleDriver& rule = LoadRule(R"({"Enabled": true, "InterfaceType": "CUSTOM"})");
    std::string calls;
    rule.Animations.OnCustomAnimation.Subscribe(rule, [&] { calls += 'P'; });
    rule.Animations.OnCustomAnimationUpdate.Subscribe(rule, [&] { calls += 'u'; });
    rule.Begin();
    Step(2);
    rule.End();
    rule.Animation.Enabled = false;
    rule.Begin();
    Step();
    // One P for the first run, then one u more than its two frames, so `Begin` or `End` adds an
    // update of its own. The disabled second run adds no P.
    EXPECT_EQ(calls, "Puuu");
}

TEST_F(WorldAnimationTest, CopiesHaveTheirOwnBindingsAndDriveTheCopiedName) {
    RuleDriver& rule = LoadBindings(R"({"Enabled": true, "Name": "speed", "FloatValue": 4},
                                       {"Enabled": true, "Name": "status", "Type": "Int", "IntegerValue": 2})");
    rule.Begin();
    // Copying an object onto itself and copying from null must both leave the bindings as they
    // are. The size check below would notice a list that was cleared before it was read.
    rule.Animation.Animator.Copy(rule.Animation.Animator);
    rule.Animation.Copy(static_cast<const AnimationDataObject*>(nullptr));
    rule.Animation.Animator.Parameters()[0]->Copy(static_cast<const AnimatorParameterObject*>(nullptr));
    const AnimationDataObject copy(&rule.Animation);
    ASSERT_EQ(copy.Animator.Parameters().size(), 2u);

    AnimatorParameterObject& used = *rule.Animation.Animator.Parameters()[0];
    // The binding was in use under "speed" when it takes over "status". Its hash has to follow the
    // new name, or it would go on driving the old parameter, while the copy keeps "speed".
    used.Copy(copy.Animator.Parameters()[1].get());
    EXPECT_EQ(used.HashId(), platform::AnimatorHash("status"));
    EXPECT_EQ(copy.Animator.Parameters()[0]->Name, "speed");

    AnimationPlayerObject without_animator;
    // This player was not given an owner with `Init`, so it has no animator. The call only has to
    // return.
    without_animator.UpdateAnimatorParameter(rule.Animation.Animator, false);
}

TEST_F(WorldAnimationTest, TheEventListMirrorsAClip) {
    // The third event keeps an empty name.
    std::vector<platform::AnimationEvent> clip(3);
    clip[0].FunctionName = "Step";
    clip[1].FunctionName = "Bite";
    clip[1].Time = 0.5f;

    AnimationEventsObject list;
    list.UpdateAnimationEvents(clip);
    ASSERT_EQ(list.Events().size(), 3u) << "an event without a name is mirrored too";
    EXPECT_TRUE(list.GetAnimationEvents().empty());
    EXPECT_FALSE(list.UpdateRequired(clip));
    // Both events are in the list already, so adding them must not make it longer than three.
    list.AddAnimationDataEvent(&clip[0]);
    list.AddAnimationDataEvent(&clip[2]);
    EXPECT_EQ(list.Events().size(), 3u);

    // Only "Bite" at 0.5 is left in the clip, and it has to be the one active event after the
    // update.
    clip.erase(clip.begin());
    clip.pop_back();
    list.UpdateAnimationEvents(clip);
    const auto active = list.GetAnimationEvents();
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0].Time, 0.5f);
    EXPECT_FALSE(active[0].RequiresReceiver);
    EXPECT_TRUE(list.UpdateRequired(clip));

    AnimationEventsObject other(&list);
    // Before `SetEvents` both lists give equal results for "Bite". Afterwards they differ, though
    // the time is still 0.5, and neither the copy onto itself nor the null arguments may lose that
    // entry.
    EXPECT_EQ(other.GetAnimationEventData("Bite"), list.GetAnimationEventData("Bite"));
    other.SetEvents(&list.Events());
    other.Copy(&other);
    other.Events()[1]->Copy(static_cast<const AnimationEventObject*>(nullptr));
    other.Events()[1]->SetInfo(nullptr);
    EXPECT_NE(other.GetAnimationEventData("Bite"), list.GetAnimationEventData("Bite"));
    EXPECT_EQ(other.GetAnimationEventData("Bite")->Time, 0.5f);
}

TEST_F(WorldAnimationTest, AnAxisAboveZeroSwitchesTheParameterAndTheColliders) {
    Load(R"({"name": "Model", "components": {"Animator": {"Controller": "animators/test_rule"}, "BoxCollider": {},
             "VornWorldAnimator": {"AxisInput": {"Name": "Vertical"}, "Parameter": "done"}}})");
    // The negative value comes after the positive one, so it also shows that parameter and
    // collider are switched off again. The step is needed for the component to read the axis.
    for (const float axis : {0.0f, 0.5f, -1.0f}) {
        platform::GetInput().HoldAxis("Vertical", axis);
        Step();
        EXPECT_EQ(ModelAnimator().GetBool("done"), axis > 0) << axis;
        EXPECT_EQ(Get<platform::Collider>("Model").IsEnabled(), axis > 0) << axis;
    }
}

}  // namespace
}  // namespace Vorn::World
