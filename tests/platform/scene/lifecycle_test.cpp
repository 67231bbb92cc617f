/*
 * Drives small scenes frame by frame and checks the order in which components get their hooks,
 * routines, delayed calls and events, also when a hook destroys objects or loads a scene halfway
 * through a pass. Probe components write what happens to them into a journal kept in the engine's
 * state, and a test can plant an action there that runs inside a chosen moment. The usual course
 * is to load the family of A, B and C, step until it has started, plant actions, step again and
 * compare the journal. Reading the journal empties it, so each check covers what happened since
 * the last one.
 */
#include <gmock/gmock.h>

#include "platform/scene/data/asset.h"
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"
#include "support/scene_test.h"

namespace {

using platform::Engine;
using platform::Routine;
using testing::ElementsAre;
using testing::IsEmpty;

/// What the probes have seen, and what they are to do at each moment, keyed like "A.Frame".
struct Journal {
    std::vector<std::string> Entries;
    // An action is taken out as it runs, so it answers one moment and has to be set again for
    // another.
    std::map<std::string, std::function<void()>> Actions;
};

// Reports each hook it gets to the journal under the name of its object. The two described methods
// can also be reached by name, which the tests for messages and delayed calls rely on.
class HookProbe : public platform::Component {
public:
    static void Describe(platform::Type<HookProbe>& type) { type.Methods(METHOD(Ring), METHOD(Count)); }

    void Note(const std::string& moment) {
        Journal& journal = Engine::State<Journal>();
        // This has to be a copy: the action may add entries, which can move the strings in the
        // vector, or empty the journal.
        const std::string entry = journal.Entries.emplace_back(Object().Name() + "." + moment);
        // Extracting the action first keeps the function alive while it runs and lets it cause the
        // same moment again without calling itself. Nothing of the probe is used afterwards,
        // because the action may have destroyed it.
        if (const auto action = journal.Actions.extract(entry)) action.mapped()();
    }
    void Ring() { Note("Ring"); }

    // Notes a number and then waits a second, after the last number too, so Count(2) ends two
    // seconds after it began.
    Routine Count(int up_to) {
        for (int i = 1; i <= up_to; ++i) {
            Note(std::to_string(i));
            co_await platform::Seconds(1);
        }
    }
    // Continues after the nested routine has run to its end, then waits for the end of the frame,
    // so that Ring comes after the frame's other entries.
    Routine CountThenRing() {
        co_await Count(2);
        co_await platform::EndOfFrame();
        Ring();
    }

protected:
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnPhysicsStep() override { Note("Physics"); }
    void OnFrame() override { Note("Frame"); }
    void OnAfterFrame() override { Note("After"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
};

class LifecycleTest : public SceneTest {
protected:
    /// A and its child B, and C.
    void LoadFamily() {
        // The probe has to be registered before the load, since the template names it by its type.
        Register<HookProbe>();
        ProvideFile("templates/probe.json", R"({"name": "T", "components": {"HookProbe": {}}})");
        Load(R"([{"template": "probe", "name": "A", "children": [{"template": "probe", "name": "B"}]},
                 {"template": "probe", "name": "C"}])");
    }
    void LoadStartedFamily() {
        LoadFamily();
        // A step of no time lets the Start hooks run, and the entries so far are then dropped, so
        // a test begins with probes that have started.
        Step(1, 0);
        Seen();
    }
    static void At(const std::string& entry, std::function<void()> action) {
        Engine::State<Journal>().Actions[entry] = std::move(action);
    }
    // Hands over the entries and leaves an empty journal; planted actions stay.
    static std::vector<std::string> Seen() { return std::exchange(Engine::State<Journal>().Entries, {}); }
    // Drops the entries of the three passes that repeat, so what remains are single moments such
    // as Start, Disable, Ring and the numbers of Count.
    static std::vector<std::string> SeenBesidesPasses() {
        std::vector<std::string> seen = Seen();
        std::erase_if(seen, [](const std::string& each) {
            return each.ends_with("Frame") || each.ends_with("After") || each.ends_with("Physics");
        });
        return seen;
    }
};

TEST_F(LifecycleTest, HooksRunInSceneOrder) {
    LoadFamily();
    // Loading creates and enables one object before it goes on to the next, a parent before its
    // child.
    EXPECT_THAT(Seen(), ElementsAre("A.Create", "A.Enable", "B.Create", "B.Enable", "C.Create", "C.Enable"));
    Step(1, 0.02f);
    // A step finishes one pass over the scene before the next pass begins, unlike the load above.
    EXPECT_THAT(Seen(), ElementsAre("A.Start", "B.Start", "C.Start", "A.Physics", "B.Physics", "C.Physics", "A.Frame",
                                    "B.Frame", "C.Frame", "A.After", "B.After", "C.After"));
    // Deactivating A takes its child B along. Once active again they run ahead of C as before, and
    // their Start hooks do not run a second time.
    Find("A").SetActive(false);
    Step(1, 0);
    Find("A").SetActive(true);
    Seen();
    // With time standing still the physics pass is left out, while the frame passes go on.
    platform::SetTimeScale(0);
    Step(1, 1);
    EXPECT_THAT(Seen(), ElementsAre("A.Frame", "B.Frame", "C.Frame", "A.After", "B.After", "C.After"));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndKeepsHandlesValidThroughItsHooks) {
    LoadStartedFamily();
    const Ref<SceneObject> parent = &Find("A");
    // The request comes in the middle of the frame pass, yet A and B still get their After hooks.
    // Then both are disabled, and after that both are destroyed, parent first.
    At("B.Frame", [&] { platform::Destroy(parent); });
    // A has had its own Destroy hook by now, but its handle holds until the hooks of the whole
    // family are done.
    At("B.Destroy", [&] { EXPECT_TRUE(parent); });
    Step(1, 0);
    EXPECT_THAT(Seen(), ElementsAre("A.Frame", "B.Frame", "C.Frame", "A.After", "B.After", "C.After", "A.Disable",
                                    "B.Disable", "A.Destroy", "B.Destroy"));
    EXPECT_FALSE(parent);
    EXPECT_EQ(platform::FindComponents<HookProbe>().size(), 1u);
}

TEST_F(LifecycleTest, AComponentThatTakesItsObjectAlongStillHasValidHandlesInItsLastHook) {
    LoadStartedFamily();
    const Ref<HookProbe> probe = &Get<HookProbe>("C");
    // The object is destroyed from within the destruction of its own component. The probe must
    // still get each of its last hooks just once.
    At("C.Disable", [&] { platform::DestroyNow(&probe->Object()); });
    At("C.Destroy", [&] { EXPECT_TRUE(probe); });
    platform::DestroyNow(probe);
    EXPECT_THAT(Seen(), ElementsAre("C.Disable", "C.Destroy"));
    EXPECT_FALSE(probe);
}

TEST_F(LifecycleTest, AnyHookMayDestroyAnythingAtOnce) {
    // Goes through 8 moments and 3 victims, 24 rounds in which B destroys its parent, itself or
    // its neighbour.
    for (const char* moment : {"Create", "Enable", "Start", "Physics", "Frame", "After", "Disable", "Destroy"}) {
        for (const char* victim : {"A", "B", "C"}) {
            SCOPED_TRACE(std::string(moment) + " destroys " + victim);
            Restart();
            // Planted before the load, because Create and Enable already run during it.
            At(std::string("B.") + moment, [&] { platform::DestroyNow(platform::FindObject(victim)); });
            LoadFamily();
            Step(2, 0.02f);
            // An empty scene removes whatever the round left over, so the hooks can be counted in
            // pairs.
            Load("[]");
            const std::vector<std::string> seen = Seen();
            for (const std::string name : {"A", "B", "C"}) {
                EXPECT_EQ(std::ranges::count(seen, name + ".Create"), std::ranges::count(seen, name + ".Destroy"));
                EXPECT_EQ(std::ranges::count(seen, name + ".Enable"), std::ranges::count(seen, name + ".Disable"));
                const auto is_own = [&](const std::string& each) { return each.starts_with(name); };
                const auto last = std::find_if(seen.rbegin(), seen.rend(), is_own);
                // A probe that was destroyed before its first hook has no entries at all, which is
                // fine too.
                EXPECT_TRUE(last == seen.rend() || *last == name + ".Destroy");
            }
        }
    }
}

TEST_F(LifecycleTest, ACloneMadeInAHookHasItsPoseAtOnceAndStartsNextFrame) {
    LoadStartedFamily();
    // The clone is created and enabled inside A's hook, before B has its turn. It sits out the
    // rest of this frame and gets Start in the next.
    At("A.Frame", [] { platform::Clone(*platform::LoadTemplate("probe"), {1, 2, 3}, Quat()); });
    At("T(Clone).Create", [&] { EXPECT_TRUE(IsNear(Find("T(Clone)").GetTransform().Position(), {1, 2, 3})); });
    Step(1, 0);
    EXPECT_THAT(Seen(), ElementsAre("A.Frame", "T(Clone).Create", "T(Clone).Enable", "B.Frame", "C.Frame", "A.After",
                                    "B.After", "C.After"));
    Step(1, 0);
    EXPECT_THAT(SeenBesidesPasses(), ElementsAre("T(Clone).Start"));
    // The loaded template is named T but is not part of the scene, so a search does not find it.
    EXPECT_EQ(platform::FindObject("T"), nullptr);
}

TEST_F(LifecycleTest, ASceneLoadWaitsForTheEndOfTheFrameAndSparesKeptObjects) {
    LoadStartedFamily();
    ProvideFile("scenes/next.json", R"({"template": "probe", "name": "N"})");
    // B is a child, and keeping it spares its parent A as well: C alone is taken down.
    platform::KeepAcrossLoads(Find("B"));
    At("A.Frame", [] { Engine::State<platform::Scenes>().Load("next"); });
    Step(1, 0);
    EXPECT_THAT(SeenBesidesPasses(), ElementsAre("C.Disable", "C.Destroy", "N.Create", "N.Enable"));

    std::shared_ptr<const platform::SceneLoad> load;
    At("A.Frame", [&] { load = Engine::State<platform::Scenes>().LoadAsync("test"); });
    Step();
    // An asynchronous load is still under way after the first step and done after the second.
    EXPECT_FALSE(load->IsDone);
    Step();
    EXPECT_TRUE(load->IsDone);
    EXPECT_EQ(Engine::State<platform::Scenes>().ActiveName(), "test");
}

TEST_F(LifecycleTest, RoutinesNestAndWait) {
    LoadStartedFamily();
    auto& probe = Get<HookProbe>("C");
    const platform::RoutineHandle routine = probe.StartRoutine(probe.CountThenRing());
    // A routine runs up to its first wait as soon as it is started.
    EXPECT_THAT(Seen(), ElementsAre("C.1"));
    // Three steps make 0.75 seconds, short of the one second wait; the fourth completes it. One
    // more second ends Count, and Ring follows at the end of that same frame.
    Step(3, 0.25f);
    EXPECT_THAT(SeenBesidesPasses(), IsEmpty());
    Step(1, 0.25f);
    EXPECT_THAT(SeenBesidesPasses(), ElementsAre("C.2"));
    Step(1, 1);
    EXPECT_EQ(Seen().back(), "C.Ring");
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(LifecycleTest, RoutinesEndWhenStoppedOrDeactivatedButNotWhenDisabled) {
    LoadStartedFamily();
    At("A.2", [&] { Get<HookProbe>("A").StopAllRoutines(); });
    At("B.2", [&] { Find("B").SetActive(false); });
    // Disabling the component does not keep messages or routine steps from it, whereas
    // deactivating the object ends its routines.
    Get<HookProbe>("C").SetEnabled(false);
    // A message to a method that returns a routine also starts it, so each probe notes 1 here, and
    // that is dropped below.
    for (const char* name : {"A", "B", "C"}) Find(name).SendMessage("Count", 3);
    Seen();
    Step(4, 1);
    EXPECT_THAT(SeenBesidesPasses(), ElementsAre("A.2", "B.2", "B.Disable", "C.2", "C.3"));
}

TEST_F(LifecycleTest, DelayedCallsReachInactiveObjectsButNotDestroyedOrCancelledOnes) {
    LoadStartedFamily();
    Get<HookProbe>("A").CancelCall(Get<HookProbe>("A").CallLater("Ring", 1));
    Get<HookProbe>("B").CallLater("Ring", 1);
    Get<HookProbe>("C").CallLater("Ring", 1);
    Find("B").SetActive(false);
    platform::Destroy(&Find("C"), 0.5f);
    // 49 steps of 0.02 make 0.98 seconds: past the 0.5 at which C goes, but short of the calls due
    // at 1. The fiftieth step brings B's call, although B is inactive.
    Step(49, 0.02f);
    EXPECT_THAT(SeenBesidesPasses(), ElementsAre("B.Disable", "C.Disable", "C.Destroy"));
    Step(1, 0.02f);
    EXPECT_THAT(SeenBesidesPasses(), ElementsAre("B.Ring"));
}

TEST_F(LifecycleTest, EventHandlersMayChangeOrDestroyTheEvent) {
    auto event = std::make_unique<Event<int>>();
    platform::Referable owner, other;
    auto short_lived = std::make_unique<platform::Referable>();
    std::vector<int> calls;
    event->Subscribe(owner, [&](int round) {
        calls.push_back(1);
        // The second handler is removed before its turn in round 1, so it is not called even then.
        event->Unsubscribe(other);
        if (round == 1) event->Subscribe(owner, [&](int) { calls.push_back(4); });
        // Destroying the event ends the running call. It has to stay the handler's last act, since
        // the captures are stored with the handler.
        if (round == 3) event.reset();
    });
    event->Subscribe(other, [&](int) { calls.push_back(2); });
    event->Subscribe(*short_lived, [&](int) { calls.push_back(3); });
    short_lived.reset();
    for (int round = 1; round <= 3; ++round) (*event)(round);
    // Round 1 gives 1, as a handler added during a call waits for the next one. Round 2 gives 1
    // and 4. Round 3 gives 1, and the event is gone before 4. The third handler ended with its
    // owner.
    EXPECT_THAT(calls, ElementsAre(1, 1, 4, 1));
}

TEST_F(LifecycleTest, SearchesFollowNamesActivityAndParents) {
    LoadFamily();
    SceneObject& b = Find("B");
    EXPECT_EQ(platform::FindObject("A/B"), &b);
    EXPECT_EQ(platform::FindObject("/A/B"), &b);
    // A leading slash starts at the root objects, and B is not one of them.
    EXPECT_EQ(platform::FindObject("/B"), nullptr);
    b.SetName("D");
    b.SetTag("Enemy");
    EXPECT_EQ(platform::FindObject("B"), nullptr);
    EXPECT_EQ(platform::FindObjectWithTag("Enemy"), &b);
    Find("C").SetActive(false);
    b.SetParent(&Find("C"));
    // D now stands under an inactive parent, which hides it from this search, while a search among
    // the children of C still finds it.
    EXPECT_EQ(platform::FindObject("D"), nullptr);
    EXPECT_EQ(Find("C").FindChild("D"), &b);
    // C cannot go below its own child, as that would close a circle.
    EXPECT_FALSE(Find("C").SetParent(&b));
}

TEST_F(LifecycleTest, ChildrenFollowTheirParentAndReparentingKeepsTheWorldPose) {
    Load(R"({"name": "P", "position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2,
             "children": [{"name": "Q", "position": [0, 0, 1]}]})");
    Transform& child = Find("Q").GetTransform();
    // The child's offset (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and
    // added to the parent's (1, 0, 0).
    EXPECT_TRUE(IsNear(child.Position(), {3, 0, 0}));
    Find("P").GetTransform().SetPosition({0, 5, 0});
    EXPECT_TRUE(IsNear(child.Position(), {2, 5, 0}));
    Find("Q").SetParent(nullptr);
    // Without a parent the local values equal the world values, so the position, turn and scale
    // that came from P are now the child's own.
    EXPECT_TRUE(IsNear(child.LocalPosition(), {2, 5, 0}));
    EXPECT_TRUE(IsNear(child.Forward(), {1, 0, 0}));
    EXPECT_TRUE(IsNear(child.LocalScale(), {2, 2, 2}));
}

}  // namespace
