/*
 * Tests the kit's timers, time scale, event hub, state presets and springs. Timer tests schedule
 * callbacks that note the game time, then run frames and compare the noted times. Event tests load
 * an actor whose hub finds listener methods on its children by the prefix and event name in their
 * names; starting, stopping or sending an event on the hub then reaches those methods. Activities
 * also switch the presets of the same name on the listeners, so hub, listeners and states share
 * one scene that the fixture loads and steps before each test.
 */
#include <gmock/gmock.h>

#include "game/play/kit/core/component.h"
#include "game/play/kit/core/spring.h"
#include "game/play/kit/core/time_utility.h"
#include "game/play/kit/events/player_event_handler.h"
#include "platform/scene/describe.h"
#include "support/scene_test.h"

namespace {

using platform::GameTime;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;

class KitTimerTest : public SceneTest {
protected:
    rk_Timer::Callback Note(std::string_view method_name = {}) {
        // The owner is read when the callback is built, so pointing m_Owner elsewhere later
        // affects only callbacks made after that.
        return {*m_Owner, [this] { m_CallTimes.push_back(GameTime()); }, method_name};
    }

    SceneObject* m_Owner = &platform::CreateObject("Owner");
    std::vector<float> m_CallTimes;
    rk_Timer::Handle m_Handle;
};

// Even a delay of zero waits for the next frame and never calls from within In. Five steps must
// still yield a single call, at the first frame's time.
TEST_F(KitTimerTest, CallsOnceAfterNoDelayEvenAtTimeZero) {
    rk_Timer::In(0, Note(), &m_Handle);
    EXPECT_TRUE(m_CallTimes.empty());
    Step(5);
    EXPECT_THAT(m_CallTimes, ElementsAre(kFrame));
}

TEST_F(KitTimerTest, RepeatsAtItsIntervalAndThenLetsGoOfTheHandle) {
    rk_Timer::In(1, Note(), 3, 0.5f, &m_Handle);
    // Three calls have two gaps between them: 1 + 2 * 0.5 = 2.
    EXPECT_EQ(m_Handle.DurationTotal(), 2);
    RunFor(3);
    // The tolerance grows by 0.02 per call, because each repeat may come a little late and the
    // delays add up.
    EXPECT_THAT(m_CallTimes, ElementsAre(FloatNear(1, 0.02f), FloatNear(1.5f, 0.04f), FloatNear(2, 0.06f)));

    rk_Timer::In(1, Note());  // Reuses the finished entry.
    // The handle must not take the new call for its own, although both used the same entry.
    EXPECT_FALSE(m_Handle.Active());
}

TEST_F(KitTimerTest, AHandleReplacesAndPausesItsCall) {
    rk_Timer::In(0.5f, Note(), &m_Handle);
    // Scheduling with a handle in use cancels its earlier call, so nothing is noted for 0.5. The
    // two paused seconds do not count, which puts the remaining call at 2 + 1 = 3.
    rk_Timer::In(1, Note(), &m_Handle);
    m_Handle.SetPaused(true);
    RunFor(2);
    m_Handle.SetPaused(false);
    RunFor(2);
    EXPECT_THAT(m_CallTimes, ElementsAre(FloatNear(3, 0.04f)));
}

// The handle is cancelled while its callback is still running, so the timer must not schedule the
// next repeat after the callback returns. Otherwise about ten calls would fit into the second.
TEST_F(KitTimerTest, ARepeatingCallThatCancelsItselfStaysCancelled) {
    int calls = 0;
    const auto cancel_self = [&] {
        ++calls;
        m_Handle.Cancel();
    };
    rk_Timer::In(0.1f, {*m_Owner, cancel_self}, rk_Timer::kForever, &m_Handle);
    RunFor(1);
    EXPECT_EQ(calls, 1);
}

// Of four calls one survives. The first loses its owner with the old scene, the second has a kept
// owner but is marked to be cancelled, and the fourth is cancelled by its method name before the
// load. The third has a kept owner and no mark, so it runs at 3.
TEST_F(KitTimerTest, ALoadDropsOnlyCallsThatAreMarkedOrHaveLostTheirOwner) {
    rk_Timer::In(1, Note());
    m_Owner = &platform::CreateObject("Kept");
    platform::KeepAcrossLoads(*m_Owner);
    rk_Timer::In(2, Note(), &m_Handle);
    m_Handle.SetCancelOnLoad(true);
    rk_Timer::In(3, Note());
    rk_Timer::In(4, Note("Named"));
    rk_Timer::CancelAll("Named");
    Load("[]");
    RunFor(5);
    EXPECT_THAT(m_CallTimes, ElementsAre(FloatNear(3, 0.04f)));
}

TEST_F(KitTimerTest, RunsNewestFirstAndFiveHundredAFrame) {
    rk_Timer::Start(m_Handle);
    std::vector<int> order;
    const auto note = [&](const platform::Value& number) { order.push_back(*number.As<int>()); };
    // Each call gets its index as argument, so the order can be read from the numbers. With 600
    // due at once the first full walk handles 599 down to 100 and leaves 100 calls for the next
    // frame.
    for (int i = 0; i < 600; ++i) rk_Timer::In(0, {*m_Owner, note}, i);
    Step(2);  // The first walk starts at the front, and so ends at once.
    ASSERT_EQ(order.size(), 500);
    EXPECT_EQ(order.front(), 599);
    Step();
    EXPECT_EQ(order.size(), 600);
}

TEST_F(KitTimerTest, TimeScaleIsClampedAndSurvivesAPause) {
    rk_TimeUtility::SetTimeScale(0.05f);
    EXPECT_EQ(CountLogged("TimeScale was clamped to within the supported range (0.1 - 1)."), 1);
    // The physics step shrinks along with the time scale: 0.02 * 0.1 = 0.002.
    EXPECT_FLOAT_EQ(platform::FixedStep(), 0.002f);
    EXPECT_FLOAT_EQ(rk_TimeUtility::AdjustedTimeScale(), 1);

    rk_TimeUtility::SetPaused(true);
    // The second pause must not store the current scale of 0 as the one to return to, or the game
    // would stay frozen.
    rk_TimeUtility::SetPaused(true);
    EXPECT_EQ(platform::TimeScale(), 0);
    rk_TimeUtility::SetPaused(false);
    EXPECT_EQ(platform::TimeScale(), 0.1f);
}

// Listens to the hub through methods that are matched by name, so they have to be listed in
// Describe to be found. The counters and the Agrees switch let a test steer the answers and see
// which callbacks ran.
struct HubListener : rk_Component {
    static void Describe(platform::Type<HubListener>& type) {
        type.Extends<rk_Component>();
        type.Fields(FIELD(Speed), FIELD(Offset));
        type.Methods(METHOD(CanStart_Attack), METHOD(OnStart_Attack), METHOD(OnFailStart_Attack),
                     METHOD(OnStop_SetWeapon), METHOD(OnAttempt_Fire));
        type.Properties(GETTER(OnValue_Health));
    }

    bool CanStart_Attack() { return Agrees; }
    void OnStart_Attack() { platform::Log("start " + Object().Name()); }
    void OnFailStart_Attack() { ++Failures; }
    // Reads the argument during the stop, so the activity may clear it only after its stop
    // callbacks have run.
    void OnStop_SetWeapon() { LastWeapon = Player()->SetWeapon.Argument(); }
    bool OnAttempt_Fire() { return Agrees; }
    // Returning Speed tells the listeners apart: A answers 2 and B answers 1.
    float OnValue_Health() { return Speed; }
    void Refresh() override { ++Refreshes; }

    bool Agrees = true;
    float Speed = 1;
    Vec3 Offset;
    int Failures = 0;
    int LastWeapon = 0;
    int Refreshes = 0;
};

// Each method breaks its event's signature in one way: a parameter too many, a wrong return type,
// a missing parameter and a wrong parameter type.
struct MisdeclaredListener : rk_Component {
    static void Describe(platform::Type<MisdeclaredListener>& type) {
        type.Methods(METHOD(OnStart_Attack), METHOD(CanStart_Run), METHOD(OnMessage_Wield), METHOD(OnMessage_Move));
    }

    void OnStart_Attack(int) { ADD_FAILURE(); }
    int CanStart_Run() { return 0; }
    void OnMessage_Wield() {}
    void OnMessage_Move(float) {}
};

class KitEventsTest : public SceneTest {
protected:
    KitEventsTest() {
        // The type has to be known before the load, since the scene names it as a component.
        Register<HubListener>();
        Load(R"({ "name": "Actor", "components": { "rk_PlayerEventHandler": {} }, "children": [
            { "name": "A", "components": { "HubListener": { "Speed": 2, "States": [
                { "Name": "Crouch", "Preset": "Speed 0.5" },
                { "Name": "Run", "Preset": "Speed 4; Offset 1 2 3" } ] } } },
            { "name": "B", "components": { "HubListener": {} } } ] })");
        Step();
    }

    rk_PlayerEventHandler& Hub() { return Get<rk_PlayerEventHandler>("Actor"); }
    HubListener& A() { return Get<HubListener>("A"); }
    HubListener& B() { return Get<HubListener>("B"); }
};

TEST_F(KitEventsTest, CallbacksAddUpButTheLastRegistrantAnswersAttemptsAndValues) {
    EXPECT_TRUE(Hub().Attack.TryStart());
    EXPECT_THAT(LogLines(), ElementsAre("start A", "start B"));

    B().Agrees = false;
    A().SetEnabled(false);
    EXPECT_FALSE(Hub().Fire.Try());
    EXPECT_EQ(Hub().Health.Get(), 1);

    B().SetEnabled(false);
    // With both listeners disabled nobody is left to answer, so an attempt succeeds and a value
    // falls back to 0.
    EXPECT_TRUE(Hub().Fire.Try());
    EXPECT_EQ(Hub().Health.Get(), 0);
}

TEST_F(KitEventsTest, OnlyARealRefusalByAConditionRunsTheFailCallbacks) {
    rk_Activity<>& attack = Hub().Attack;
    // Passing false asks whether the activity could start without starting it.
    EXPECT_TRUE(attack.TryStart(false));
    EXPECT_FALSE(attack.Active());

    attack.Stop(0.5f);
    RunFor(0.4f);
    // Stop(0.5f) blocks a restart for half a second. A refusal for that reason must not count as a
    // failure, and the zero checked below covers it too.
    EXPECT_FALSE(attack.TryStart());
    RunFor(0.2f);
    A().Agrees = false;
    EXPECT_FALSE(attack.TryStart(false));
    EXPECT_EQ(B().Failures, 0);
    EXPECT_FALSE(attack.TryStart());
    // A alone refused, yet the fail callbacks reach the other listeners as well.
    EXPECT_EQ(B().Failures, 1);
}

TEST_F(KitEventsTest, AnActivityEndsByItselfAndKeepsItsArgumentUntilThen) {
    rk_Activity<int>& set_weapon = Hub().SetWeapon;
    // The duration is set from within the start itself and has to apply to that same run: still
    // active at 1.95, over at 2.05.
    set_weapon.StartCallbacks.Subscribe(A(), [&] { set_weapon.SetAutoDuration(2); });
    ASSERT_TRUE(set_weapon.TryStart(3));
    // A refused start must not overwrite the argument, so the stop callback still sees 3.
    EXPECT_FALSE(set_weapon.TryStart(4));
    RunFor(1.95f);
    EXPECT_TRUE(set_weapon.Active());
    RunFor(0.1f);
    EXPECT_FALSE(set_weapon.Active());
    EXPECT_EQ(A().LastWeapon, 3);
    EXPECT_EQ(set_weapon.Argument(), 0);

    set_weapon.SetMinDuration(5);
    EXPECT_EQ(set_weapon.MinDuration(), 2);
    EXPECT_EQ(CountLogged("MinDuration longer than MaxDuration for 'SetWeapon'"), 1);
}

TEST_F(KitEventsTest, MethodsWithTheWrongSignatureAreReportedAndLeftOut) {
    Find("A").AddComponent<MisdeclaredListener>();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'OnStart_Attack' with 1 parameters"),
                                          HasSubstr("Return type (int) is not valid for 'CanStart_Run'"),
                                          HasSubstr("'OnMessage_Wield' with 0 parameters. Expected: 1"),
                                          HasSubstr("Parameter type (float) is not valid for 'OnMessage_Move'")));
    EXPECT_TRUE(Hub().Attack.TryStart());
    // If the misdeclared condition were bound, its 0 would be a refusal and Run could not start.
    EXPECT_TRUE(Hub().Run.TryStart());
}

TEST_F(KitEventsTest, ActivitiesLayTheirPresetsOverInactiveComponentsToo) {
    Find("A").SetActive(false);
    Hub().Crouch.Start();
    Hub().Run.Start();
    // Run was started later, but Crouch comes first in the list and wins for Speed. Offset is set
    // by Run alone and shows through.
    EXPECT_EQ(A().Speed, 0.5f);
    EXPECT_EQ(A().Offset, Vec3(1, 2, 3));
    Hub().Crouch.Stop();
    EXPECT_EQ(A().Speed, 4);
    Hub().Run.Stop();
    EXPECT_EQ(A().Speed, 2);
    EXPECT_EQ(A().Offset, Vec3::Zero());
    // One refresh for each of the two starts and two stops.
    EXPECT_EQ(A().Refreshes, 4);
}

TEST_F(KitEventsTest, APresetLineWithANumberThatIsNotFiniteIsReportedAndLeftOut) {
    Load(R"({ "name": "Actor", "components": { "rk_PlayerEventHandler": {} }, "children": [
        { "name": "C", "components": { "HubListener": { "Speed": 2, "States": [
            { "Name": "Crouch", "Preset": "Speed inf" },
            { "Name": "Run", "Preset": "Speed nan; Offset 1 -infinity 3" } ] } } } ] })");
    Step();
    // The whole Offset line is dropped, not just its bad component, so the 1 and 3 are not applied
    // either.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("'Speed inf'"), HasSubstr("'Speed nan'"), HasSubstr("Offset 1 -infinity 3'")));
    Hub().Crouch.Start();
    Hub().Run.Start();
    EXPECT_EQ(Get<HubListener>("C").Speed, 2);
    EXPECT_EQ(Get<HubListener>("C").Offset, Vec3::Zero());
}

TEST_F(KitEventsTest, ASpringTakesASoftForceInSharesAndNoForceWhilePaused) {
    rk_Spring spring(A().GetTransform(), rk_Spring::UpdateMode::Position);
    spring.Tune(0, 0);
    spring.AddSoftForce({5, 0, 0}, 5);
    EXPECT_EQ(spring.State.x, 1);
    for (const float expected : {3, 5, 7, 9}) {  // A share moves it once on arrival and once with the step.
        // Clears the velocity but keeps the shares still to come. From 1, a share adds 1 on
        // arrival and the step adds its velocity of 1, giving 3, then 5, 7 and 9 as the four
        // remaining shares are used up.
        spring.Stop();
        spring.Step();
        EXPECT_EQ(A().GetTransform().LocalPosition().x, expected);
    }

    platform::SetTimeScale(0);
    spring.AddForce({1, 0, 0});
    platform::SetTimeScale(1);
    spring.Step();
    // The last share left a velocity of 1, which moves the state from 9 to 10. The force added at
    // time scale 0 would have pushed it further.
    EXPECT_EQ(spring.State, Vec3(10, 0, 0));
}

}  // namespace
