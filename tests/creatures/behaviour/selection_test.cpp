/*
 * Checks how a creature chooses the target it acts on, from whole reactions in a running scene
 * down to single selection conditions. Google Test builds a fresh fixture for each fixture-based
 * case, so a scene changed by one case never reaches the next. Cases about live behaviour move an
 * object or edit the settings, let the hunter react, then compare the address of its active
 * target. Cases about the rules build candidates the hunter does not know and hand them straight
 * to a SelectorObject. Those that read the active or last target let the hunter react first,
 * because that is what makes its home active. The remaining cases exercise criteria, timers and
 * expression names without a hunter's decision.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "creatures/behaviour/group_messages.h"
#include "creatures/behaviour/interaction/interaction.h"
#include "creatures/behaviour/modes/behaviour.h"
#include "creatures/behaviour/selection/selector.h"
#include "creatures/core/components/creature_control.h"
#include "creatures/core/essentials.h"
#include "creatures/core/inventory/inventory.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "support/scene_test.h"
#include "world/environment/world_environment.h"

namespace Vorn::Creatures {
namespace {

using Expression = SelectionExpressionType;

/// A hunter that stands still, far from its home, and reacts twice a second. Its one interactor looks for "Prey".
class SelectionTest : public SceneTest {
protected:
    // One eighth of a second is exact in binary floating point, so summed frame times stay exact
    // too. That is why the timer cases may compare elapsed seconds with EXPECT_EQ.
    static constexpr float kTick = 0.125f;
    static constexpr auto AND = ConditionalOperatorType::AND;
    static constexpr auto OR = ConditionalOperatorType::OR;

    // The template file has to exist before Load, since the scene refers to it by the name "prey".
    void SetUp() override {
        ProvideFile("templates/prey.json", R"({ "components": { "SphereCollider": {},
            "VornCreaturePlayer": { "RuntimeOptions": { "UseHierarchyManagement": false } } } })");
        // Both prey start out of reach, at 50 and 60 against a SelectionRange of 10, so the hunter
        // settles on its home until a case moves one closer. B is listed before A although A is
        // nearer, which keeps scene order from passing for distance. A ReactionTimeVariance of 0
        // keeps the reactions evenly spaced.
        Load(R"([
            { "name": "Register", "components": { "VornCreatureRegister": {} } },
            { "name": "Yard", "children": [{ "name": "Home", "position": [0, 0, -500] }] },
            { "name": "B", "children": [{ "template": "prey", "name": "Prey", "position": [0, 0, 60] }] },
            { "name": "A", "children": [{ "template": "prey", "name": "Prey", "position": [0, 0, 50] }] },
            { "name": "Rival", "position": [3, 0, 0], "components": { "VornCreatureControl": { "Creature": {
                "Essentials": { "Target": { "AccessType": "OBJECT", "EntityGameObject": "/Hunter" } },
                "Status": { "GenderType": "FEMALE", "FitnessVitalityLimit": 50,
                            "Odour": { "Enabled": true, "Type": "MUSKY", "Intensity": 2.75, "Range": 9 },
                            "Inventory": { "Slots": [{ "ItemName": "Bone", "Amount": 2, "MaxAmount": 5 }] } } } } } },
            { "name": "Hunter", "components": { "VornCreatureControl": { "Creature": {
                "Essentials": { "Target": { "AccessType": "OBJECT", "EntityGameObject": "/Yard/Home" } },
                "Status": { "ReactionTimeVariance": 0 },
                "Behaviour": { "BehaviourModes": [{ "Key": "SENSE", "Rules": [{}] }, { "Key": "HUNT", "Rules": [{}] },
                                                  { "Key": "ATTACK", "Rules": [{}] }] },
                "Interaction": { "Interactors": [{ "Enabled": true, "TargetName": "Prey",
                    "Behaviour": { "BehaviourModeKey": "SENSE" },
                    "Selectors": { "Priority": 60, "SelectionRange": 10 } }] } } } } }])");
    }

    CreatureObject& Hunter() { return Get<VornCreatureControl>("Hunter").Creature(); }
    CreatureObject& Rival() { return Get<VornCreatureControl>("Rival").Creature(); }
    // Points at the hunter's own target object, so comparing it with the active target tests
    // identity and not merely the same scene object.
    TargetObject* Home() { return &Hunter().Essentials().Target(); }
    // This is the interactor, not the animal in the scene. It and each of its rules are separate
    // target objects, so the result of React tells which of them won.
    InteractorObject& Prey() { return *Hunter().Interaction().Interactors().at(0); }
    // Sets the world position on the z axis. The hunter stands at the origin, so for a positive z
    // the value is also the distance.
    void PlacePrey(float z, std::string_view path = "A/Prey") { Find(path).GetTransform().SetPosition({0, 0, z}); }

    /// Runs to the end of the frame of the hunter's next reaction, and answers its target.
    TargetObject* React(int reactions = 1) {
        // A reaction refills AvailableTargets, so emptying the list first makes its refilling the
        // signal that a new reaction took place. The limit of one second leaves room for the half
        // second between two reactions.
        for (; reactions > 0; --reactions) {
            Hunter().AvailableTargets().clear();
            EXPECT_TRUE(RunUntil([&] { return !Hunter().AvailableTargets().empty(); }, 1, kTick));
        }
        return Hunter().ActiveTarget();
    }
    /// The game time from the next reaction to the first at which `target` is active.
    float SecondsUntil(const TargetObject* target) {
        // Waiting for a reaction first puts the start on the moment the hunter notices the change.
        // Otherwise up to half a second of waiting would be counted as well.
        React();
        const float start = platform::GameTime();
        EXPECT_TRUE(RunUntil([&] { return Hunter().ActiveTarget() == target; }, 10, kTick));
        return platform::GameTime() - start;
    }

    /// A target of the test's own, which the hunter does not know.
    TargetObject& Candidate(std::string_view path, int priority = 0) {
        // The list owns the candidate through a shared pointer, so the returned reference stays
        // valid when later candidates make the list grow.
        TargetObject& target = *m_Candidates.emplace_back(std::make_shared<TargetObject>());
        target.OverrideTargetGameObject(&Find(path));
        target.Selectors().Priority = priority;
        return target;
    }
    // A new group already holds one condition, and that one is set up and returned. The target
    // shares ownership of the group, which keeps the returned reference valid after this method
    // ends.
    static SelectionConditionObject& AddGroup(TargetObject& target, ConditionalOperatorType join, Expression type) {
        target.Selectors().UseAdvanced = true;
        auto group = std::make_shared<SelectionConditionGroupObject>(join);
        target.Selectors().ConditionGroups().push_back(group);
        group->Conditions()[0]->SetExpressionType(type);
        return *group->Conditions()[0];
    }
    /// The hunter is alive, so the constant decides.
    static void MakeConstant(SelectionConditionObject& condition, bool holds) {
        // OwnerIsDead reads false here, so a condition that should hold must store false: holds =
        // true gives BooleanValue = false, which matches.
        condition.SetExpressionType(Expression::OwnerIsDead);
        condition.BooleanValue = !holds;
    }
    // The basic argument stands in for the result of the basic check, so the groups can be tested
    // against either outcome without arranging range or senses.
    bool Passes(TargetObject& target, bool basic = true) {
        return SelectorObject(Hunter()).AdvancedCheckComplied(&target, basic);
    }

    SettingsList<TargetObject> m_Candidates;
};

// Ranges are inclusive: with limits of 40, 35 and 2, prey at exactly 35 already triggers HUNT and
// prey at exactly 2 triggers ATTACK. The last distance, 10, comes after 2 to show that the hunter
// also steps back down to a milder rule.
TEST_F(SelectionTest, RulesEscalateWithTheDistance) {
    Prey().Selectors().SelectionRange = 40;
    Prey().Rules() = {Prey().CreateAutoRule("HUNT", 35, 65), Prey().CreateAutoRule("ATTACK", 2, 70)};
    PlacePrey(1);
    EXPECT_EQ(React(), Prey().Rules()[1].get());
    EXPECT_EQ(Hunter().PreviousTarget(), Home()) << "home comes first, however near the prey is";

    // Spelling out the first pair fixes the element type, so the shorter entries after it convert
    // to a float and a key.
    for (const auto& [distance, key] : {std::pair{38.0f, "SENSE"}, {35, "HUNT"}, {2, "ATTACK"}, {10, "HUNT"}}) {
        PlacePrey(distance);
        React();
        EXPECT_EQ(Hunter().Behaviour().ActiveBehaviourModeKey(), key) << distance;
    }
    // With the HUNT range cut to 1, prey at 10 fits neither rule but is still within the
    // interactor's own 40, so the interactor itself becomes the target. At 41 that range fails as
    // well and home takes over.
    Prey().Rules()[0]->Selectors().SelectionRange = 1;
    EXPECT_EQ(React(), &Prey());
    PlacePrey(41);
    EXPECT_EQ(React(), Home());
}

// The prey at 5 is well within the range of 10, so only the missing home can explain the empty
// result. Four reactions rule out a mere late start.
TEST_F(SelectionTest, WithoutAHomeNothingIsPursued) {
    platform::DestroyNow(&Find("Home"));
    PlacePrey(5);
    EXPECT_EQ(React(4), nullptr);
}

// Prey at 9 is inside the range of 10 and prey at 11 outside, so these two positions switch the
// condition on and off. React(2) first lets the hunter settle on its home.
TEST_F(SelectionTest, TheDelayAndTheRetainingTimeRestartWhenInterrupted) {
    SelectionCriteriaObject& criteria = Prey().Selectors();
    criteria.DelayTimer().Enabled = criteria.RetainingTimer().Enabled = true;
    criteria.DelayTimer().Span = 2;
    criteria.RetainingTimer().Span = 3;
    React(2);

    PlacePrey(9);
    // The third reaction comes one second after the first that noticed the prey, still short of
    // the delay of 2. The step out to 11 must then discard that second, or the measurement below
    // would come out shorter than 2.
    EXPECT_EQ(React(3), Home());
    PlacePrey(11);
    EXPECT_EQ(React(), Home());
    PlacePrey(9);
    EXPECT_EQ(SecondsUntil(&Prey()), 2);

    PlacePrey(11);
    // The fourth reaction falls 1.5 seconds after the first that missed the prey, inside the
    // retaining time of 3. Coming back to 9 has to reset it, so the next loss again lasts the full
    // 3 seconds.
    EXPECT_EQ(React(4), &Prey());
    PlacePrey(9);
    EXPECT_EQ(React(), &Prey());
    PlacePrey(11);
    EXPECT_EQ(SecondsUntil(Home()), 3);
}

TEST_F(SelectionTest, ALostTargetGivesWayToHomeAndThenToTheNextOfItsKind) {
    PlacePrey(5);
    PlacePrey(8, "B/Prey");
    ASSERT_EQ(React(2), &Prey());
    ASSERT_EQ(Prey().TargetParentName(), "A");

    platform::DestroyNow(&Find("A/Prey"));
    // A single frame is enough for home to take over from a destroyed object, without waiting for
    // the next reaction. The replacement is searched for only by that reaction, which is why the
    // interactor is unbound in between.
    Step(1, kTick);
    EXPECT_EQ(Hunter().ActiveTarget(), Home());
    EXPECT_EQ(Prey().TargetGameObject(), nullptr);
    EXPECT_EQ(React(), &Prey());
    EXPECT_EQ(Prey().TargetGameObject(), &Find("B/Prey"));
}

// The advanced flag on two candidates would cap their priority at 100 if the computed value were
// ranked. Urgent with a raw 120 still beats twin with a plain 110, and near ties with twin, so the
// raw value counts.
TEST_F(SelectionTest, RanksByRawPriorityThenByDistanceThenByOrder) {
    TargetObject& near = Candidate("A/Prey", 110);
    TargetObject& twin = Candidate("A/Prey", 110);
    TargetObject& far = Candidate("B/Prey", 110);
    TargetObject& urgent = Candidate("B/Prey", 120);
    near.Selectors().UseAdvanced = urgent.Selectors().UseAdvanced = true;
    // Before the first reaction even a lone candidate yields null. After one reaction the same
    // selector calls give a result.
    EXPECT_EQ(SelectorObject(Hunter()).SelectBestTarget({&near}), nullptr);

    React();
    const SelectorObject selector(Hunter());
    EXPECT_EQ(selector.SelectBestTarget({&near, nullptr, &urgent, &twin}), &urgent);
    // All three share priority 110. A lies at 50 and B at 60, so far loses although it comes
    // first, and the two candidates on the same object are decided by their order in the list.
    EXPECT_EQ(selector.SelectBestTarget({&far, &near, &twin}), &near);
    EXPECT_EQ(selector.SelectBestTarget({&twin, &near, &far}), &twin);
    PlacePrey(70);
    EXPECT_EQ(selector.SelectBestTarget({&far, &near}), &near) << "a candidate's move position is not renewed";
    // Deactivating the parent also makes its child inactive, and that excludes urgent in spite of
    // its higher priority.
    Find("B").SetActive(false);
    EXPECT_EQ(selector.SelectBestTarget({&urgent, &near}), &near);
}

// The condition asks for a distance greater than the limit. At 0 both objects pass and A wins at
// 50; at 55 only B at 60 passes. At 99 neither does, yet the call still returns true and the
// binding to B stays as it was.
TEST_F(SelectionTest, OfSeveralObjectsTheNearestThatPassesIsBound) {
    TargetObject& target = Candidate("B/Prey");
    target.Selectors().UseMultipleObjects = true;
    SelectionConditionObject& beyond = AddGroup(target, AND, Expression::TargetDistance);
    beyond.Operator = LogicalOperatorType::GREATER;
    for (const auto& [limit, parent] : {std::pair{0.0f, "A"}, {55, "B"}, {99, "B"}}) {
        beyond.FloatValue = limit;
        EXPECT_TRUE(SelectorObject(Hunter()).CheckMultipleGameObjects(&target));
        EXPECT_EQ(target.TargetParentName(), parent) << limit;
    }
    EXPECT_EQ(target.Selectors().AlternateObjectsCount(), 2);
}

// Sight needs both the field of view and a clear line, while smell or hearing can each succeed
// alone. The hunter looks along positive z, so a negative z is behind it. With Sensoria disabled
// the sense checks do not reject anything here, even prey behind its back.
TEST_F(SelectionTest, TheSensesAreAlternatives) {
    TargetObject& target = Candidate("A/Prey");
    const auto is_sensed = [&] { return target.TargetBasicCheckComplied(&Hunter()); };
    target.Selectors().UseFieldOfView = target.Selectors().UseVisibilityCheck = true;
    PlacePrey(-10);
    EXPECT_TRUE(is_sensed());
    Hunter().Status().Sensoria().Enabled = true;
    EXPECT_FALSE(is_sensed());
    PlacePrey(10);
    EXPECT_TRUE(is_sensed());

    Transform& wall = Make<platform::BoxCollider>().GetTransform();
    wall.SetPosition({0, 0, 5});
    wall.SetLocalScale({9, 9, 1});
    EXPECT_FALSE(is_sensed());
    // The prey is within the viewing angle but hidden by the wall, which shows that passing one
    // half of sight is not enough.
    EXPECT_TRUE(target.IsInFieldOfView() && !target.IsVisible());
    PlacePrey(-12);
    EXPECT_FALSE(is_sensed());
    // The remembered position is still the one from the successful sighting at 10. The failed
    // check at -12 leaves it alone, and only the smell below moves it.
    EXPECT_EQ(target.TargetLastKnownPosition(), Vec3(0, 0, 10));

    OdourObject& odour = target.CreatureEntity()->Status().Odour();
    odour.Enabled = true;
    odour.Type = OdourType::PUTRID;
    target.Selectors().UseOdourCheck = true;
    EXPECT_TRUE(is_sensed());
    EXPECT_EQ(target.TargetLastKnownPosition(), Vec3(0, 0, -12));

    auto& voice = Find("A/Prey").AddComponent<platform::AudioSource>();
    voice.PlayOneShot(platform::AudioClip::Silence("call", 1));
    target.Selectors().UseAudibleCheck = true;
    // Hearing is evaluated only after smell has failed, so IsAudible stays false although the clip
    // is playing. Switching the odour check off lets the same clip count.
    EXPECT_TRUE(is_sensed() && !target.IsAudible()) << "what is smelled is not listened for";
    target.Selectors().UseOdourCheck = false;
    EXPECT_TRUE(is_sensed() && target.IsAudible());
}

TEST_F(SelectionTest, GroupsAreNoBooleanFold) {
    // Case 5 is the one that departs from folding left to right: ((true and true) and false) or
    // false would give false, but the selector answers true. Replacing the evaluation with a plain
    // fold would pass the other nine cases and fail this one.
    const struct {
        bool Basic;
        std::vector<std::pair<ConditionalOperatorType, bool>> Groups;
        bool Expected;
    } cases[] = {
        {true, {{AND, false}}, false},
        {false, {{AND, true}}, false},
        {false, {{OR, true}}, true},
        {true, {{OR, false}}, true},
        {true, {{AND, true}, {AND, false}}, false},
        {true, {{AND, true}, {AND, false}, {OR, false}}, true},
        {true, {{AND, false}, {OR, true}}, true},
        {false, {{AND, true}, {OR, false}}, false},
        {false, {{AND, false}, {OR, true}}, true},
        {false, {{OR, true}, {AND, false}}, false},
    };
    for (const auto& each : cases) {
        TargetObject& target = Candidate("Rival");
        // The empty braces pass a zero expression type only as a filler, because MakeConstant sets
        // the real one right away.
        for (const auto& [join, holds] : each.Groups) MakeConstant(AddGroup(target, join, {}), holds);
        EXPECT_EQ(Passes(target, each.Basic), each.Expected) << &each - cases;
    }
}

// A disabled first condition is not skipped but counts as false. The second, true condition
// therefore fails when joined by AND and succeeds when joined by OR. The last known position is
// written only when the group holds, so it stays at zero until then.
TEST_F(SelectionTest, ADisabledFirstConditionLeavesItsGroupFalse) {
    TargetObject& target = Candidate("Rival");
    SelectionConditionObject& first = AddGroup(target, AND, {});
    SelectionConditionGroupObject& group = *target.Selectors().ConditionGroups()[0];
    SelectionConditionObject& second = *group.Conditions().emplace_back(std::make_shared<SelectionConditionObject>());
    MakeConstant(first, true);
    MakeConstant(second, true);
    EXPECT_TRUE(Passes(target));

    first.Enabled = false;
    group.UseUpdateLastPosition = true;
    EXPECT_FALSE(Passes(target));
    EXPECT_EQ(first.Status, SelectionStatus::UNCHECKED);
    EXPECT_EQ(target.Move().LastKnownPosition, Vec3::Zero());
    second.ConditionType = OR;
    EXPECT_TRUE(Passes(target));
    EXPECT_EQ(target.Move().LastKnownPosition, Vec3(3, 0, 0));

    // With a false second condition the group could no longer hold, so the pass that follows shows
    // that a disabled group is left out altogether.
    MakeConstant(second, false);
    group.Enabled = false;
    EXPECT_TRUE(Passes(target));
}

TEST_F(SelectionTest, EachDataTypeHasItsComparison) {
    using enum LogicalOperatorType;
    using enum SelectionExpressionType;
    Hunter().Status().SetStressInPercent(30);
    Rival().Status().SetStressInPercent(20);
    Get<VornCreatureControl>("Hunter").Message().LastReceivedCommand = "ALARM";
    Get<VornCreatureControl>("Rival").EnterZone("ALARM");
    platform::GetInput().Press(platform::KeyCode::Escape);
    platform::GetInput().HoldAxis("Lean", -1);
    // This makes home the active target, which the ActiveTarget expressions in the table rely on.
    React();

    // An entry without Right compares with the constant set in the loop, and one with Right
    // compares with a second expression. For example, own stress of 30 is not less than the
    // constant 30, but it is greater than the rival's 20.
    const struct {
        Expression Left;
        LogicalOperatorType Operator;
        bool Expected;
        std::optional<Expression> Right = {};
    } cases[] = {
        {OwnStress, LESS_OR_EQUAL, true},
        {OwnStress, LESS, false},
        {OwnStress, GREATER, true, CreatureStress},
        {OwnStress, static_cast<LogicalOperatorType>(6), false},
        {CreatureGenderType, EQUAL, true},
        {OwnGenderType, GREATER_OR_EQUAL, false},
        {OwnReceivedCommand, LESS, true},
        {CreatureCommand, EQUAL, false},
        {TargetName, NOT, true, ActiveTargetName},
        {TargetHasParent, EQUAL, true},
        {ActiveTargetHasParent, NOT, true},
        {CreatureActiveTargetGameObject, EQUAL, true, OwnGameObject},
        {TargetGameObject, NOT, true, OwnGameObject},
        {TargetGameObject, LESS, false, OwnGameObject},
        {TargetGameObject, NOT, false, LastTargetGameObject},
        {SystemInputKey, EQUAL, true},
        {SystemInputAxis, NOT, false},
        {TargetZoneName, EQUAL, true},
        {OwnZoneName, NOT, true},
        {OwnerPosition, EQUAL, false},
        {OwnerPosition, NOT, true},
        {ActiveTargetOdourRange, NOT, false},
    };
    for (const auto& each : cases) {
        TargetObject& target = Candidate("Rival");
        SelectionConditionObject& condition = AddGroup(target, AND, each.Left);
        condition.Operator = each.Operator;
        // Every kind of constant is filled in for each case, so the data type of the expression
        // alone decides which one is read.
        condition.FloatValue = 30;
        condition.IntegerValue = static_cast<int>(CreatureGenderType::FEMALE);
        condition.StringValue = "ALARM";
        condition.AxisValue.Name = "Lean";
        condition.UseDynamicValue = each.Right.has_value();
        if (each.Right) condition.SetExpressionValue(*each.Right);
        // The check runs on a copy of the target, so the table also covers that copying carries
        // over the groups with their operators and values.
        TargetObject copy(&target);
        EXPECT_EQ(Passes(copy), each.Expected) << SelectionTools::TypeToStr(each.Left) << ", case " << &each - cases;
    }
}

// The hunter stands 3 from the rival and exactly 500 from its home, so the stopping distance of
// 500 just reaches it. The types naming the active or home target therefore hold, although the
// candidate being checked is the rival.
TEST_F(SelectionTest, APositionConditionAsksTheTargetThatItNames) {
    using enum TargetSelectorPositionType;
    React();
    TargetObject& target = Candidate("Rival");
    target.Move().RandomRange = 1;
    Home()->Move().StoppingDistance = 500;
    SelectionConditionObject& condition = AddGroup(target, AND, Expression::OwnerPosition);
    condition.UseUpdateLastPosition = true;
    for (const auto& [type, holds] : {std::pair{TargetMovePosition, false},
                                      {TargetMaxRange, true},
                                      {ActiveTargetMovePosition, true},
                                      {HomeTargetMaxRange, true},
                                      {PatrolTargetMaxRange, false}}) {
        condition.PositionType = type;
        // Without this reset, the position written by an earlier success would remain and make a
        // later failure look like an update. On success it is the rival's position that is stored,
        // even when the condition asked about home.
        target.Move().LastKnownPosition = {};
        EXPECT_EQ(Passes(target), holds) << static_cast<int>(type);
        EXPECT_EQ(target.Move().LastKnownPosition, holds ? Vec3(3, 0, 0) : Vec3());
    }
}

TEST_F(SelectionTest, ExpressionsReadTheirOwnSubject) {
    using enum SelectionExpressionType;
    React();
    TargetObject* rival = &Candidate("Rival");
    TargetObject* prey = &Candidate("A/Prey");
    // Setting the rival active by hand turns home into the last target, so the Target,
    // ActiveTarget and LastTarget expressions can be told apart below.
    Hunter().SetActiveTarget(rival);
    Hunter().Status().SetHungerInPercent(12);
    Rival().Status().SetDamageInPercent(60);
    Make<VornWorldEnvironment>().TimeMinutes = 41;

    const SelectorObject selector(Hunter());
    // Health follows from damage: 100 - 60 = 40, which is under the rival's FitnessVitalityLimit
    // of 50, so it also counts as injured further down. TargetOdourIntensity drops the fraction of
    // 2.75, while the ActiveTarget variant keeps it.
    const std::pair<Expression, float> numbers[] = {
        {OwnHunger, 12},
        {CreatureHunger, 0},
        {CreatureDamage, 60},
        {CreatureHealth, 40},
        {TargetDistance, 3},
        {TargetOdourIntensity, 2},
        {ActiveTargetOdourIntensity, 2.75f},
        {TargetOdourIntensityByDistance, 2.75f / 4},
        {TargetOdourIntensityNet, 2.75f / 4},
        {TargetOdourRange, 9},
        {LastTargetOdourRange, 25},
        {OwnSlot0Amount, 0},
        {TargetSlot0Amount, 2},
        {ActiveTargetSlot0MaxAmount, 5},
        {TargetSlot1Amount, 1},
        {TargetSlot2Amount, 0},
        {LastTargetSlot0Amount, 1},
        {EnvironmentTimeMinute, 41},
    };
    for (const auto& [type, expected] : numbers)
        EXPECT_FLOAT_EQ(selector.GetFloatValue(rival, type), expected) << SelectionTools::TypeToStr(type);
    EXPECT_EQ(Rival().Status().Inventory().AvailableSlots(), 1);

    EXPECT_EQ(selector.GetGameObject(rival, LastTargetGameObject), &Find("Home"));
    EXPECT_EQ(selector.GetStringValue(rival, LastTargetParentName), "Yard");
    // The argument is the prey, yet the answer is the rival's odour, because ActiveTarget
    // expressions read the hunter's active target and ignore the argument.
    EXPECT_EQ(selector.GetEnumValue(prey, ActiveTargetOdour), static_cast<int>(OdourType::MUSKY));
    EXPECT_EQ(selector.GetEnumValue(prey, TargetEntityType), static_cast<int>(EntityClassType::Player));
    EXPECT_TRUE(selector.GetBooleanValue(rival, LastTargetHasParent));
    EXPECT_TRUE(selector.GetBooleanValue(Home(), TargetIsLastTarget));
    EXPECT_TRUE(selector.GetBooleanValue(rival, CreatureIsInjured));
    EXPECT_FALSE(selector.GetBooleanValue(prey, CreatureIsInjuredOrDead));
    EXPECT_TRUE(selector.GetBooleanValue(rival, OwnerIsSelectedByTarget));
    EXPECT_FALSE(selector.GetBooleanValue(prey, OwnerIsSelectedByTarget));
    EXPECT_TRUE(selector.GetBooleanValue(Home(), OwnerIsSelectedByTarget));
}

TEST_F(SelectionTest, WhatIsMissingReadsAsNeutral) {
    const SelectorObject selector(Hunter());
    TargetObject unbound;
    // The upper bound is included on purpose of coverage: 237 lies one past the last number that
    // has a name, so an unknown type must read as neutral too.
    for (int number = static_cast<int>(Expression::ActiveTargetGameObject); number <= 237; ++number) {
        const auto type = static_cast<Expression>(number);
        const std::string_view name = SelectionTools::TypeToStr(type);
        SCOPED_TRACE(name);
        // For entity type and odour the neutral enumerator is not 0, so code that tests an enum
        // result against 0 would take a missing target for a real one.
        const int enumerator = name.ends_with("EntityType") ? 26 : name.ends_with("Odour") ? 8 : 0;
        EXPECT_EQ(selector.GetEnumValue(nullptr, type), enumerator);
        EXPECT_EQ(selector.GetEnumValue(&unbound, type), enumerator);
        EXPECT_EQ(selector.GetFloatValue(nullptr, type), 0);
        EXPECT_FALSE(selector.GetBooleanValue(nullptr, type));
        EXPECT_EQ(selector.GetStringValue(&unbound, type), "");
        EXPECT_EQ(selector.GetGameObject(&unbound, type), nullptr);
    }
}

TEST_F(SelectionTest, TheAdvancedPriorityIsScaledAndClamped) {
    SelectionCriteriaObject criteria;
    criteria.Priority = 120;
    EXPECT_EQ(criteria.GetPriority(TargetType::HOME), 0);
    EXPECT_EQ(criteria.GetPriority(TargetType::ESCORT), 120);
    criteria.UseAdvanced = true;
    EXPECT_EQ(criteria.GetPriority(TargetType::ESCORT), 100);

    criteria.Priority = 35;
    criteria.SetRelevanceMultiplier(3);
    // The multiplier of 3 is limited to 1, and the result is 35 + 35 * 1 = 70. Lowering it by 1.5
    // gives -0.5, so 35 - 17.5 = 17.5, and GetPriority cuts that down to the whole number 17.
    EXPECT_EQ(criteria.DynamicPriority(), 70);
    EXPECT_EQ(criteria.UpdateRelevance(-1.5f), 17.5f);
    EXPECT_EQ(criteria.GetPriority(TargetType::ESCORT), 17);
}

// For the range, an unused or zero value becomes infinity, while a negative one is passed through
// unchanged. For the angle, 0 means no limit, and 180 or a negative value is turned into it,
// whereas 179.5 is kept.
TEST(SelectionCriteria, OnlyARangeAboveZeroAndAnAngleWithinAHalfTurnLimit) {
    const struct {
        bool Use;
        float Value;
        float Range;
        float Angle;
    } cases[] = {
        {true, 0, platform::kInfinity, 0}, {true, 5, 5, 5},     {false, 5, platform::kInfinity, 0},
        {true, 179.5f, 179.5f, 179.5f},    {true, 180, 180, 0}, {true, -5, -5, 0},
    };
    for (const auto& each : cases) {
        SelectionCriteriaObject criteria;
        criteria.UseSelectionRange = criteria.UseSelectionAngle = each.Use;
        criteria.SelectionRange = criteria.SelectionAngle = each.Value;
        EXPECT_EQ(criteria.FixedSelectionRange(), each.Range) << &each - cases;
        EXPECT_EQ(criteria.FixedSelectionAngle(), each.Angle) << &each - cases;
    }
}

// The copy is taken one frame in. After exactly one more second, equal to the Span, both timers
// still answer true, and one tick later the copy answers false.
TEST_F(SelectionTest, CopyingATimerStartsItsSource) {
    RetainingTimeObject source;
    source.Enabled = true;
    source.Span = 1;
    Step(1, kTick);
    RetainingTimeObject copy(&source);
    RunFor(1, kTick);
    EXPECT_TRUE(source.Update(false));
    EXPECT_TRUE(copy.Update());
    Step(1, kTick);
    EXPECT_FALSE(copy.Update());
}

TEST(SelectionExpressions, AreKnownByName) {
    using enum SelectionExpressionDataType;
    std::map<SelectionExpressionDataType, int> counts;
    for (int number = 0; number < 237; ++number) {
        const auto type = static_cast<Expression>(number);
        EXPECT_EQ(SelectionTools::StrToType(SelectionTools::TypeToStr(type)), type);
        ++counts[SelectionTools::DataType(type)];
    }
    // The counts add up to 237, the number of named expressions. Adding an expression or changing
    // its data type means updating this table and the other places that use 237.
    const std::map<SelectionExpressionDataType, int> expected{{DYNAMICNUMBER, 149}, {BOOLEAN, 32}, {NUMBER, 15},
                                                              {UNDEFINED, 12},      {ENUM, 12},    {STRING, 10},
                                                              {OBJECT, 5},          {KEYCODE, 1},  {AXIS, 1}};
    EXPECT_EQ(counts, expected);

    Expression cache = Expression::OwnAge;
    // The numeric value is pinned as well, so inserting an expression ahead of this one fails here
    // even if all names still resolve.
    EXPECT_EQ(static_cast<int>(SelectionTools::Type(cache, "TargetDistance")), 164);
    EXPECT_EQ(cache, Expression::TargetDistance);
    // Names are case sensitive, and one that is not recognised yields OwnGameObject instead of an
    // error.
    EXPECT_EQ(SelectionTools::Type(cache, "targetdistance"), Expression::OwnGameObject);
}

TEST_F(SelectionTest, TheMenusOfferWhatSuitsTheTarget) {
    using Condition = SelectionConditionObject;
    // A menu contains " " entries between its names, so they are subtracted before counting. The
    // result is unsigned, hence the u suffix on the expected numbers.
    const auto names = [](Condition::Menu menu) { return menu.size() - std::ranges::count(menu, " "); };
    const auto target_menu = [&](std::string_view path) {
        // Only the flag for target expressions is set, so the count depends on what the object at
        // the path can offer.
        return Condition::GetSelectionExpressions(&Candidate(path), false, true, false, false, false, false);
    };
    EXPECT_EQ(names(Condition::GetSelectionExpressions(&Candidate("Rival"), true, true, true, true, true, true)), 237u);
    EXPECT_EQ(names(target_menu("A/Prey")), 45u);  // No odour.
    EXPECT_EQ(names(target_menu("Home")), 21u);    // Nor slots, age or durability.
    EXPECT_TRUE(Condition::GetSelectionExpressions(nullptr, true, true, true, true, true, true).empty());

    EXPECT_EQ(Condition::GetValueSelectionExpressions(Expression::OwnHunger), Condition::Menu{"CreatureHunger"});
    EXPECT_EQ(Condition::GetValueSelectionExpressions(Expression::OwnerPosition).size(), 237u);
    // Five expressions have the data type OBJECT, and leaving out the one being compared gives
    // four.
    EXPECT_EQ(Condition::GetValueSelectionExpressionsByType(Expression::OwnGameObject).size(), 4u);
}

}  // namespace
}  // namespace Vorn::Creatures
