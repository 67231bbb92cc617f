/*
 * Checks which JSON values each key of a state machine action accepts while a scene loads, and how
 * the error for a refused value is worded. Each action of the tables is spliced into a small scene
 * by MachineWith and handed to TryLoad, so no action has to run. Refused actions go through
 * ExpectRefused, which also checks that the scene loaded before them is still there. Accepted ones
 * must load without any error text. The last test puts a bad number into a template file, to see
 * that the same check reaches machines that come from templates.
 */
#include <gmock/gmock.h>

#include <span>

#include "platform/scene/data/content.h"
#include "platform/scene/scene.h"
#include "support/scene_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// An action that would be refused, and the end of the error: the key and the problem.
struct Refusal {
    // JSON text, spliced unchanged into the scene as one element of a "Do" list.
    const char* Action;
    // Starts with the key's path below the action, such as "else[1].wait". It is matched as a
    // substring, so it may stop before the message does.
    const char* Problem;
};

// Holds the scene wrapper and the check that the tables of refused actions share.
class ActionLiteralTest : public SceneTest {
protected:
    /// The action stands in a state that is never entered, so that only loading reads it.
    static std::string MachineWith(const std::string& action) {
        // The action is the sole element of "Do", which is why the expected errors name Do[0]. The
        // variables n and v are declared here so that "$n" and "$v" in the tables name something
        // that exists.
        return R"({ "name": "Bad", "components": { "StateMachine": {
                     "Variables": { "n": 1, "v": null }, "States": { "Idle": [], "Go": { "Do": [ )" +
               action + " ] } } } } }";
    }

    // Runs each case on its own: load a good scene, try the bad one, then compare the errors and
    // the root objects. The action is printed on failure, since the loop hides which case broke.
    void ExpectRefused(std::span<const Refusal> cases) {
        for (const auto& [action, problem] : cases) {
            // Loaded anew for each case, so that the check of the root objects below starts from a
            // known scene.
            Load(R"({ "name": "Running" })", "running");
            EXPECT_FALSE(TryLoad(MachineWith(action), "bad")) << action;
            // One matcher in ElementsAre demands exactly one error. A second report about the same
            // value would fail the case as well.
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(std::string("StateMachine.States.Go.Do[0].") + problem)))
                << action;
            // Running must be the one root left: a refused load may neither take the old scene
            // away nor leave a half-built "Bad" beside it.
            EXPECT_THAT(platform::RootObjects(), ElementsAre(platform::FindObject("Running"))) << action;
        }
    }
};

// The largest float is about 3.4028e38, so 1e39 and 3.5e38 are too large for a float though a
// double holds them. The cases place such a number directly under a key, inside vectors, inside
// argument lists and inside nested actions. For nested actions the error must give the whole way
// down, as in then.wait or else[1].wait.
TEST_F(ActionLiteralTest, RefusesANumberThatDoesNotFitAFloatWhereverItStands) {
    const Refusal cases[] = {
        {R"({ "wait": 1e39 })", "wait: the number is too large"},
        {R"({ "wait": -1e39, "real": true })", "wait: the number is too large"},
        {R"({ "time_scale": 3.5e38 })", "time_scale: the number is too large"},
        {R"({ "tween": "Rectangle.Opacity", "to": 1, "in": 1e39 })", "in: the number is too large"},
        {R"({ "tween": "position", "to": [0, 1e39, 0], "in": 1 })", "to: the number is too large"},
        {R"({ "set": "$v", "to": [1, 2, 3, -1e39] })", "to: the number is too large"},
        {R"({ "call": "Note", "with": ["x", 1e39] })", "with: the number is too large"},
        {R"({ "call": "Note", "with": [[0, 1e39]] })", "with: the number is too large"},
        {R"({ "get": "Till.Gold", "above": 1e39 })", "above: the number is too large"},
        {R"({ "if": "$n", "is": -1e39 })", "is: the number is too large"},
        {R"({ "if": 1e39 })", "if: the number is too large"},
        {R"({ "spawn": "flare", "at": [1e39, 0, 0] })", "at: the number is too large"},
        {R"({ "send": 1e39 })", "send: the number is too large"},
        {R"({ "quit": [1e39] })", "quit: the number is too large"},
        {R"({ "if": true, "then": { "wait": 1e39 } })", "then.wait: the number is too large"},
        {R"({ "if": true, "else": [ { "wait": 1 }, { "wait": 1e39 } ] })", "else[1].wait: the number is too large"},
    };
    ExpectRefused(cases);
}

// These values have the wrong kind for their key. The same key can follow different rules in
// different actions: "to" takes paths in a "send" but a value in a "set", and "on" takes one
// object in a "call" but a list as well in a "set". Where several cases share a long message, the
// first spells it out and the later ones give its beginning.
TEST_F(ActionLiteralTest, RefusesALiteralThatItsKeyCanNeverTake) {
    const Refusal cases[] = {
        // Numbers: a text serves only as a variable, since no text reads as a number.
        {R"({ "wait": [] })", R"(wait: expected a number or a "$variable")"},
        {R"({ "wait": "2" })", R"(wait: expected a number or a "$variable")"},
        {R"({ "wait": "{$n}" })", R"(wait: expected a number or a "$variable")"},
        {R"({ "time_scale": null })", R"(time_scale: expected a number or a "$variable")"},
        {R"({ "tween": "Rectangle.Opacity", "to": 1, "in": { "object": "." } })", "in: expected a number or"},
        {R"({ "get": "Till.Gold", "below": true })", "below: expected a number or"},
        // Names, taken as written.
        {R"({ "call": 7 })", "call: expected a text"},
        {R"({ "goto": ["Idle"] })", "goto: expected a text"},
        {R"({ "set": null, "to": 1 })", "set: expected a text"},
        {R"({ "tween": { "object": "." }, "to": 1, "in": 1 })", "tween: expected a text"},
        // Texts of a value.
        {R"({ "send": [] })", R"(send: expected a text, number, truth value or { "object": path })"},
        {R"({ "load": null })", "load: expected a text, number"},
        {R"({ "spawn": [1, 2, 3] })", "spawn: expected a text, number"},
        {R"({ "send": { "path": "." } })", "send: expected a text, number"},
        // One object.
        {R"({ "only": ["Idle", "Go"] })", "only: expected a path or null"},
        {R"({ "call": "Note", "on": 3 })", "on: expected a path or null"},
        // Objects.
        {R"({ "show": [["Sign"]] })", "show: expected a path, a list of paths or null"},
        {R"({ "hide": 1 })", "hide: expected a path, a list of paths or null"},
        {R"({ "destroy": { "object": "." } })", "destroy: expected a path, a list of paths or null"},
        {R"({ "send": "x", "to": [".", 2] })", "to: expected a path, a list of paths or null"},
        {R"({ "set": "Till.Gold", "on": true, "to": 1 })", "on: expected a path, a list of paths or null"},
        // A place.
        {R"({ "spawn": "flare", "at": [1, 2] })", "at: expected a path, a position [x, y, z] or null"},
        {R"({ "spawn": "flare", "at": [1, 2, "3"] })", "at: expected a path, a position"},
        {R"({ "spawn": "flare", "at": { "object": "." } })", "at: expected a path, a position"},
        // Values.
        {R"({ "set": "$v", "to": {} })",
         R"(to: expected a truth value, number, text, vector, { "object": path } or null)"},
        {R"({ "if": [] })", "if: expected a truth value, number, text, vector"},
        {R"({ "if": "$n", "is": [1, "2"] })", "is: expected a truth value, number, text, vector"},
        {R"({ "set": "$v", "to": [1, 2, 3, 4, 5] })", "to: expected a truth value, number, text, vector"},
        {R"({ "set": "$v", "to": { "object": 5 } })", "to: expected a truth value, number, text, vector"},
        {R"({ "tween": "position", "to": [[1, 2, 3]], "in": 1 })", "to: expected a truth value, number"},
        {R"({ "call": "Note", "with": "x" })", "with: expected a list of truth values, numbers"},
        {R"({ "call": "Note", "with": [1, {}] })", "with: expected a list of truth values, numbers"},
        // The rest.
        {R"({ "wait": 1, "real": "yes" })", "real: expected true, false or a number"},
        {R"({ "tween": "position", "to": [0, 0, 0], "in": 1, "real": [1] })", "real: expected true, false or a number"},
        {R"({ "get": "Till.Gold", "into": 5 })", R"(into: expected a "$variable" or null)"},
        {R"({ "spawn": "flare", "into": ["$v"] })", R"(into: expected a "$variable" or null)"},
    };
    ExpectRefused(cases);
}

// The counterpart of the two tests above. 3.4e38 lies just below the largest float, as 3.5e38 lies
// just above it, so the limit is tested from both sides. Paths such as "../Door" and methods such
// as Note have nothing behind them in this scene, and that must not matter at loading, because
// they are looked up when an action runs.
TEST_F(ActionLiteralTest, LoadsEveryLiteralThatItsKeyCanTake) {
    const char* actions[] = {
        R"({ "wait": 0.5 })",
        R"({ "wait": "$n", "real": true })",
        R"({ "wait": 3.4e38, "real": null })",
        R"({ "wait": 1, "real": 1 })",
        R"({ "time_scale": -3.4e38 })",
        R"({ "tween": "Rectangle.Opacity", "on": "$v/Sign", "to": "{$n}", "in": "$n", "real": false })",
        R"({ "tween": "position", "on": null, "to": [0, 3.4e38, 0], "in": 1 })",
        R"({ "call": "Note", "on": "../Other", "with": [] })",
        R"({ "call": "Note", "with": [null, true, -3.4e38, "x", "$n", [1, 2], [1, 2, 3], [1, 2, 3, 4]] })",
        R"({ "call": "Note", "with": [{ "object": "." }, { "object": null }], "into": "$v", "is": "x" })",
        R"({ "get": "Till.Gold", "on": ".", "into": "v", "above": -1, "below": "$n", "then": "Idle" })",
        R"({ "get": "Till.Gold", "into": null, "is": { "object": "/Running" }, "else": [] })",
        R"({ "if": "$n", "is": [0, 0, 1] })",
        R"({ "if": null })",
        R"({ "if": 3.4e38, "then": { "wait": 3.4e38 } })",
        R"({ "set": "$v", "to": null })",
        R"({ "set": "Till.Gold", "on": ["Sign", null, "$v"], "to": false })",
        R"({ "set": "Label.Text", "on": [], "to": "{$n} left" })",
        R"({ "show": null })",
        R"({ "show": ["./Sign", "$v"] })",
        R"({ "hide": "." })",
        R"({ "destroy": [] })",
        R"({ "only": "$v" })",
        R"({ "only": null })",
        R"({ "send": "open", "to": "../Door" })",
        R"({ "send": 5, "to": null })",
        R"({ "send": true, "to": [".", "/Running"] })",
        R"({ "send": { "object": "." } })",
        R"({ "load": "level{$n}" })",
        R"({ "spawn": "flare", "at": [1, 2, 3], "into": "$v" })",
        R"({ "spawn": "$v", "at": "." })",
        R"({ "spawn": "flare", "at": null })",
        R"({ "goto": "Idle" })",
        R"("Idle")",
        R"({ "quit": true })",
        R"({ "quit": [[]] })",
    };
    // The good scenes replace one another, so no other scene has to be loaded between them.
    for (const char* action : actions) {
        EXPECT_TRUE(TryLoad(MachineWith(action), "good")) << action;
        // ElementsAre without arguments demands an empty list, so a load that succeeds but still
        // reports something fails here.
        EXPECT_THAT(TakeErrors(), ElementsAre()) << action;
    }
}

/// The shipped mission template, with its first wait made longer than any float.
TEST_F(ActionLiteralTest, RefusesATooLargeWaitInTheMissionTemplate) {
    const std::string file = "templates/levels/level.json";
    std::string level = platform::Engine::State<platform::Content>().ReadFile(file);
    // Must match the template's text to the letter, spaces included, because it is searched for as
    // plain text.
    const std::string wait = R"({ "wait": 1 })";
    // Stops the test when the template no longer holds this text. Otherwise replace would get npos
    // as its position and throw std::out_of_range.
    ASSERT_NE(level.find(wait), std::string::npos);
    const std::string scene =
        R"({ "template": "levels/level", "params": { "n": 1, "start": [0, 0, 0], "line": "Go." } })";
    // The unchanged template is loaded first, with the same parameters, so that the failure below
    // can be put down to the changed number.
    Load(scene);

    // Changes the first match alone and provides the result under the template's own path, so the
    // second load of the same scene reads the new text.
    ProvideFile(file, level.replace(level.find(wait), wait.size(), R"({ "wait": 1e39 })"));
    EXPECT_FALSE(TryLoad(scene, "bad"));
    // Index 4 means that the first wait is the fifth action of the template's "Do" list. Adding or
    // removing an action before it in the template changes this number.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("StateMachine.Do[4].wait: the number is too large")));
}

}  // namespace
