/*
 * Sends events to probes that log what they get, and compares the log, whose object paths show who
 * received a message and in which order. `LoadEvents` builds three equal objects and gives the
 * event list under test to "Owner". A test either sends one event at once with `TriggerAction`, or
 * calls `Start` and lets the probe's `OnFrame` run the timers until `Stop`. `InputProbe` does the
 * same for events that hang on a key or an axis.
 */
#include "world/events/behaviour_events.h"

#include <gmock/gmock.h>

#include "framework/components/world_entity.h"
#include "platform/input/input.h"
#include "platform/math/format.h"
#include "platform/scene/describe.h"
#include "support/scene_test.h"
#include "world/events/input_events.h"

namespace Vorn::World {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Logs the messages that it gets, and fires its first event again when asked.
struct EventProbe : VornWorldBehaviour {
    // `Take` is registered four times under one name, so the type of the value that a message
    // carries decides which of them runs.
    static void Describe(platform::Type<EventProbe>& type) {
        type.Extends<VornWorldBehaviour>();
        type.Fields(FIELD(Events));
        type.Methods(METHOD(Ping), METHOD(Again), METHOD(Forget), OVERLOAD(Take, float), OVERLOAD(Take, int),
                     OVERLOAD(Take, bool), OVERLOAD(Take, const std::string&), METHOD(TakeObject),
                     METHOD(TakeComponent), METHOD(TakeTransform));
    }

    void Ping() { platform::Log(Object().Path()); }
    // If event 0 itself calls this method, the event is fired again while it is still being sent.
    void Again() {
        Ping();
        Events.TriggerAction(this, nullptr, 0);
    }
    // Empties the list even when it is called by an event of that same list.
    void Forget() { Events.Events().clear(); }
    void Take(float value) { platform::Log("float " + platform::FormatNumber(value)); }
    void Take(int value) { platform::Log("int " + std::to_string(value)); }
    void Take(bool value) { platform::Log(value ? "true" : "false"); }
    void Take(const std::string& value) { platform::Log(value); }
    void TakeObject(SceneObject* sender) { platform::Log("object " + sender->Name()); }
    void TakeComponent(VornWorldBehaviour* sender) { platform::Log("component " + sender->Object().Name()); }
    void TakeTransform(Transform* sender) { platform::Log("transform " + sender->Object().Name()); }

    // Timed events advance only here, so a test has to step for them.
    void OnFrame() override { Events.Update(); }

    BehaviourEventsObject Events;
};

/// Checks its input events once a frame, as a player does.
struct InputProbe : VornWorldBehaviour {
    static void Describe(platform::Type<InputProbe>& type) {
        type.Extends<VornWorldBehaviour>();
        type.Fields(FIELD(Inputs));
    }

    // Hands over the probe's own object, so messages go to the components beside it, such as an
    // `EventProbe`.
    void OnFrame() override { Inputs.Update(&Object()); }

    InputEventsObject Inputs;
};

class BehaviourEventsTest : public SceneTest {
protected:
    BehaviourEventsTest() {
        Register<EventProbe>();
        Register<InputProbe>();
        // Has a probe on the root and another on its child, so that a message to one object can be
        // told from a broadcast to both.
        ProvideFile("templates/probe.json", R"({"components": {"EventProbe": {}},
                                                "children": [{"name": "Head", "components": {"EventProbe": {}}}]})");
    }

    /// "Owner", "A" and "B" each have a probe and a "Head" with another.
    BehaviourEventsObject& LoadEvents(const std::string& events) {
        // `events` is the inside of a JSON array. The reference returned belongs to the probe of
        // the loaded scene and does not outlive it.
        Load(R"([{"template": "probe", "name": "A"}, {"template": "probe", "name": "B"},
                 {"template": "probe", "name": "Owner",
                  "components": {"EventProbe": {"Events": {"Enabled": true, "Events": [)" +
             events + "]}}}}]");
        return Owner()->Events;
    }

    EventProbe* Owner() { return &Get<EventProbe>("Owner"); }
};

TEST_F(BehaviourEventsTest, ANamedObjectAloneGetsTheMessageAndAnUnknownNameBroadcasts) {
    auto& events = LoadEvents(R"({"Event": {"FunctionName": "Ping", "ComponentName": "A"}},
                                 {"Event": {"FunctionName": "Ping", "ComponentName": "Head"}},
                                 {"Event": {"FunctionName": "Ping", "ComponentName": "Tail"}}, {})");
    // Index 0 logs "A" and index 1 "A/Head". Index 2 names an object that "A" does not have and so
    // reaches both. Index 3 has no function, and -1 and 4 lie outside the list; these send
    // nothing.
    for (int index = -1; index <= 4; ++index) events.TriggerAction(Owner(), &Find("A"), index);
    // Switched off, the list sends nothing even for index 0, which worked before.
    events.Enabled = false;
    events.TriggerAction(Owner(), &Find("A"), 0);
    EXPECT_THAT(LogLines(), ElementsAre("A", "A/Head", "A", "A/Head"));
}

TEST_F(BehaviourEventsTest, EachParameterKindPassesItsOwnValue) {
    auto& events = LoadEvents(R"({"Event": {"ComponentName": "A", "ParameterFloat": 1.5, "ParameterInteger": 7,
                                            "ParameterString": "text", "ParameterBoolean": true}})");
    // A reference into the list, so the changes in the loop apply to the next call. All four
    // values are set at once, and the log shows which one the kind picked.
    BehaviourEvent& event = events.Events()[0]->Event();
    using enum BehaviourEventParameterType;
    const std::pair<BehaviourEventParameterType, const char*> calls[] = {
        {Float, "Take"},
        {Integer, "Take"},
        {String, "Take"},
        {Boolean, "Take"},
        {Sender, "TakeObject"},
        {SenderComponent, "TakeComponent"},
        {SenderTransform, "TakeTransform"},
    };
    for (const auto& [type, function] : calls) {
        event.ParameterType = type;
        event.FunctionName = function;
        events.TriggerAction(Owner(), &Find("A"), 0);
    }
    EXPECT_THAT(LogLines(), ElementsAre("float 1.5", "int 7", "text", "true", "object Owner", "component Owner",
                                        "transform Owner"));
}

TEST_F(BehaviourEventsTest, TimedEventsGoOutOnTheirImpulsesAndEndEventsAtTheStop) {
    auto& events = LoadEvents(R"(
        {"Enabled": true, "UseEnd": true, "Event": {"FunctionName": "Ping", "ComponentName": "Owner"}},
        {"Enabled": true, "UseTrigger": true, "UseEnd": true, "Event": {"FunctionName": "Ping"}},
        {"Enabled": true, "InitialImpulsTime": 0.5, "Event": {"FunctionName": "Ping", "ComponentName": "Head"}})");
    events.Start(&Find("Owner"));
    Step(2, 0.25f);
    // Half a second has passed without any message: the "Head" event is not out yet, and the
    // events with `UseEnd` say nothing at the start.
    EXPECT_THAT(LogLines(), IsEmpty());
    Step(5, 0.25f);
    events.Stop();
    // The second stop must not send the end event again. "Owner" comes once, from the first event;
    // the one with `UseTrigger` adds no line in this run.
    events.Stop();
    EXPECT_THAT(LogLines(), ElementsAre("Owner/Head", "Owner"));
}

TEST_F(BehaviourEventsTest, AnIntervalEventStopsAtItsLimit) {
    auto& events = LoadEvents(R"({"Enabled": true, "UseInterval": true, "ImpulseLimitMin": 3, "ImpulseLimitMax": 4,
        "Event": {"FunctionName": "ApplyDamage", "ParameterType": "Float", "ParameterFloat": 10}})");
    auto& victim = Make<VornWorldEntity>();
    victim.Status().Enabled = true;
    // The receiver is a separate object here, so the damage goes to the victim while the owner
    // only runs the timer.
    events.Start(Owner(), &victim.Object());
    // The limit is drawn from the range 3 to 4, so a hundred frames must not bring more than a few
    // hits of 10 each.
    Step(100);
    EXPECT_EQ(victim.Durability(), 70);
}

TEST_F(BehaviourEventsTest, ARunningEventFollowsItsReceiverAndFallsBackOnTheOwner) {
    auto& events = LoadEvents(R"({"Enabled": true, "UseInterval": true,
                                  "Event": {"FunctionName": "Ping", "ComponentName": "Head"}})");
    // No interval times are given, so the event goes out once in each of the three frames.
    events.Start(Owner(), &Find("A"));
    Step();
    // Starting again without a stop only changes the receiver: one line for each frame follows,
    // not two.
    events.Start(Owner(), &Find("B"));
    Step();
    // Removed at once, so the next frame already finds the receiver gone and turns to the owner's
    // own "Head".
    platform::DestroyNow(&Find("B"));
    Step();
    EXPECT_THAT(LogLines(), ElementsAre("A/Head", "B/Head", "Owner/Head"));
}

TEST_F(BehaviourEventsTest, AHandlerMayFireItsOwnEventOrDropTheList) {
    auto& events = LoadEvents(R"({"Enabled": true, "Event": {"FunctionName": "Again", "ComponentName": "Owner"}},
                                 {"Enabled": true, "Event": {"FunctionName": "Forget"}},
                                 {"Enabled": true, "Event": {"FunctionName": "Ping"}})");
    // The first event calls `Again`, which logs "Owner" and fires the same event from within; that
    // inner call must not go round again. The second event then clears the list during the update,
    // so the third is not sent.
    events.Start(Owner());
    Step();
    EXPECT_THAT(LogLines(), ElementsAre("Owner"));
}

TEST_F(BehaviourEventsTest, ACopiedListHasItsOwnEvents) {
    auto& events = LoadEvents(R"({"Enabled": true, "InitialImpulsTime": 2,
                                  "Event": {"FunctionName": "Take", "ParameterInteger": 7, "UseCustomFunction": true}})");
    // A copy onto itself must keep the entries. `at` throws if the list has become empty, so a
    // loss ends the test clearly.
    events.Copy(&events);
    const BehaviourEventsObject copy(&events);
    // Resets the original after the copy was made. Shared events would lose their function and
    // value in the copy too.
    events.Events().at(0)->Event().Reset();

    const BehaviourEventObject& event = *copy.Events().at(0);
    EXPECT_EQ(event.OwnerName(), "Owner");
    EXPECT_EQ(event.InitialImpulsTime, 2);
    EXPECT_EQ(event.Event().FunctionName, "Take");
    EXPECT_EQ(event.Event().ParameterInteger, 7);
    // Was true in the scene data, so this setting is not carried over by a copy.
    EXPECT_FALSE(event.Event().UseCustomFunction);
}

TEST_F(BehaviourEventsTest, InputEventsSendWhileTheirInputIsActive) {
    /// An event on the axis "Vertical" that logs its text.
    const auto on_axis = [](const std::string& settings, const char* text) {
        return R"({"AxisInput": {"Name": "Vertical"}, )" + settings +
               R"("Event": {"FunctionName": "Take", "ParameterType": "String", "ParameterString": ")" + text + R"("}})";
    };
    const std::string events[] = {
        on_axis(R"("Enabled": true, "UseKeyInput": true, "KeyInput": "E", )", "key"),
        on_axis(R"("Enabled": true, )", "axis"),
        on_axis(R"("Enabled": true, "UseTimer": true, )", "switched-off timer"),
        on_axis(R"("Enabled": true, "UseTimer": true, "Timer": {"Enabled": true, "UseEnd": true}, )", "end"),
        on_axis("", "switched-off event"),
        on_axis(R"("Enabled": true, "UseTimer": true, "Timer": {"Enabled": true, "UseInterval": true}, )", ""),
    };
    std::string list;
    for (const std::string& event : events) list += (list.empty() ? "" : ", ") + event;
    Load(
        R"({"name": "Player", "components": {"EventProbe": {}, "InputProbe": {"Inputs": {"Enabled": true, "Events": [)" +
        list + "]}}}}");
    InputEventsObject& inputs = Get<InputProbe>("Player").Inputs;
    // Without a function there is nothing to send, but the timer has to run all the same.
    inputs.Events()[5]->Event().FunctionName.clear();

    platform::GetInput().Press(platform::KeyCode::E);
    platform::GetInput().HoldAxis("Vertical", 1);
    // In three frames the axis event sends three times and the key event once, at the press.
    Step(3);
    EXPECT_TRUE(inputs.Events()[5]->Timer().Active()) << "a nameless event still runs its timer";
    // Letting the axis go is what sends "end". The 27 further frames show that a held key does not
    // repeat.
    platform::GetInput().HoldAxis("Vertical", 0);
    Step(27);  // The key is held throughout.
    // The two "switched-off" texts have to be missing: a disabled timer holds its event back, and
    // a disabled event stays silent.
    EXPECT_THAT(LogLines(), ElementsAre("key", "axis", "axis", "axis", "end"));

    inputs.Enabled = false;
    // Released and pressed again to make a new press, which would log "key" if the list were still
    // on.
    platform::GetInput().Release(platform::KeyCode::E);
    platform::GetInput().Press(platform::KeyCode::E);
    platform::GetInput().HoldAxis("Vertical", 1);
    Step(3);
    EXPECT_EQ(LogLines().size(), 5u);
}

}  // namespace
}  // namespace Vorn::World
