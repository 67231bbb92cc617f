/*
 * Runs state machines written in JSON and checks what their scripts do to objects, variables, time
 * and scenes. Most tests put a machine on the Shop object through SceneWith, send it events or
 * clicks, let time pass with Step or RunFor, and then read the state name, the variables or the
 * notes. The Till component gives the scripts methods to call and writes down the order in which
 * they were called. The later tests cover refused values, events that arrive during activation and
 * scripts that would run without end.
 */
#include <gmock/gmock.h>

#include "platform/machines/state_machine.h"

#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/renderers/particle_system.h"
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"
#include "platform/services/storage/stored_settings.h"
#include "platform/ui/elements/label.h"
#include "platform/ui/widgets/slider.h"
#include "support/interface_test.h"

namespace {

using platform::StateMachine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Sells while it has gold, and tells its own machine when the gold is gone.
class Till : public platform::Component {
public:
    // Makes Gold and the three methods reachable from JSON by name, as in "Till.Gold" or
    // "Till.Buy". Notes is not listed; the tests read it from C++.
    static void Describe(platform::Type<Till>& type) {
        type.Fields(FIELD(Gold));
        type.Methods(METHOD(Buy), METHOD(Note), METHOD(Read));
    }

    int Gold = 0;
    // Each note ends in a semicolon, so one string shows both which calls were made and in what
    // order.
    std::string Notes;

    // Refuses without any change when the price is above the gold; a price equal to the gold is
    // accepted and leaves 0.
    bool Buy(const std::string& item, int price) {
        if (price > Gold) return false;
        Gold -= price;
        Note(item);
        // Sent while the call is still running, after the item has been noted. The machine can
        // therefore change its state before Buy has returned its result to the script.
        if (Gold == 0) SendEvent(&Object(), "broke");
        return true;
    }
    void Note(const std::string& text) { Notes += text + ';'; }
    float Read(platform::Slider* slider) { return slider->Value(); }
};

class StateMachineTest : public InterfaceTest {
protected:
    // Till must be registered before a scene that names it is loaded, hence in the constructor.
    StateMachineTest() { Register<Till>(); }

    // Wraps the machine in the scene most tests share. Sign carries the widgets that scripts read
    // and change. Back starts inactive with a machine of its own, so a test can watch what happens
    // to it when a script shows it.
    static std::string SceneWith(const std::string& machine) {
        return R"({ "name": "Shop", "components": { "Canvas": {}, "Button": {}, "Till": { "Gold": 10 },
                    "StateMachine": )" +
               machine + R"( }, "children": [
            { "name": "Sign", "components": { "Rectangle": {}, "Label": {}, "Slider": { "Value": 0.25 } } },
            { "name": "Back", "active": false, "components": { "StateMachine": {
                "Variables": { "n": 0 }, "States": { "Fresh": { "On": { "poke": "Poked" } }, "Poked": [] } } } } ] })";
    }
    void LoadMachine(const std::string& machine) { Load(SceneWith(machine)); }
    // Looks the component up on each call, so it follows the scene loaded last.
    StateMachine& Machine() { return Get<StateMachine>("Shop"); }
    const std::string& Notes() { return Get<Till>("Shop").Notes; }
};

// The till starts with 10 gold. The first click buys for 6 and leaves 4, and the "then" branch
// notes the thanks. The second click asks 6 again, is refused, and the "else" branch lowers the
// price to 4. The third click spends the last 4, so "broke" moves the machine to Closed in the
// middle of the call, and no second "thanks" follows.
TEST_F(StateMachineTest, AnswersAClickWithACallBranchesOnItsResultAndTakesAnEventFromInsideTheCall) {
    LoadMachine(R"({ "Variables": { "price": 6, "sold": false },
        "On": { "broke": "Closed" },
        "States": {
            "Open": { "On": { "click": { "call": "Till.Buy", "with": ["axe", "$price"], "into": "$sold",
                "then": { "call": "Note", "with": ["thanks"] }, "else": { "set": "$price", "to": 4 } } } },
            "Closed": [ { "call": "Note", "with": ["closed"] } ] } })");
    Click("Shop");
    EXPECT_EQ(Notes(), "axe;thanks;");
    EXPECT_TRUE(Machine().Locals.Get<bool>("sold"));
    Click("Shop");
    EXPECT_FALSE(Machine().Locals.Get<bool>("sold"));
    Click("Shop");
    EXPECT_EQ(Notes(), "axe;thanks;axe;closed;") << "leaving the state ends the script that made the call";
    EXPECT_EQ(Machine().StateName(), "Closed");
}

// A and B answer "go" themselves, while C has no answer of its own, so the third "go" is left to
// the handlers of the whole machine. No Step comes between the events: each must be handled by the
// time Send returns.
TEST_F(StateMachineTest, HandlesEventsInARowRightAfterActivationAndStartsAfreshWhenEnabledAgain) {
    LoadMachine(R"({ "States": { "A": { "On": { "go": "B" } }, "B": { "On": { "go": "C" } }, "C": [] },
                     "On": { "go": [ { "show": "Back" }, { "send": "poke", "to": "./Back" } ] } })");
    Machine().Send("go");
    EXPECT_EQ(Machine().StateName(), "B");
    Machine().Send("go");
    EXPECT_EQ(Machine().StateName(), "C");
    Machine().Send("go");
    StateMachine& back = Get<StateMachine>("Back");
    // Back was shown and poked within one script, so it had to enter Fresh on activation for the
    // poke to find a handler.
    EXPECT_EQ(back.StateName(), "Poked");

    back.Locals.Set("n", 3);
    back.Object().SetActive(false);
    back.Object().SetActive(true);
    // Being enabled again brings the machine back to its first state, but n keeps 3 instead of
    // returning to the declared 0.
    Step();
    EXPECT_EQ(back.StateName(), "Fresh");
    EXPECT_EQ(back.Locals.Get<int>("n"), 3);
}

// Times from the start: "flash" begins at 0 and is sent again at 0.6, so its wait of 1 now ends at
// 1.6. "leave" at 0.6 ends state A and with it the note "late" that was due at 1. Nothing is noted
// at 1.2, therefore, and "flash" is there at 1.8. In the pause the time scale is 0, so the new
// flash stands still while the real wait runs out.
TEST_F(StateMachineTest, WaitsEndWithTheirStateRestartWithTheirEventAndRunInAPauseOnlyWhenReal) {
    LoadMachine(R"({ "States": { "A": [ { "wait": 1 }, { "call": "Note", "with": ["late"] } ], "B": [] },
        "On": { "leave": "B",
                "flash": [ { "wait": 1 }, { "call": "Note", "with": ["flash"] } ],
                "pause": [ { "time_scale": 0 }, { "wait": 1, "real": true }, { "call": "Note", "with": ["real"] } ] } })");
    Machine().Send("flash");
    RunFor(0.6f);
    Machine().Send("flash");
    Machine().Send("leave");
    RunFor(0.6f);
    EXPECT_EQ(Notes(), "");
    RunFor(0.6f);
    EXPECT_EQ(Notes(), "flash;");
    Machine().Send("flash");
    Machine().Send("pause");
    RunFor(2);
    EXPECT_EQ(Notes(), "flash;real;");
}

// The object is inactive after the first action, yet 1 and 2 are still noted. Even a wait of 0
// ends the script there, so 3 is missing. The second "close" meets an inactive object and adds
// nothing.
TEST_F(StateMachineTest, AScriptThatHidesItsOwnObjectGoesOnUntilItsNextWait) {
    LoadMachine(R"({ "On": { "close": [ { "hide": "." }, { "if": true, "then": { "call": "Note", "with": [1] } },
        { "call": "Note", "with": [2] }, { "wait": 0 }, { "call": "Note", "with": [3] } ] } })");
    Machine().Send("close");
    Machine().Send("close");
    Step(3);
    EXPECT_EQ(Notes(), "1;2;");
}

// One script goes through the kinds of access in turn, each step using what an earlier one stored.
// Sign is kept in a global, its slider value 0.25 goes into level, and both numbers end up in the
// label's text. Gold is 10, between 9 and 11, so "only" shows Back and hides Sign. n is 3, so the
// quit is passed over and the button is disabled.
TEST_F(StateMachineTest, ReadsAndWritesMembersVariablesAndObjects) {
    LoadMachine(R"({ "Variables": { "n": 1, "level": 0 }, "Globals": { "window": null }, "Do": [
        { "set": "$n", "to": 3 },
        { "set": "$window", "to": { "object": "Shop/Sign" } },
        { "call": "Read", "with": ["$window"], "into": "$level" },
        { "set": "Label.Text", "on": "$window", "to": "{$n} at {$level}" },
        { "set": "Label.Tint", "on": "/Shop/Sign", "to": "#ff0000" },
        { "set": "StateMachine.n", "on": "$window/../Back", "to": "$n" },
        { "get": "Till.Gold", "above": 9, "below": 11, "then": { "only": "./Back" } },
        { "if": "$n", "is": 4, "then": { "quit": true } },
        { "if": "$n", "is": 3, "then": { "set": "Button.enabled", "to": false } },
        { "tween": "Rectangle.Opacity", "on": "Sign", "to": 0, "in": 1 },
        { "load": "next" } ] })");
    ProvideFile("scenes/next.json", "[]");
    Step(3, 0.25f);
    // The variable declared under "Globals" is found outside the machine, and it holds the object
    // itself and not its path.
    EXPECT_EQ(platform::GlobalVariables().Get<SceneObject*>("window"), &Find("Sign"));
    EXPECT_EQ(TextOf("Sign"), "3 at 0.25");
    EXPECT_EQ(Get<platform::Label>("Sign").Tint, Color::Red());
    // Written while Back was still inactive, and kept when Back was shown afterwards.
    EXPECT_EQ(Get<StateMachine>("Back").Locals.Get<int>("n"), 3);
    EXPECT_TRUE(Find("Back").IsActive());
    EXPECT_FALSE(Find("Sign").IsActive());
    EXPECT_FALSE(GetEngine().QuitRequested());
    EXPECT_FALSE(Get<platform::Widget>("Shop").IsEnabled());
    // The tween from 1 to 0 takes one second and has run for two quarters of it, although its
    // object is hidden.
    EXPECT_FLOAT_EQ(platform::PlacementOf(Find("Sign")).Tint.a, 0.5f);
    // Two more quarters finish the tween. The script waits for that before it goes on to "load".
    Step(2, 0.25f);
    EXPECT_EQ(platform::Engine::State<platform::Scenes>().ActiveName(), "next");
}

// Gate and Zombie both stand at the origin, so the trigger is touched from the start by a
// character without the Player tag. It must stay quiet until Hero, who starts 9 units away, is
// moved there.
TEST_F(StateMachineTest, OnlyThePlayerSetsOffATriggerWhichCanSpawnAndDestroy) {
    ProvideFile("templates/flare.json", R"({ "name": "Flare" })");
    Load(R"([ { "name": "Gate", "components": { "BoxCollider": { "IsTrigger": true }, "StateMachine": { "On": {
                  "trigger_enter": [ { "spawn": "flare", "at": [1, 2, 3] }, { "destroy": "." } ] } } } },
              { "name": "Zombie", "components": { "CharacterController": {} } },
              { "name": "Hero", "tag": "Player", "position": [9, 0, 0], "components": { "CharacterController": {} } } ])");
    Step(5);
    EXPECT_TRUE(platform::FindObject("Gate"));
    Find("Hero").GetTransform().SetPosition({});
    Step(5);
    EXPECT_FALSE(platform::FindObject("Gate"));
    // The copy's name is the template's name with "(Clone)" after it.
    EXPECT_TRUE(IsNear(Find("Flare(Clone)").GetTransform().Position(), {1, 2, 3}));
}

// Some of these mistakes may be refused at loading and others when the script runs, so a step is
// made if the scene loads. Either way there must be exactly one error, and it must contain the
// unknown or unfitting name.
TEST_F(StateMachineTest, ReportsWhatItDoesNotKnowByName) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "On": { "never": "Limbo" } })", "Limbo"},
        {R"({ "Do": { "call": "Note", "with": ["$ghost"] } })", "ghost"},
        {R"({ "Do": { "call": "Till.Steal", "else": { "quit": true } } })", "Till.Steal"},
        {R"({ "Do": { "call": "Buy", "with": ["axe", "cheap"] } })", "Buy"},
        {R"({ "Do": { "set": "Till.Gold", "to": "much" } })", "Gold"},
        {R"({ "Do": { "show": "./Attic" } })", "./Attic"},
        {R"({ "Do": { "dance": 1 } })", "dance"},
        {R"({ "Do": { "send": "x", "too": "." } })", "too"},
    };
    for (const auto& [machine, name] : cases) {
        if (TryLoad(SceneWith(machine))) Step();
        const std::vector<std::string> errors = TakeErrors();
        // An ASSERT, because the next check reads errors[0].
        ASSERT_EQ(errors.size(), 1u) << machine;
        EXPECT_NE(errors[0].find(name), std::string::npos) << errors[0];
    }
    // The call of the unknown Till.Steal has an "else" that quits. A call that cannot be made must
    // not count as one that returned false.
    EXPECT_FALSE(GetEngine().QuitRequested());
}

TEST_F(StateMachineTest, RefusesASizeBelowZeroWithOneErrorAndKeepsTheSizeItHad) {
    Load(R"({ "name": "Ball", "components": { "SphereCollider": { "Radius": 2 },
              "StateMachine": { "Do": [ { "set": "SphereCollider.Radius", "to": -1 } ] } } })");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Radius: Ball: a size cannot be below zero")));
    EXPECT_EQ(Get<platform::SphereCollider>("Ball").Radius(), 2);
}

// The two refused actions leave their old values, and the third still takes effect. A refused
// "set" is thus reported without ending the script.
TEST_F(StateMachineTest, RefusesANumberOutsideItsRangeWithOneErrorAndKeepsTheNumberItHad) {
    Load(R"({ "name": "Horn", "components": { "AudioSource": { "Volume": 0.5 }, "ParticleSystem": { "Burst": 4 },
              "StateMachine": { "Do": [ { "set": "AudioSource.Volume", "to": 1.5 },
                                        { "set": "ParticleSystem.Burst", "to": -2 },
                                        { "set": "AudioSource.SpatialBlend", "to": 1 } ] } } })");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Volume"), HasSubstr("expected a number from 0 to 1")),
                                          AllOf(HasSubstr("Burst"), HasSubstr("expected a number of 0 or more"))));
    EXPECT_EQ(Get<platform::AudioSource>("Horn").Volume, 0.5f);
    EXPECT_EQ(Get<platform::ParticleSystem>("Horn").Burst, 4);
    EXPECT_EQ(Get<platform::AudioSource>("Horn").SpatialBlend, 1);
}

/// Pokes the machine of its object whenever it is enabled.
class Doorbell : public platform::Component {
    void OnEnable() override { SendEvent(&Object(), "poke"); }
};

// Doorbell stands before the machine in the component list, and its event comes in the middle of
// the activation. The first state, Shut, must still get to answer it.
TEST_F(StateMachineTest, TakesAnEventFromAHookOfTheSameActivation) {
    Register<Doorbell>();
    Load(R"({ "name": "Door", "components": { "Doorbell": {},
              "StateMachine": { "States": { "Shut": { "On": { "poke": "Open" } }, "Open": [] } } } })");
    Step();
    EXPECT_EQ(Get<StateMachine>("Door").StateName(), "Open");
}

// Halfway from 1 to 2.5 is 1.75. A variable that stayed a whole number because it began as 1 could
// not hold that.
TEST_F(StateMachineTest, TweensAVariableThatStartsAsAWholeNumber) {
    LoadMachine(R"({ "Variables": { "x": 1 }, "On": { "go": { "tween": "StateMachine.x", "to": 2.5, "in": 1 } } })");
    Machine().Send("go");
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(Machine().Locals.Get<float>("x"), 1.75f);
}

// The tween changes the slider on Sign, which reaches the machine added there as an event, and the
// subscriber then hides Shop. The single step of 2 seconds is longer than the tween, so without
// the hiding the script would go on to "late" in that same step.
TEST_F(StateMachineTest, AScriptWhoseTweenHidesItsObjectEndsThere) {
    LoadMachine(R"({ "On": { "go": [ { "tween": "Slider.Value", "on": "./Sign", "to": 1, "in": 1 },
                                     { "call": "Note", "with": ["late"] } ] } })");
    Machine().Send("go");
    Find("Sign").AddComponent<StateMachine>().Received.Subscribe(
        Machine(), [&](const std::string&) { Find("Shop").SetActive(false); });
    Step(1, 2);
    EXPECT_FALSE(Find("Shop").IsActive());
    EXPECT_EQ(Notes(), "");
}

// The first machine changes states for ever without a wait; the second answers each "x" by sending
// two more. Both must be stopped, disabled and reported once. The second step shows that no
// further error follows.
TEST_F(StateMachineTest, StopsAnEndlessCycleWithOneError) {
    for (const char* machine : {R"({ "States": { "A": "B", "B": "A" } })",
                                R"({ "Do": { "send": "x" }, "On": { "x": [ { "send": "x" }, { "send": "x" } ] } })"}) {
        LoadMachine(machine);
        Step(2);
        EXPECT_EQ(TakeErrors().size(), 1u) << machine;
        EXPECT_FALSE(Machine().IsEnabled());
    }
}

}  // namespace
