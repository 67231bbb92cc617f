/*
 * Runs whole creatures frame by frame and checks what they choose to do: which target they take,
 * which behaviour mode follows, and how damage, commands, sight and removal act on them. Most
 * tests lay a few settings over the walker template, load a world and let time pass. A target is
 * chosen at intervals, not every frame, so a test that changes the scene waits for the next
 * selection or forces it. A pursued entity lists its pursuers, and that list has to follow each
 * change of target.
 */
#include "creatures/behaviour/group_messages.h"
#include "creatures/behaviour/influences.h"
#include "creatures/behaviour/interaction/interaction.h"
#include "creatures/behaviour/modes/behaviour.h"
#include "creatures/behaviour/modes/behaviour_rule.h"
#include "creatures/core/core_fixture.h"
#include "creatures/core/essentials.h"
#include "creatures/motion/move_object.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigid_body.h"
#include "world/audio/audio_player.h"

namespace Vorn::Creatures {
namespace {

/// Notes the game time of each reaction that chooses a target.
class WatchedCreature : public VornCreatureControl {
public:
    std::vector<float> Selections;

protected:
    void ReactComplete() override { Selections.push_back(platform::GameTime()); }
};

class CreatureHubTest : public CreatureCoreTest {
protected:
    // Starts with a comma because it follows a walker in the list. At x = 30 the player is out of
    // the hunting range of 10 until a test moves it.
    static constexpr const char* kPlayer =
        R"(, {"name": "Player", "position": [30, 0, 0], "components": {"VornCreaturePlayer": {}, "SphereCollider": {}}})";

    /// Hub members for hunting the player, with more members of the interactor and of its selectors.
    static std::string Hunting(const std::string& interactor = "",
                               const std::string& selectors = R"("SelectionRange": 10)") {
        return R"("Interaction": {"Interactors": [{"Enabled": true, "TargetName": "Player", "Behaviour": {"BehaviourModeKey": "HUNT"},
            "Selectors": {"Priority": 50, )" +
               selectors + "}" + interactor + "}]}";
    }
    // The longest wait between two selections is 0.625 s; one frame is added because a selection
    // falls on a frame.
    bool RunUntilTargetIs(std::string_view name) {
        return RunUntil([&] { return Zombie().ActiveTargetGameObject() == &Find(name); }, 0.625f + kFrame);
    }
    bool IsPursued(std::string_view name) { return Get<VornCreatureEntity>(name).TargetExists(&Zombie()); }
};

TEST_F(CreatureHubTest, GoesHomeUntilThePlayerComesInRange) {
    LoadWorld(Walker(Hunting()) + kPlayer);
    EXPECT_EQ(Zombie().Creature().ActiveTarget(), nullptr) << "it reacted at its enable, while spawning";
    Step();
    ASSERT_NE(Zombie().Creature().ActiveTarget(), nullptr);
    EXPECT_EQ(Zombie().Creature().ActiveTarget()->Type(), TargetType::HOME);
    RunFor(1);
    EXPECT_EQ(Zombie().BehaviourModeKey(), "WALK");
    EXPECT_NEAR(Zombie().Velocity().z, 1, 0.05f);
    EXPECT_TRUE(IsPursued("Home"));

    std::string change;
    Zombie().OnBehaviourModeChanged.Subscribe(Zombie(),
                                              [&](SceneObject*, BehaviourModeObject* mode, BehaviourModeObject* last) {
                                                  change = last->Key + ">" + mode->Key;
                                              });
    Place("Player", {8, 0, 0});
    ASSERT_TRUE(RunUntilTargetIs("Player"));
    EXPECT_EQ(change, "WALK>HUNT");
    EXPECT_EQ(Zombie().Creature().PreviousTargetName(), "Home");
    EXPECT_TRUE(IsPursued("Player"));
    EXPECT_FALSE(IsPursued("Home"));

    // A creature that is destroyed has to take itself off its target's list of pursuers.
    platform::DestroyNow(&Find("Zombie"));
    EXPECT_TRUE(Get<VornCreatureEntity>("Player").TargetEntities().empty());
}

TEST_F(CreatureHubTest, WithoutAHomeItNeverTakesATarget) {
    LoadWorld(Walker(Hunting()) + kPlayer);
    Find("Home").SetActive(false);
    Place("Player", {8, 0, 0});
    RunFor(2);
    EXPECT_EQ(Zombie().Creature().ActiveTarget(), nullptr);
}

TEST_F(CreatureHubTest, ATargetThatIsDroppedFromItsListIsLeftSafely) {
    LoadWorld(Walker(Hunting()) + kPlayer);
    Place("Player", {8, 0, 0});
    RunFor(1.5f);
    ASSERT_TRUE(IsPursued("Player"));
    // This discards the list that holds the active target. A single frame, without waiting for a
    // paced selection, has to bring Home back and clear the player's list of pursuers.
    Zombie().Creature().Interaction().SetInteractors(nullptr);
    Step();
    EXPECT_EQ(Zombie().ActiveTargetGameObject(), &Find("Home"));
    EXPECT_FALSE(IsPursued("Player"));
}

TEST_F(CreatureHubTest, TheModeFollowsTheDistanceFromHomeOrFromATargetThatNamesNone) {
    LoadWorld(Walker(R"("Essentials": {"Target": {"Move": {"Enabled": true, "RandomRange": 20}},
        "BehaviourModeLeisure": "HUNT", "BehaviourModeRendezvous": "HURT", "BehaviourModeRun": "DEAD"})"));
    const auto mode_at = [this](Vec3 position) {
        Place("Zombie", position);
        Zombie().Status().IsReactionForced = true;
        Step();
        return Zombie().BehaviourModeKey();
    };
    EXPECT_EQ(mode_at({}), "WALK");
    // Home's random range of 20 puts the move position somewhere around z = 500. The spot 10 to
    // the other side of Home is within that range but at least 10 from the move position, so the
    // leisure mode applies and not the rendezvous mode.
    const Vec3 spot = Zombie().Creature().ActiveTargetMovePosition();
    EXPECT_EQ(mode_at({0, 0, spot.z > 500 ? 490.0f : 510.0f}), "HUNT");
    EXPECT_EQ(mode_at(spot), "HURT");

    EssentialsObject& essentials = Zombie().Creature().Essentials();
    // With these two cleared, the idle mode stands in at the move position and the run mode on the
    // way.
    essentials.BehaviourModeTravel = essentials.BehaviourModeRendezvous = "";
    EXPECT_EQ(mode_at(spot), "IDLE");
    EXPECT_EQ(mode_at({}), "DEAD");
}

TEST_F(CreatureHubTest, SelectionsArePacedByReactionTimeAndFitness) {
    LoadWorld("");
    auto& creature = Make<WatchedCreature>("Zombie");
    creature.Creature().Essentials().Target().SetTargetByGameObject(&Find("Home"));
    const auto expect_gaps = [&](float seconds, float least, float most) {
        // The last time is kept as the start of the first gap, so one selection must have been
        // made already. Three entries are the least that give two gaps.
        creature.Selections = {creature.Selections.back()};
        RunFor(seconds);
        ASSERT_GT(creature.Selections.size(), 2u);
        for (std::size_t i = 1; i < creature.Selections.size(); ++i) {
            EXPECT_THAT(creature.Selections[i] - creature.Selections[i - 1],
                        testing::AllOf(testing::Ge(least), testing::Le(most + kFrame)));
        }
    };
    ASSERT_EQ(creature.Selections.size(), 1u);
    Step();
    expect_gaps(10, 0.375f, 0.625f);

    StatusObject& status = creature.Status();
    status.UseAdvanced = true;
    status.ReactionTimeFitnessMultiplier = 1;
    status.StaminaHealthMultiplier = 0;
    // The 60 percent of fitness now missing add 6 seconds to both limits: 0.375 becomes 6.375 and
    // 0.625 becomes 6.625.
    status.SetDamageInPercent(60);
    ASSERT_EQ(status.FitnessInPercent(), 40);
    expect_gaps(20, 6.375f, 6.625f);

    // The long delay keeps the dead creature in the scene, so it is death and not removal that
    // ends the selections.
    status.RemovingDelay = 100;
    status.Kill();
    creature.Selections.clear();
    RunFor(20);
    EXPECT_TRUE(creature.Selections.empty());
}

TEST_F(CreatureHubTest, ReactsOnceAFrameHoweverItIsSwitched) {
    LoadWorld(Walker());
    int reactions = 0;
    Zombie().OnUpdate.Subscribe(Zombie(), [&] { ++reactions; });
    const auto reactions_in_ten_frames = [&] {
        Step(1, 0.05f);
        reactions = 0;
        Step(10, 0.05f);
        return reactions;
    };
    EXPECT_EQ(reactions_in_ten_frames(), 10);
    // Switching off and on must not leave two loops running, which would give 20.
    Zombie().SetEnabled(false);
    Zombie().SetEnabled(true);
    EXPECT_EQ(reactions_in_ten_frames(), 10);
    Zombie().RuntimeBehaviour().UseCoroutine = false;
    EXPECT_EQ(reactions_in_ten_frames(), 10);
    Zombie().SetEnabled(false);
    EXPECT_EQ(reactions_in_ten_frames(), 0);
}

TEST_F(CreatureHubTest, DisablingLeavesItIdleAndEnablingRevivesIt) {
    LoadWorld(Walker());
    RunFor(1);
    Zombie().ApplyDamage(30);
    // Disabling keeps the damage and the place in the group; it is the enabling that heals and
    // forgets the target.
    Zombie().SetEnabled(false);
    const Vec3 position = PositionOf(Find("Zombie"));
    RunFor(1);
    EXPECT_EQ(Zombie().BehaviourModeKey(), "IDLE");
    EXPECT_EQ(PositionOf(Find("Zombie")), position);
    EXPECT_TRUE(Group("Zombie").IsRegistered(&Find("Zombie")));
    EXPECT_EQ(Zombie().StatusDamageInPercent(), 30);

    Zombie().SetEnabled(true);
    EXPECT_EQ(Zombie().StatusDamageInPercent(), 0);
    EXPECT_EQ(Zombie().Creature().ActiveTarget(), nullptr);
    EXPECT_FALSE(IsPursued("Home"));
}

TEST_F(CreatureHubTest, StandardModesAreForcedOnlyWhenEnabled) {
    LoadWorld(Walker(
        R"("Essentials": {"BehaviourModeWounded": "HURT", "BehaviourModeRepose": "HUNT", "BehaviourModeDeadEnabled": false},
        "Status": {"FitnessVitalityLimit": 50, "RemovingDelayMin": 9, "RemovingDelayMax": 9})"));
    EssentialsObject& essentials = Zombie().Creature().Essentials();
    Step(2);
    // The damage brings the creature under the vitality limit of 50, which calls for the repose
    // mode, but that is not enabled yet.
    Zombie().ApplyDamage(60);
    Step();
    EXPECT_EQ(Zombie().BehaviourModeKey(), "WALK");
    essentials.BehaviourModeImpact = "HUNT";
    Zombie().ApplyImpact(Vec3::Forward(), 1);
    EXPECT_EQ(Zombie().BehaviourModeKey(), "WALK");
    essentials.BehaviourModeImpactEnabled = true;
    Zombie().ApplyImpact(Vec3::Forward(), 1);
    EXPECT_EQ(Zombie().BehaviourModeKey(), "HUNT");

    essentials.BehaviourModeWoundedEnabled = essentials.BehaviourModeReposeEnabled = true;
    // The wounded mode comes with the blow itself, without a frame in between. Later the low
    // fitness brings on the repose mode, which is HUNT like the impact mode; HURT in between tells
    // the two apart.
    Zombie().ApplyDamage(1);
    EXPECT_EQ(Zombie().BehaviourModeKey(), "HURT");
    RunFor(1);
    EXPECT_EQ(Zombie().BehaviourModeKey(), "HUNT");

    Zombie().IsPaused = true;
    Step();
    EXPECT_EQ(Zombie().BehaviourModeKey(), "IDLE");
}

TEST_F(CreatureHubTest, AFallForcesItsModeAndShowsInTheAnimatorValues) {
    // The number keys pick entries of the template's list of modes, so 4 is HURT. The floor's top
    // lies at y = 0 and reaches 25 each way, enough for a short walk at 1 a second.
    LoadWorld(
        Walker(R"("Essentials": {"BehaviourModeFall": "HURT", "BehaviourModeFallEnabled": true},
        "Behaviour": {"BehaviourModes": {"4": {"Rules": [{"Move": {"Enabled": true}}]}}},
        "Move": {"GroundCheck": "RAYCAST", "GroundLayer": {"Enabled": true, "Layers": ["Default"]}})") +
        R"(, {"name": "Floor", "position": [0, -0.5, 0], "scale": [50, 1, 50], "components": {"BoxCollider": {}}})");
    const auto is_grounded = [this] { return Zombie().GetDynamicBooleanValue(DynamicBooleanValueType::IsGrounded); };
    RunFor(1);
    EXPECT_TRUE(is_grounded());
    EXPECT_NEAR(Zombie().GetDynamicFloatValue(DynamicFloatValueType::MoveForwardSpeed), 1, 1e-3f);

    Place("Zombie", {0, 20, 0});
    Step(3);
    EXPECT_EQ(Zombie().BehaviourModeKey(), "HURT");
    EXPECT_FALSE(is_grounded());
    EXPECT_NEAR(Zombie().GetDynamicFloatValue(DynamicFloatValueType::Altitude), 20, 1);
    EXPECT_TRUE(RunUntil([&] { return is_grounded() && Zombie().BehaviourModeKey() == "WALK"; }));
}

TEST_F(CreatureHubTest, AWornOutCreatureGoesHomeUntilItHasRecovered) {
    LoadWorld(Walker(Hunting() + R"(, "Status": {"FitnessRecreationLimit": 50})") + kPlayer);
    Place("Player", {5, 0, 0});
    ASSERT_TRUE(RunUntilTargetIs("Player"));
    // Damage of 50 meets the recreation limit, which sends the creature home with the player still
    // in range. Healing 1 lifts it over the limit again.
    Zombie().ApplyDamage(50);
    ASSERT_TRUE(RunUntilTargetIs("Home"));
    Zombie().ApplyDamage(-1);
    EXPECT_TRUE(RunUntilTargetIs("Player"));
}

TEST_F(CreatureHubTest, TheActiveTargetActsOnItsPursuerAfterEveryFrame) {
    LoadWorld(
        Walker(R"("Essentials": {"Target": {"Influences": {"Enabled": true, "UseInterval": true, "Stress": 1}}})"));
    // Stress 1 for each frame makes 10, so the frame that first selects the target counts already.
    Step(10);
    EXPECT_EQ(Zombie().StatusStressInPercent(), 10);
}

TEST_F(CreatureHubTest, TriggeredEventsGoToItselfForARuleAndToTheTargetForATarget) {
    const auto hurt = [](const std::string& amount) {
        return R"("Events": {"Enabled": true, "Events": [{"Enabled": true, "UseTrigger": true,
            "Event": {"FunctionName": "ApplyDamage", "ParameterType": "Float", "ParameterFloat": )" +
               amount + "}}]}";
    };
    // The rule event sits on mode 1, HUNT, so both events can be reached once the player is
    // hunted. Their amounts differ, which shows who was hit by which.
    LoadWorld(Walker(Hunting("," + hurt("30")) + R"(, "Behaviour": {"BehaviourModes": {"1": {"Rules": [{)" + hurt("5") +
                     "}]}}}") +
              kPlayer);
    auto& player = Get<VornCreatureEntity>("Player");
    player.Status().Enabled = true;
    const auto trigger_both = [this](int index) {
        Find("Zombie").SendMessage("TriggerBehaviourRuleEvent", index);
        Find("Zombie").SendMessage("TriggerTargetEvent", index);
    };
    trigger_both(0);  // It has neither a rule nor a target yet.
    Place("Player", {5, 0, 0});
    ASSERT_TRUE(RunUntilTargetIs("Player"));
    // Each list has a single event, so index 1 points past its end and must do nothing. Index 0
    // then hits once: 5 on the creature, and 100 - 30 = 70 left to the player.
    trigger_both(1);
    trigger_both(0);
    EXPECT_EQ(Zombie().StatusDamageInPercent(), 5);
    EXPECT_EQ(player.Durability(), 70);
}

TEST_F(CreatureHubTest, ARulesSoundIsPlayedOnRequest) {
    LoadWorld(Walker(R"("Behaviour": {"BehaviourModes": {"0": {"Rules": [{
        "Move": {"Enabled": true}, "Audio": {"Enabled": true}}]}}})"));
    Find("Zombie").SendMessage("TriggerBehaviourRuleAudio");  // It has no rule yet.
    Step(3);
    BehaviourObject& behaviour = Zombie().Creature().Behaviour();
    ASSERT_EQ(Zombie().BehaviourModeKey(), "WALK");
    // The clip arrives after the rule has begun, so it stays silent until it is asked for.
    behaviour.ActiveBehaviourModeRule()->Audio().AddClip(platform::AudioClip::Silence("groan", 1));
    const auto is_heard = [&] {
        const platform::AudioSource* source = behaviour.BehaviourAudioPlayer().Source();
        return source && source->IsPlaying();
    };
    EXPECT_FALSE(RunUntil(is_heard, 0.2f));
    Find("Zombie").SendMessage("TriggerBehaviourRuleAudio");
    EXPECT_TRUE(RunUntil(is_heard, 0.2f));
}

TEST_F(CreatureHubTest, InteractorsAreDetectedForEnabledGroupsOfCreaturesAndPlayers) {
    LoadWorld(Walker() + "," + Walker("", R"(, "name": "Ghoul")") + R"(, {"template": "axe"})" + kPlayer);
    // This shuts out the creature's own group. The axe is passed over because it is an item,
    // neither creature nor player.
    Group("Zombie").Enabled = false;
    Zombie().Creature().AutoDetectInteractors();
    std::vector<std::string> names;
    for (const auto& interactor : Zombie().Creature().Interaction().Interactors())
        names.push_back(interactor->TargetName());
    EXPECT_THAT(names, testing::ElementsAre("Ghoul", "Player"));
}

TEST_F(CreatureHubTest, OutsidePlayAResetDiscardsTheSettings) {
    LoadWorld(Walker(Hunting()));
    Step(2);
    // Play is switched off for the reset alone and resumes before the next frames, which show that
    // the creature runs on bare settings and still has its owner.
    GetEngine().IsPlaying = false;
    Zombie().Reset();
    GetEngine().IsPlaying = true;
    Step(2);
    EXPECT_EQ(Zombie().Creature().Essentials().BehaviourModeIdle, "");
    EXPECT_TRUE(Zombie().Creature().Interaction().Interactors().empty());
    EXPECT_EQ(Zombie().Status().Owner(), &Find("Zombie"));
}

TEST_F(CreatureHubTest, AFavouredModeHoldsItsTargetAgainstAllButAHigherOne) {
    for (const auto& [priority, holds] : {std::pair("5", true), {"6", false}}) {
        LoadWorld(Walker(Hunting() + R"(, "Behaviour": {"BehaviourModes": {
            "0": {"Favoured": {"Enabled": true, "MinRuntime": 2, "MaxRuntime": 2, "FavouredPriority": 5}},
            "1": {"Favoured": {"Enabled": true, "FavouredPriority": )" +
                         priority + "}}}}") +
                  kPlayer);
        Place("Player", {5, 0, 0});
        // WALK holds for 2 seconds at priority 5. At 1.9 s the player has taken over if its mode
        // has 6, but not if it has 5 as well. By 2.8 s the hold and the longest wait, 2 + 0.625,
        // are over.
        RunFor(1.9f);
        EXPECT_EQ(IsPursued("Home"), holds);
        RunFor(0.9f);
        EXPECT_TRUE(IsPursued("Player"));
    }
}

TEST_F(CreatureHubTest, ADeadlockTakesItsActionAtTheNextSelection) {
    for (const auto& [action, mode] : {std::pair("DIE", "DEAD"), {"BEHAVIOUR", "HURT"}, {"UPDATE", "WALK"}}) {
        // At 1 unit a second a walker cannot cover 50 in time, so it is taken for stuck. The
        // selection that follows clears the state and takes the action.
        LoadWorld(Walker(
            std::string(
                R"("Move": {"Deadlock": {"Enabled": true, "MinMoveDistance": 50, "Behaviour": "HURT", "Action": ")") +
            action + R"("}})"));
        const MoveDeadlockObject& deadlock = Zombie().Creature().Move().Deadlock();
        // The delay keeps the creature that dies in the scene until its mode has been read.
        Zombie().Status().RemovingDelay = 9;
        ASSERT_TRUE(RunUntil([&] { return deadlock.Deadlocked(); })) << action;
        ASSERT_TRUE(RunUntil([&] { return !deadlock.Deadlocked(); }, 1));
        Step();
        EXPECT_EQ(Zombie().BehaviourModeKey(), mode);
    }
}

TEST_F(CreatureHubTest, ACommandReachesTheWholeGroupAndNoOther) {
    const std::string hunter = Walker(Hunting(R"(, "GroupMessage": {"Type": "COMMAND", "Command": "GO"})"));
    LoadWorld(hunter + "," + Walker() + "," + Walker() + "," + Walker("", R"(, "name": "Ghoul")") + kPlayer);
    const auto members = Group("Zombie").ActiveObjects();
    const auto commands = [&] {
        std::string all = Get<VornCreatureControl>("Ghoul").Message().LastReceivedCommand;
        for (const SceneObject* member : members)
            all += "," + member->GetComponent<VornCreatureControl>()->Message().LastReceivedCommand;
        return all;
    };
    // Spawn takes back the member just removed, and another is then left removed. Both must still
    // get the command, and the reused one must not be subscribed twice, which would log a fourth
    // receipt.
    WorldManager::Remove(members[1]);
    WorldManager::Spawn(members[0], {}, {});
    WorldManager::Remove(members[2]);

    Place("Player", {5, 0, 0});
    RunFor(1);
    EXPECT_EQ(commands(), ",GO,GO,GO");
    EXPECT_EQ(CountLogged("receive from ID"), 3) << "a reused member is subscribed once";
    Place("Player", {50, 0, 0});
    RunFor(1);
    EXPECT_EQ(commands(), ",,,");
}

TEST_F(CreatureHubTest, ItHuntsWhatItSeesAndRemembersWhere) {
    LoadWorld(
        Walker(Hunting("", R"("UseVisibilityCheck": true)") + R"(, "Essentials": {"BehaviourModeTravel": "IDLE"},
        "Status": {"Sensoria": {"Enabled": true, "VisualRange": 20}})") +
        kPlayer +
        R"(, {"name": "Wall", "position": [0, 0, 5], "scale": [9, 9, 1], "active": false, "components": {"BoxCollider": {}}})");
    const Vec3 seen_at(0, 1.6f, 10.15f);
    Place("Player", seen_at);
    const StatusObject& status = Zombie().Status();
    EXPECT_NEAR(status.ObjectVisibility(&Find("Player")), 25, 1e-3f);
    ASSERT_TRUE(RunUntilTargetIs("Player"));
    const TargetObject& player = *Zombie().Creature().ActiveTarget();
    EXPECT_EQ(player.Move().LastKnownPosition, seen_at);

    Find("Wall").SetActive(true);
    // The wall now hides the player, who moves a little as well, so a position wrongly updated
    // behind the wall would show.
    Place("Player", {1, 1.6f, 10});
    ASSERT_TRUE(RunUntilTargetIs("Home"));
    EXPECT_EQ(status.ObjectVisibility(&Find("Player")), 0);
    EXPECT_EQ(player.Move().LastKnownPosition, seen_at);
    bool in_view = false;
    Vec3 position;
    // The field of view asks for direction, not for a free line of sight, so the hidden player is
    // still in it.
    EXPECT_TRUE(status.ObjectInFieldOfView(&Find("Player"), in_view, position));

    // From here on two objects are called Player, so the target's own object is passed instead of
    // one found by name.
    Find("Wall").SetName("Player");
    EXPECT_GT(status.ObjectVisibility(player.TargetGameObject()), 0) << "a namesake in the way counts as the object";
}

TEST_F(CreatureHubTest, TheLostAndTheCulledAreRemoved) {
    // The first two lie either side of the depth limit, 200 below. The others lie on the camera's
    // line of view along +z: the limit ahead is between 199 and 201, while behind it 101 is
    // already too far.
    const struct {
        Vec3 Position;
        bool Stays;
    } cases[] = {{{0, -199.9f, 0}, true},
                 {{0, -200, 0}, false},
                 {{0, 0, 199}, true},
                 {{0, 0, 201}, false},
                 {{0, 0, -101}, false}};
    const std::string objects = Walker() + R"(, {"name": "Eye", "tag": "MainCamera", "components": {"Camera": {}}})";
    const auto step_at = [this](Vec3 position) {
        Zombie().RuntimeBehaviour().UseRemoveOnLost = Zombie().RuntimeBehaviour().CullingOptions().Enabled = true;
        Place("Zombie", position);
        Step();
    };
    for (const auto& each : cases) {
        LoadWorld(objects);
        step_at(each.Position);
        EXPECT_EQ(Group("Zombie").IsSuspended(&Find("Zombie")), !each.Stays) << &each - cases;
    }
    // Without a register there is no group to set the creature aside in, so it is destroyed and
    // the Ref turns null.
    Load("[" + objects + "]");
    const Ref<SceneObject> zombie = &Find("Zombie");
    step_at({0, 0, 201});
    EXPECT_FALSE(zombie);
}

TEST_F(CreatureHubTest, AnInfluencePushesAwayFromTheAttacker) {
    LoadWorld(Walker("", "", R"(, "RigidBody": {"Mass": 2})"));
    InfluenceDataObject fright;
    fright.Enabled = true;
    fright.Stress = 20;
    // The push runs from the point (-3, 0, 0) towards the creature, not along the direction given.
    // A force of 8 on a mass of 2 gives a speed of 4.
    Zombie().ApplyInfluence(&fright, Vec3::Up(), {-3, 0, 0}, nullptr, 8);
    EXPECT_EQ(Zombie().StatusStressInPercent(), 20);
    EXPECT_TRUE(IsNear(Zombie().ObjectRigidbody()->Velocity(), {4, 0, 0}));
}

TEST_F(CreatureHubTest, EveryBehaviourEventOnOfferCanBeCalled) {
    for (const auto& [name, component_class] : GetEngine().Types().All()) {
        if (!name.starts_with("VornCreature")) continue;
        auto* component = platform::CreateObject("Thing").AddComponent(*component_class).As<VornWorldBehaviour>();
        if (!component) continue;
        for (const auto& event : component->BehaviourEvents()) {
            // The function names are plain strings, so the compiler cannot catch one that matches
            // no method.
            EXPECT_TRUE(component->GetType().HasMethod(event->FunctionName)) << name << "." << event->FunctionName;
        }
    }
}

TEST_F(CreatureHubTest, EssentialsAreCopiedIntoTheSameHome) {
    LoadWorld(
        Walker(R"("Essentials": {"AnimationDead": {"Enabled": true}, "Target": {"Selectors": {"Priority": 7}}})"));
    EssentialsObject copy;
    // Taken before the copy, this reference has to stay valid and show the new priority, so Copy
    // must fill the existing target and not replace it.
    const TargetObject& home = copy.Target();
    copy.Copy(&Zombie().Creature().Essentials());
    EXPECT_EQ(copy.BehaviourModeDead, "DEAD");
    EXPECT_TRUE(copy.AnimationDead->Enabled);
    EXPECT_EQ(home.Selectors().Priority, 7);
}

TEST_F(CreatureHubTest, ReusedBesideAWallItIsHeldWhereItNowStands) {
    LoadWorld(Walker(R"("Move": {"OverlapPrevention": {"OverlapPreventionType": "SPHERE"}})") +
              R"(, {"name": "Wall", "position": [40, 0, 1.5], "components": {"BoxCollider": {}}})");
    // The walk gives the creature old positions to forget. The wall's near face is at z = 1, close
    // enough to stop it at x = 40; held at a remembered place it would be back near x = 0.
    RunFor(1);
    SceneObject& zombie = Find("Zombie");
    zombie.SetActive(false);
    Place("Zombie", {40, 0, 0});
    zombie.SetActive(true);
    Step(3);
    EXPECT_TRUE(Zombie().Creature().Move().IsStopped());
    EXPECT_NEAR(PositionOf(zombie).x, 40, 0.1f);
}

TEST_F(CreatureHubTest, APauseKeepsTheVelocity) {
    LoadWorld(Walker());
    RunFor(1);
    const Vec3 velocity = Zombie().Velocity();
    // A frame of no length gives no distance over time to measure, so the velocity has to be kept
    // bit for bit and not computed anew.
    platform::SetTimeScale(0);
    Step(2);
    EXPECT_TRUE(Identical(Zombie().Velocity(), velocity));
}

}  // namespace
}  // namespace Vorn::Creatures
