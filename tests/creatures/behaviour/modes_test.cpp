/*
 * Checks the behaviour modes of a creature and the rules each mode runs through. Some tests work
 * on a bare mode, favoured settings or a list of modes; the others load a creature that is paused,
 * so that modes change only by request, by a rule's length or by an event. They follow the active
 * mode and rule over time and use the damage status as a counter of how often an influence or
 * event took effect.
 */
#include <memory>
#include <string>
#include <vector>

#include "creatures/behaviour/modes/behaviour_rule.h"
#include "creatures/creature_test.h"
#include "platform/animation/animator.h"

namespace Vorn::Creatures {
namespace {

class BehaviourModeTest : public CreatureTest {
protected:
    /// The creature is paused without an idle mode, so only the test asks for modes.
    BehaviourObject& LoadModes(const std::string& modes, const std::string& essentials = "") {
        // Without an idle mode or a home target the creature asks for nothing by itself. The
        // additional essentials are appended inside that object and therefore begin with a comma.
        LoadWorld(CreatureJson(R"("Behaviour": {"BehaviourModes": [)" + modes + R"(]},
            "Essentials": {"BehaviourModeIdle": "", "Target": {"EntityGameObject": null})" +
                               essentials + "}"));
        Control().IsPaused = true;
        return Hub().Behaviour();
    }

    static std::shared_ptr<BehaviourModeObject> ModeWithRules(int count) {
        auto mode = std::make_shared<BehaviourModeObject>();
        // Rules made this way count as enabled from the start, which the tests of the order rely
        // on. Those loaded from JSON with nothing set do not.
        for (int i = 0; i < count; ++i) mode->Rules().push_back(VornObjectFactory::Create<BehaviourModeRuleObject>());
        return mode;
    }

    // Records the index after each step, so the starting index 0 is not part of the result.
    static std::vector<int> NextIndexes(BehaviourModeObject& mode, int count) {
        std::vector<int> indexes;
        for (int i = 0; i < count; ++i) {
            mode.NextRule();
            indexes.push_back(mode.ActiveRuleIndex());
        }
        return indexes;
    }

    // Needs a rule in play, as the pointer is used without a check.
    std::string RuleKey() { return Hub().Behaviour().ActiveBehaviourModeRule()->Key; }
};

TEST_F(BehaviourModeTest, RulesFollowTheirOrderFromTheSecondOn) {
    // The first step leaves index 0 at once, so a forward run begins with 1. An inverse cycle
    // wraps to the last rule, 3. Ping-pong gives the same row for both values, so it takes no
    // notice of the inverse flag.
    const struct {
        SequenceOrderType Order;
        bool Inverse;
        std::vector<int> Indexes;
    } cases[] = {
        {SequenceOrderType::CYCLE, false, {1, 2, 3, 0, 1, 2, 3, 0}},
        {SequenceOrderType::CYCLE, true, {3, 2, 1, 0, 3, 2, 1, 0}},
        {SequenceOrderType::PINGPONG, false, {1, 2, 3, 2, 1, 0, 1, 2}},
        {SequenceOrderType::PINGPONG, true, {1, 2, 3, 2, 1, 0, 1, 2}},
    };
    for (const auto& each : cases) {
        const auto mode = ModeWithRules(4);
        mode->RulesOrderType = each.Order;
        mode->RulesOrderInverse = each.Inverse;
        EXPECT_EQ(NextIndexes(*mode, 8), each.Indexes);
    }

    const auto random = ModeWithRules(3);
    random->RulesOrderType = SequenceOrderType::RANDOM;
    // Both draws pick index 2. The first is a change of rule, the second lands on the rule already
    // in play, and NextRule answers false for it.
    ScriptDraws({2, 2});
    EXPECT_TRUE(random->NextRule());
    EXPECT_FALSE(random->NextRule());
    EXPECT_EQ(random->Rule(), random->Rules()[2].get());
}

TEST_F(BehaviourModeTest, RuleLinkBeatsTheOrderUnlessItPointsPastTheEnd) {
    // From rule 1 the link to 0 is followed. 5 lies past the three rules, so the cycle goes on to
    // 2, while -1 keeps the mode on rule 1.
    for (const auto& [link, expected] : {std::pair{0, 0}, {5, 2}, {-1, 1}}) {
        const auto mode = ModeWithRules(3);
        const BehaviourModeRuleLinkObject settings(LinkType::RULE, "", link);
        mode->Rules()[1]->Link().Copy(&settings);
        mode->Rules()[1]->Link().Enabled = true;
        EXPECT_EQ(NextIndexes(*mode, 2), (std::vector{1, expected})) << link;
    }
}

TEST_F(BehaviourModeTest, OnlyPresentAndEnabledRulesCountButALoneRuleIsSwitchedOn) {
    const auto mode = ModeWithRules(4);
    mode->Rules()[0]->Enabled = false;
    mode->Rules()[2] = nullptr;
    // Rule 0 is off and rule 2 is null, which leaves 1 and 3; the next step therefore goes to the
    // second valid rule, index 3.
    EXPECT_EQ(mode->ValidRules(), (BehaviourModeObject::RuleList{mode->Rules()[1], mode->Rules()[3]}));
    ASSERT_TRUE(mode->NextRule());
    EXPECT_EQ(mode->Rule(), mode->Rules()[3].get());

    mode->Favoured().FavouredUntilDetourPositionReached = true;
    // The query has a side effect: finding no detour rule, it also clears the setting that would
    // wait for a detour to be reached.
    EXPECT_FALSE(mode->HasDetourRules());
    EXPECT_FALSE(mode->Favoured().FavouredUntilDetourPositionReached);

    // The rule that remains is the one disabled above. As the only one it is switched on, so the
    // mode is valid; a null in its place cannot be.
    mode->Rules().resize(1);
    EXPECT_TRUE(mode->IsValid());
    mode->Rules()[0] = nullptr;
    EXPECT_FALSE(mode->IsValid());
}

TEST_F(BehaviourModeTest, RuleLastsItsOwnLengthOrThatOfItsAnimation) {
    BehaviourModeObject mode("WAIT");
    // No rule is in play before the first NextRule, and the length is then 0.
    EXPECT_EQ(mode.RuleLength(), 0);
    mode.NextRule();
    AnimationDataObject& animation = mode.Rule()->Animation();
    animation.Enabled = true;
    animation.InterfaceType = AnimationInterfaceType::ANIMATOR;
    animation.Animator.Length = 7;
    // The rule has no length of its own yet, so that of the animation counts.
    EXPECT_EQ(mode.RuleLength(), 7);

    // The limits are given in the wrong order on purpose: the length still falls between 2 and 4.
    mode.Rule()->LengthMin = 4;
    mode.Rule()->LengthMax = 2;
    EXPECT_NEAR(mode.RuleLength(), 3, 1);
    mode.Rule()->UseCustomLength = false;
    EXPECT_EQ(mode.RuleLength(), 7);
}

TEST_F(BehaviourModeTest, RulesRunInTurnApplyTheirInfluenceAndHandOverToALinkedMode) {
    BehaviourObject& behaviour = LoadModes(R"(
        {"Key": "HUNT", "Rules": [{}]},
        {"Key": "ROAM", "Rules": [
            {"Key": "A", "Enabled": true, "LengthMin": 1, "LengthMax": 1,
             "Link": {"Enabled": true, "BehaviourModeKey": "HUNT"}},
            {"Key": "B", "Enabled": true, "LengthMin": 1, "LengthMax": 1},
            {"Key": "C", "Enabled": true, "LengthMin": 1, "LengthMax": 1,
             "Influences": {"Enabled": true, "Damage": 5, "UseDamageInPercent": true}}]})");
    int mode_events = 0;
    int rule_events = 0;
    Control().OnBehaviourModeChanged.Subscribe(behaviour, [&](auto...) { ++mode_events; });
    Control().OnBehaviourModeRuleChanged.Subscribe(behaviour, [&](auto...) { ++rule_events; });

    // The mode starts with its second rule, so the turn is B, C, A, and the link on A is reached
    // last.
    ASSERT_TRUE(behaviour.SetBehaviourModeByKey("ROAM"));
    for (const auto& [rule, damage] : {std::pair{"B", 0}, {"C", 5}, {"A", 5}}) {
        // Each rule lasts 1 second, or four steps. The checks come after the third, at 0.75, and
        // the fourth hands over to the next rule.
        Step(3, 0.25f);
        EXPECT_EQ(RuleKey(), rule);
        // The influence of C is applied once when C starts, so the 5 is still there during A and
        // has not grown.
        EXPECT_EQ(Control().StatusDamageInPercent(), damage);
        Step(1, 0.25f);
    }
    EXPECT_EQ(Mode(), "HUNT");
    EXPECT_EQ(behaviour.LastBehaviourModeKey(), "ROAM");

    RunFor(2);
    // Four rule changes are B, C, A and the rule of HUNT; two mode changes are ROAM and HUNT. HUNT
    // has a single rule, so the extra 2 seconds add none.
    EXPECT_EQ(rule_events, 4);
    EXPECT_EQ(mode_events, 2);
    behaviour.SetBehaviourModeByKey("ROAM");
    // ROAM was left on A, its first rule, and so begins with B again.
    EXPECT_EQ(RuleKey(), "B");
}

TEST_F(BehaviourModeTest, RefusedRequestsLeaveTheRunningMode) {
    BehaviourObject& behaviour = LoadModes(R"({"Key": "WALK", "Rules": [{}]}, {"Key": "HOLLOW", "Rules": [{}, {}]})");
    EXPECT_FALSE(behaviour.SetBehaviourModeByKey("FLY"));
    // While no mode has run yet, the refused key is still what Mode reports; once one runs, a
    // refusal no longer changes that.
    EXPECT_EQ(Mode(), "FLY");

    EXPECT_TRUE(behaviour.SetBehaviourModeByKey("WALK"));
    EXPECT_TRUE(behaviour.BehaviourModeChanged());
    Step(1, 0.25f);
    // The change is only reported until the next step.
    EXPECT_FALSE(behaviour.BehaviourModeChanged());

    behaviour.AddBehaviourMode("LATE");
    // WALK is already running, and HOLLOW has two rules with neither enabled, so there is nothing
    // to run. LATE was only just added.
    for (const std::string key : {"", "WALK", "walk", "HOLLOW", "LATE"}) {
        EXPECT_FALSE(behaviour.SetBehaviourModeByKey(key)) << key;
        // Validity is a separate matter from the refusal: of these keys only the empty one is
        // invalid.
        EXPECT_EQ(behaviour.BehaviourModeKeyIsValid(), !key.empty());
        EXPECT_EQ(Mode(), "WALK");
        // The timer goes on from its 0.25 instead of being set back, so a refused request does not
        // restart the mode.
        EXPECT_EQ(behaviour.BehaviourTimer(), 0.25f);
    }
}

TEST_F(BehaviourModeTest, KeysFollowTheListAndTheFirstOfTwoWins) {
    BehaviourObject& behaviour = LoadModes(R"(
        {"Key": "A", "Rules": [{"Key": "first"}]}, {"Key": "A", "Rules": [{}]}, {"Key": "B", "Rules": [{}]})");
    behaviour.SetBehaviourModeByKey("A");
    EXPECT_EQ(RuleKey(), "first");

    const BehaviourObject::ModeList only_b{behaviour.BehaviourModes()[2]};
    behaviour.SetBehaviourModes(&only_b);
    // The step lets the lookup by key catch up with the replaced list.
    Step();
    EXPECT_EQ(behaviour.SetDesignatedBehaviourModeByKey("A"), nullptr);
    // The new list has B at index 0, so a position remembered from the old list would miss it.
    EXPECT_EQ(behaviour.SetDesignatedBehaviourModeByKey("B"), behaviour.BehaviourModes()[0].get());

    auto& modes = behaviour.BehaviourModes();
    // An insertion into the list itself bypasses the setter. The new key stays unknown until Init,
    // after which B is found at its shifted index 1.
    modes.insert(modes.begin(), std::make_shared<BehaviourModeObject>("C"));
    EXPECT_EQ(behaviour.SetDesignatedBehaviourModeByKey("C"), nullptr);
    behaviour.Init(&Control());
    EXPECT_EQ(behaviour.SetDesignatedBehaviourModeByKey("B"), modes[1].get());
    EXPECT_EQ(behaviour.SetDesignatedBehaviourModeByKey("C"), modes[0].get());

    modes.clear();
    // A key whose mode has gone from the list is refused rather than resolved through the old
    // position.
    EXPECT_FALSE(behaviour.SetBehaviourModeByKey("B"));
}

TEST_F(BehaviourModeTest, ResetForgetsTheModeInPlayAndDropsAllModesOutsideIt) {
    BehaviourObject& behaviour = LoadModes(R"({"Key": "WALK", "Rules": [{}]})");
    behaviour.SetBehaviourModeByKey("WALK");
    const BehaviourModeRuleObject* rule = behaviour.ActiveBehaviourModeRule();
    behaviour.Reset();
    EXPECT_EQ(Mode(), "");
    // During play the list of modes survives the reset, so the pointer is still valid, and the
    // rule has not been deactivated.
    EXPECT_TRUE(rule->Active());

    GetEngine().IsPlaying = false;
    behaviour.Reset();
    // Play is switched on again before the check, so a failure cannot leave the engine in the
    // other state.
    GetEngine().IsPlaying = true;
    EXPECT_TRUE(behaviour.BehaviourModes().empty());
}

TEST_F(BehaviourModeTest, EndInfluenceAppliesAtEveryDeactivation) {
    BehaviourObject& behaviour = LoadModes(R"(
        {"Key": "REST", "Rules": [{}]},
        {"Key": "RUN", "Rules": [
            {"Enabled": true, "LengthMax": 9, "LengthMin": 9},
            {"Enabled": true, "LengthMax": 1, "LengthMin": 1,
             "Influences": {"Enabled": true, "UseEnd": true, "Damage": 5, "UseDamageInPercent": true}}]})");
    // The second rule, with the end influence, runs first and lasts 1 second.
    behaviour.SetBehaviourModeByKey("RUN");
    RunFor(0.9f);
    EXPECT_EQ(Control().StatusDamageInPercent(), 0);
    RunFor(0.2f);
    EXPECT_EQ(Control().StatusDamageInPercent(), 5);
    behaviour.SetBehaviourModeByKey("REST");
    // The 9-second rule is in play by now, yet the damage grows by another 5: leaving the mode
    // deactivates its rules once more, including the one that had already ended.
    EXPECT_EQ(Control().StatusDamageInPercent(), 10);
}

TEST_F(BehaviourModeTest, ACopiedInfluenceKeepsItsOwnTimerAndADisabledOneChangesNothing) {
    LoadModes(R"({"Key": "REST", "Rules": [{}]})");
    InfluenceObject source;
    source.Enabled = source.UseDamageInPercent = true;
    source.Damage = 5;
    source.InitialImpulsTime = 7;
    InfluenceObject influence;
    influence.UseEnd = true;
    influence.InitialImpulsTime = 2;

    influence.Copy(&source);
    // The copy brings the switch and the amounts but leaves UseEnd and the impulse time, so both
    // keep the values set on the target.
    EXPECT_TRUE(influence.Enabled && influence.UseDamageInPercent);
    EXPECT_EQ(influence.Damage, 5);
    EXPECT_TRUE(influence.UseEnd);
    EXPECT_EQ(influence.InitialImpulsTime, 2);

    // With UseEnd a start and a stop together apply the 5 once. The same pair on a disabled
    // influence adds nothing.
    influence.Start();
    influence.Stop(&Control());
    EXPECT_EQ(Control().StatusDamageInPercent(), 5);
    influence.Enabled = false;
    influence.Start();
    influence.Stop(&Control());
    EXPECT_EQ(Control().StatusDamageInPercent(), 5);
}

TEST_F(BehaviourModeTest, RuleThatIsLeftGetsTheEndOfItsAnimation) {
    BehaviourObject& behaviour = LoadModes(R"({"Key": "ACT", "Rules": [
        {"Enabled": true, "LengthMin": 1, "LengthMax": 1},
        {"Enabled": true, "LengthMin": 1, "LengthMax": 1, "Animation": {"Enabled": true, "InterfaceType": "ANIMATOR",
         "Animator": {"Type": "ADVANCED",
                      "Parameters": [{"Enabled": true, "Name": "Done", "UseEnd": true, "FloatValue": 1}]}}}]})");
    // The file has to be provided before the controller is loaded from it; one state and one float
    // parameter are enough here.
    ProvideFile("animators/actor.json", R"({"Parameters": {"Done": "Float"}, "Entry": "act", "States": {"act": {}}})");
    auto& animator = Find("Creature").AddComponent<platform::Animator>();
    animator.SetController(platform::LoadAsset<platform::AnimatorController>("animators/actor"));
    behaviour.SetBehaviourModeByKey("ACT");
    // The animated rule is the second one and so plays first. Just before its second is over the
    // end value is not set, and just after it is.
    RunFor(0.9f);
    EXPECT_EQ(animator.GetFloat("Done"), 0);
    RunFor(0.2f);
    EXPECT_EQ(animator.GetFloat("Done"), 1);
}

TEST_F(BehaviourModeTest, EndEventThatAsksForAnotherModeIsSentOnceAndWins) {
    // The rule is left in two ways: by a request for REST, or by its length of 1 second. Loading
    // the world in each round starts the damage afresh.
    for (const bool by_request : {true, false}) {
        BehaviourObject& behaviour =
            LoadModes(R"(
            {"Key": "REST", "Rules": [{}]}, {"Key": "HURT", "Rules": [{}]},
            {"Key": "LEAP", "Rules": [{"Enabled": true}, {"Enabled": true, "LengthMin": 1, "LengthMax": 1,
                "Events": {"Enabled": true, "Events": [{"Enabled": true, "UseEnd": true,
                    "Event": {"FunctionName": "ApplyDamage", "ParameterType": "Float", "ParameterFloat": 10}}]}}]})",
                      R"(, "BehaviourModeWoundedEnabled": true, "BehaviourModeWounded": "HURT")");
        behaviour.SetBehaviourModeByKey("LEAP");
        // Leaving LEAP sends its end event in the middle of this change. The damage asks for HURT,
        // which has to prevail over the REST being asked for.
        if (by_request) behaviour.SetBehaviourModeByKey("REST");
        RunFor(1.1f);

        // One event deals 10, so a second send would show up as 20.
        EXPECT_EQ(Control().StatusDamageInPercent(), 10);
        EXPECT_EQ(Mode(), "HURT");
        for (const auto& rule : behaviour.GetBehaviourModeByKey("LEAP")->Rules()) EXPECT_FALSE(rule->Active());
    }
}

TEST_F(BehaviourModeTest, FavouredModeYieldsOnlyToTimeOrAHigherPriority) {
    // A rival of equal priority 10 has to wait out the 4 seconds of HOME, while 11 takes over at
    // once.
    for (const auto& [rival_priority, seconds] : {std::pair{10, 4.0f}, {11, 0.0f}}) {
        LoadWorld(CreatureJson(R"(
            "Behaviour": {"BehaviourModes": [
                {"Key": "HOME", "Rules": [{}],
                 "Favoured": {"Enabled": true, "MinRuntime": 4, "MaxRuntime": 4, "FavouredPriority": 10}},
                {"Key": "HUNT", "Rules": [{}],
                 "Favoured": {"Enabled": true, "FavouredPriority": )" +
                               std::to_string(rival_priority) + R"(}}]},
            "Interaction": {"Interactors": [{"Enabled": true, "TargetName": "Player", "Selectors": {"Priority": 60},
                                             "Behaviour": {"BehaviourModeKey": "HUNT"}}]})"));
        ASSERT_TRUE(RunUntil([&] { return Mode() == "HOME"; }));
        const float start = platform::GameTime();
        ASSERT_TRUE(RunUntil([&] { return Mode() == "HUNT"; }));
        EXPECT_GE(platform::GameTime() - start, seconds - kFrame);
        // The upper limit allows for the reaction time and two frames, as a new target is not
        // weighed in each frame.
        EXPECT_LE(platform::GameTime() - start, seconds + kReaction + 2 * kFrame);
    }
}

TEST_F(BehaviourModeTest, FavouredTargetHoldsAgainstWhatIsFarOrHasAnotherName) {
    TargetObject wolf;
    wolf.OverrideTargetGameObject(&platform::CreateObject("Wolf"));
    BehaviourModeFavouredObject favoured;
    favoured.FavouredTargetRange = 10;
    // Range alone holds nothing: the target has to be favoured as well.
    EXPECT_FALSE(favoured.FavouredUntilNewTargetInRange(&wolf, 12));

    favoured.FavouredTarget = true;
    EXPECT_FALSE(favoured.FavouredUntilNewTargetInRange(nullptr, 12));
    const struct {
        const char* Name;
        float Distance;
        bool Holds;
    } cases[] = {{"", 12, true}, {"", 10, false}, {"Wolf", 8, false}, {"Wolf", 12, true}, {"Bear", 8, true}};
    for (const auto& each : cases) {
        favoured.FavouredTargetName = each.Name;
        EXPECT_EQ(favoured.FavouredUntilNewTargetInRange(&wolf, each.Distance), each.Holds)
            << each.Name << each.Distance;
    }
}

TEST_F(BehaviourModeTest, NewModesGetFixedAndUniqueKeys) {
    BehaviourObject behaviour;
    // Keys are put in capitals and lose their spaces, so the first two requests mean the same mode
    // and only one is added. A blank name leaves no key and adds nothing.
    EXPECT_EQ(behaviour.AddBehaviourMode("run  away"), "RUNAWAY");
    EXPECT_EQ(behaviour.AddBehaviourMode("RunAway"), "RUNAWAY");
    EXPECT_EQ(behaviour.AddBehaviourMode(" "), "");
    EXPECT_EQ(behaviour.CopyBehaviourMode(nullptr), nullptr);
    ASSERT_EQ(behaviour.BehaviourModes().size(), 1u);

    // Numbering starts at 1 and goes up while the key is taken.
    EXPECT_EQ(behaviour.AddBehaviourModeNumbered("runaway"), "RUNAWAY_1");
    EXPECT_EQ(behaviour.AddBehaviourModeNumbered("runaway"), "RUNAWAY_2");
    const BehaviourModeObject* copy = behaviour.CopyBehaviourMode(behaviour.GetBehaviourModeByKey("RUNAWAY"));
    EXPECT_EQ(copy->Key, "COPY_OF_RUNAWAY");
    // Copying a copy does not repeat the prefix but numbers the key.
    EXPECT_EQ(behaviour.CopyBehaviourMode(copy)->Key, "COPY_OF_RUNAWAY_1");
}

TEST_F(BehaviourModeTest, CopyOfAModeIsDeepAndPartial) {
    const BehaviourObject& behaviour = LoadModes(R"({"Key": "A", "RulesOrderType": "RANDOM",
        "Favoured": {"FavouredPriority": 3},
        "Rules": [{"LengthMax": 2, "Move": {"Type": "ORBIT"}, "Link": {"RuleIndex": 4}, "Audio": {"Loop": true},
                   "Influences": {"Stress": 3, "UseEnd": true}, "Look": {"Enabled": true, "UseInvisibility": true},
                   "Effect": {"UseInterval": true, "Detach": true}}]})");
    const BehaviourModeObject copy(behaviour.GetBehaviourModeByKey("A"));
    // The order type is left out of the copy and stays at its default, although the favoured
    // settings come across.
    EXPECT_EQ(copy.RulesOrderType, SequenceOrderType::CYCLE);
    EXPECT_EQ(copy.Favoured().FavouredPriority, 3);

    const BehaviourModeRuleObject& rule = *copy.Rules().at(0);
    EXPECT_NE(&rule, behaviour.GetBehaviourModeByKey("A")->Rules()[0].get());
    EXPECT_EQ(rule.LengthMax, 2);
    EXPECT_EQ(rule.Move().Type, MoveType::ORBIT);
    EXPECT_EQ(rule.Link().RuleIndex, 4);
    EXPECT_EQ(rule.Influences().Stress, 3);
    EXPECT_TRUE(rule.Audio().Loop && rule.Look().Enabled && rule.Effect().UseInterval);
    // These three were set in the source but are left out of the copy, while other settings of the
    // same objects are carried over.
    EXPECT_FALSE(rule.Influences().UseEnd || rule.Look().UseInvisibility || rule.Effect().Detach);
}

}  // namespace
}  // namespace Vorn::Creatures
