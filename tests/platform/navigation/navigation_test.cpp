/*
 * Sends agents across navigation meshes made from simple boxes and checks their routes, speeds,
 * spacing and arrival. The fixture lays a floor for each test, and the tests add walls, an island
 * or a link before they place agents. A destination set on an agent turns into a path during a
 * later step, so the tests let time pass before they look at the result. The last two tests load
 * scenes instead, to check which colliders form the mesh and how early it can be used.
 */
#include "platform/navigation/navigation.h"

#include "platform/navigation/nav_agent.h"
#include "platform/physics/queries.h"
#include "support/scenery.h"

namespace platform {
namespace {

// Gives every test a floor of 20 by 20 around the origin, with its top at height 0, and helpers
// for a second piece of ground.
class NavigationTest : public SceneTest {
protected:
    static Vec3 PlaceOf(const NavAgent& agent) { return agent.GetTransform().Position(); }

    // Ends as soon as the agent comes within 0.1 of the place, even if it is just passing, so it
    // can also check points along the way. It gives up at a limit of 30.
    bool Arrives(const NavAgent& agent, Vec3 place) {
        return RunUntil([&] { return Distance(PlaceOf(agent), place) < 0.1f; }, 30);
    }

    /// A floor beyond a gap, from z = 13 to 23.
    static void MakeIsland() { MakeScenery({0, 0.5f, 18}, {10, 1, 10}); }

    static void MakeLinkToIsland() {
        // End is counted from the link's own place: (0, 0, 9) plus (0, 1, 5) is (0, 1, 14), one
        // unit inside the island's near edge.
        auto& link = MakeAt<NavLink>({0, 0, 9});
        link.End = {0, 1, 5};
    }

    // Made while the fixture is constructed, so the floor is there before a test body places
    // anything.
    BoxCollider& m_Floor = MakeFloor(20);
};

// The walls enclose the agent on three sides and are open towards negative z. The way to a goal 7
// units ahead therefore starts backwards, past the ends of the side walls, and is more than twice
// as long as the straight line.
TEST_F(NavigationTest, AnAgentFindsItsWayOutOfAUShapedWall) {
    MakeScenery({0, 1, 3}, {7, 2, 1});
    MakeScenery({-3, 1, 0}, {1, 2, 6});
    MakeScenery({3, 1, 0}, {1, 2, 6});
    auto& agent = MakeAt<NavAgent>({0.5f, 0, 0});

    ASSERT_TRUE(agent.SetDestination({0, 0, 7}));
    // SetDestination only asks for a path; it is worked out during the next step.
    EXPECT_TRUE(agent.IsPathPending());
    Step();
    EXPECT_FALSE(agent.IsPathPending());
    EXPECT_EQ(agent.GetPathStatus(), PathStatus::Complete);
    EXPECT_LT(agent.PathCorners().at(1).z, -2);
    EXPECT_TRUE(IsNear(agent.PathCorners().back(), {0, 0, 7}, 0.03f));
    EXPECT_GT(agent.RemainingDistance(), 15);

    EXPECT_TRUE(Arrives(agent, {0, 0, 7}));
    // Arrives returns while the agent may still be moving, so one more second lets it settle and
    // drop its path.
    RunFor(1);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_TRUE(IsNear(PlaceOf(agent), {0, 0, 7}, 0.05f));
}

TEST_F(NavigationTest, AnUnreachableGoalGivesAPartialPath) {
    MakeIsland();
    // The first goal lies on the island, which has no link here, and the second far from any
    // ground. In both cases the agent goes as near as it can: the floor ends at z = 10, and the
    // agent's radius of half a unit keeps its centre at 9.5.
    for (const float z : {18.0f, 300.0f}) {
        auto& agent = MakeAt<NavAgent>({});
        agent.SetDestination({0, 1, z});
        RunFor(6);
        EXPECT_EQ(agent.GetPathStatus(), PathStatus::Partial);
        EXPECT_NEAR(PlaceOf(agent).z, 9.5f, 0.3f);
        // Removed so that the next agent starts at the same place without a neighbour.
        DestroyNow(&agent);
    }
}

TEST_F(NavigationTest, AnAgentKeepsToItsSpeedsAndStoppingDistance) {
    auto& agent = MakeAt<NavAgent>({-8, 1, 0});
    // Lifts the object one unit above the ground the agent walks on, which is why it starts and
    // ends at y = 1.
    agent.BaseOffset = 1;
    agent.Speed = 4;
    agent.Acceleration = 4;
    agent.AngularSpeed = 60;
    agent.StoppingDistance = 2;
    agent.SetDestination({8, 0, 0});

    RunFor(0.5f);
    // Half a second at an acceleration of 4 gives a speed of 2, and at 60 degrees a second it
    // gives a turn of 30. By 2 seconds the speed has reached its limit of 4.
    EXPECT_TRUE(IsNear(agent.Velocity(), {2, 0, 0}, 0.1f));
    EXPECT_NEAR(agent.GetTransform().EulerAngles().y, 30, 1.5f);
    RunFor(1.5f);
    EXPECT_TRUE(IsNear(agent.Velocity(), {4, 0, 0}, 0.01f));

    agent.Stop();
    // Braking from 4 at a rate of 4 takes one second. Stopping keeps the path, so Resume needs no
    // new destination.
    RunFor(1.1f);
    EXPECT_EQ(agent.Velocity(), Vec3::Zero());
    EXPECT_TRUE(agent.HasPath());
    agent.Resume();
    RunFor(6);
    // The goal is at x = 8 and the stopping distance is 2, so the agent halts at 6.
    EXPECT_TRUE(IsNear(PlaceOf(agent), {6, 1, 0}, 0.06f));

    agent.ResetPath();
    EXPECT_FALSE(agent.HasPath());
}

// The goal moves 0.05 a frame and reaches z = 5 after 200 frames, passing through the wall on its
// way. The agent gets a new request each frame and has to switch to a route round the wall's end.
TEST_F(NavigationTest, AnAgentChasesAGoalThatMovesEveryFrameThroughAWall) {
    MakeScenery({0, 1, 0}, {12, 2, 1});
    auto& agent = MakeAt<NavAgent>({0, 0, -8});
    for (int frame = 0; frame < 900; ++frame) {
        agent.SetDestination({0, 0, std::min(-5 + frame * 0.05f, 5.0f)});
        // Frame 0 is left out because there is no earlier path to keep then.
        EXPECT_TRUE(frame == 0 || frame > 30 || agent.HasPath()) << "the old path is kept while pending";
        Step();
    }
    EXPECT_TRUE(IsNear(PlaceOf(agent), {0, 0, 5}, 0.1f));
}

TEST_F(NavigationTest, AnAgentClimbsARamp) {
    MakeIsland();
    // 3.3 units tilted by 18.4 degrees rise about 1 and reach about 3.1 forward, just enough to
    // join the floor at height 0 to the island at height 1 across the gap.
    MakeScenery({0, 0.4f, 11.5f}, {4, 0.2f, 3.3f}, {-18.4f, 0, 0});
    auto& agent = MakeAt<NavAgent>({-5, 0, 0});
    agent.SetDestination({3, 1, 20});
    EXPECT_TRUE(Arrives(agent, {3, 1, 20}));
}

TEST_F(NavigationTest, AnAgentCrossesALinkByItselfBothWays) {
    MakeIsland();
    MakeLinkToIsland();
    auto& agent = MakeAt<NavAgent>({4, 0, 0});
    agent.SetDestination({0, 1, 20});
    // The middle of the link, between (0, 0, 9) and (0, 1, 14). Coming by here shows that the
    // agent moves along the link and does not jump to its end.
    EXPECT_TRUE(Arrives(agent, {0, 0.5f, 11.5f}));
    EXPECT_TRUE(Arrives(agent, {0, 1, 20}));
    agent.SetDestination({});
    EXPECT_TRUE(Arrives(agent, {}));
}

TEST_F(NavigationTest, AnAgentWaitsAtALinkThatIsCrossedByHand) {
    MakeIsland();
    MakeLinkToIsland();
    auto& agent = MakeAt<NavAgent>({});
    agent.CrossesLinksItself = false;
    agent.SetDestination({0, 1, 20});
    RunFor(6);
    ASSERT_TRUE(agent.IsOnLink());
    EXPECT_TRUE(IsNear(PlaceOf(agent), {0, 0, 9}, 0.35f));
    EXPECT_TRUE(IsNear(agent.LinkEnd(), {0, 1, 14}, 0.05f));

    // While the agent waits on the link its object belongs to the caller: a place in mid-air over
    // the gap is kept and not pulled back to the mesh. CompleteLink then lets the agent go on to
    // its goal from there.
    agent.GetTransform().SetPosition({0, 5, 11});
    Step();
    EXPECT_EQ(PlaceOf(agent), Vec3(0, 5, 11));
    agent.CompleteLink();
    EXPECT_FALSE(agent.IsOnLink());
    EXPECT_TRUE(Arrives(agent, {0, 1, 20}));
}

TEST_F(NavigationTest, AnAgentThatStandsWhereALinkStartsTakesItAtOnce) {
    MakeIsland();
    MakeLinkToIsland();
    auto& agent = MakeAt<NavAgent>({0, 0, 9});
    agent.CrossesLinksItself = false;
    agent.SetDestination({0, 1, 20});
    Step();
    ASSERT_TRUE(agent.IsOnLink());
    // Far tighter than the 0.35 allowed to an agent that has to walk up to the link, since this
    // one need not move at all.
    EXPECT_TRUE(IsNear(PlaceOf(agent), {0, 0, 9}, 1e-3f));
}

// Thirty agents start in a ring of radius 8, 12 degrees apart, and all want the same point, which
// only one can have. The rest must settle close by without overlapping. The second round uses a
// very high acceleration, so that sudden changes of speed are covered too.
TEST_F(NavigationTest, ThirtyAgentsSentToOnePointKeepApart) {
    for (const float acceleration : {8.0f, 900.0f}) {
        std::vector<NavAgent*> agents;
        for (int i = 0; i < 30; ++i) {
            agents.push_back(&MakeAt<NavAgent>(Quat::Euler(0, i * 12.0f, 0) * Vec3(0, 0, 8)));
            agents.back()->Acceleration = acceleration;
            agents.back()->SetDestination({});
        }
        RunFor(10);
        float smallest_gap = kInfinity;
        for (const NavAgent* a : agents) {
            EXPECT_LT(PlaceOf(*a).Length(), 5);
            for (const NavAgent* b : agents) {
                if (a != b) smallest_gap = std::min(smallest_gap, Distance(PlaceOf(*a), PlaceOf(*b)));
            }
        }
        EXPECT_GT(smallest_gap, 0.9f) << "two radii, give or take a tenth";
        for (NavAgent* agent : agents) DestroyNow(agent);
    }
}

// Both walk along the line x = 0, so neither arrives unless they step aside for each other.
TEST_F(NavigationTest, TwoAgentsThatMeetHeadOnPassEachOther) {
    auto& northbound = MakeAt<NavAgent>({0, 0, -5});
    auto& southbound = MakeAt<NavAgent>({0, 0, 5});
    northbound.SetDestination({0, 0, 5});
    southbound.SetDestination({0, 0, -5});
    RunFor(7);
    EXPECT_TRUE(IsNear(PlaceOf(northbound), {0, 0, 5}, 0.1f));
    EXPECT_TRUE(IsNear(PlaceOf(southbound), {0, 0, -5}, 0.1f));
}

TEST_F(NavigationTest, AnAgentFollowsItsTransformOnAndOffTheMesh) {
    auto& agent = MakeAt<NavAgent>({50, 0, 0});
    EXPECT_FALSE(agent.IsOnMesh());
    EXPECT_FALSE(agent.SetDestination({}));
    EXPECT_EQ(agent.GetPathStatus(), PathStatus::Invalid);
    // Neither call has anything to act on here; both must leave the object where it stands.
    agent.CompleteLink();
    agent.ResetPath();
    Step();
    EXPECT_EQ(PlaceOf(agent), Vec3(50, 0, 0));

    // Moving the object onto the floor is enough: the next request with a valid goal succeeds
    // without a step in between.
    agent.GetTransform().SetPosition({-8, 0, 0});
    EXPECT_FALSE(agent.SetDestination({NAN, 0, 0}));
    ASSERT_TRUE(agent.SetDestination({0, 0, 8}));
    RunFor(0.2f);
    // A long jump and then a short one of 0.3. The agent must take over both places instead of
    // walking its object back.
    for (const Vec3 place : {Vec3(8, 0, 0), Vec3(8, 0, -0.3f)}) {
        agent.GetTransform().SetPosition(place);
        Step();
        EXPECT_TRUE(IsNear(PlaceOf(agent), place, 0.03f));
    }

    // Speed and acceleration are restored below, but the radius stays NaN to the end, and the
    // agent must still arrive.
    agent.Speed = agent.Acceleration = agent.Radius = NAN;
    RunFor(0.2f);
    agent.Speed = agent.Acceleration = 5;
    for (int i = 0; i < 100; ++i) MakeAt<NavAgent>({-8, 0, -8}).IsOnMesh();
    EXPECT_TRUE(Arrives(agent, {0, 0, 8})) << "also after the crowd has outgrown its room";
}

TEST_F(NavigationTest, TheMeshIsThatOfTheLoadedScenesStaticColliders) {
    Navigation& navigation = Engine::State<Navigation>();
    // The floor is 2 below the point, so a reach of 2.1 finds it and a reach of 1.9 does not.
    EXPECT_TRUE(IsNear(navigation.SamplePosition({1, 2, 3}, 2.1f).value(), {1, 0, 3}, 0.03f));
    EXPECT_FALSE(navigation.SamplePosition({1, 2, 3}, 1.9f));

    // The loaded scene replaces the fixture's floor. The terrain rises from 0 to 4 over 20 units,
    // so its height is 1 at the cart and 3 at the house. The static house covers its piece of
    // ground, while the cart is not static and leaves the mesh below it whole.
    Load(R"([ { "name": "Land", "position": [100, 0, 0],
                "components": { "Terrain": { "Data": { "Size": [20, 4, 20], "Heights": [[0, 1], [0, 1]] } } } },
              { "name": "House", "position": [115, 4, 15], "scale": 8, "components": { "BoxCollider": { "IsStatic": true } } },
              { "name": "Cart", "position": [105, 1, 5], "scale": 3, "components": { "BoxCollider": {} } } ])");
    EXPECT_FALSE(navigation.SamplePosition({1, 0, 3}, 5));
    EXPECT_FALSE(navigation.SamplePosition({115, 3, 15}, 2));
    EXPECT_TRUE(IsNear(navigation.SamplePosition({105, 1, 5}, 1).value(), {105, 1, 5}, 0.2f));
}

/// Looks at the ground and sets off as soon as it is created.
class EarlyScout : public Component {
public:
    bool SawGround = false;
    bool SetOff = false;

private:
    // The ray starts one unit above the object and needs the floor's collider, and the destination
    // needs the agent. Both come after this component in the scene's list.
    void OnCreate() override {
        SawGround = Raycast(GetTransform().Position() + Vec3::Up(), Vec3::Down()).has_value();
        SetOff = Object().GetComponent<NavAgent>()->SetDestination({105, 0, 0});
    }
};

TEST_F(NavigationTest, ACreationHookMeetsTheNewScenesMeshAndTheCollidersAndAgentsListedAfterIt) {
    Register<EarlyScout>();
    // The level is loaded once active and once inactive and switched on below, and the hook must
    // find the same things in both cases.
    for (const std::string active : {"true", "false"}) {
        Load("[]");
        MakeFloor();
        // Makes sure that a mesh around the origin is in use before the level loads. The scout's
        // goal at x = 105 lies far outside it, so SetOff can be true only with the new level's
        // mesh.
        ASSERT_TRUE(Engine::State<Navigation>().SamplePosition({}, 1));

        Load(R"({ "name": "Level", "position": [100, 0, 0], "active": )" + active + R"(, "children": [
            { "name": "Scout", "components": { "EarlyScout": {}, "NavAgent": {} } },
            { "name": "Floor", "components": {
                "BoxCollider": { "IsStatic": true, "Center": [0, -0.5, 0], "Size": [20, 1, 20] } } } ] })");
        Find("Level").SetActive(true);
        EXPECT_TRUE(Get<EarlyScout>("Scout").SawGround) << active;
        EXPECT_TRUE(Get<EarlyScout>("Scout").SetOff) << active;
        EXPECT_TRUE(Arrives(Get<NavAgent>("Scout"), {105, 0, 0})) << active;
    }
}

}  // namespace
}  // namespace platform
