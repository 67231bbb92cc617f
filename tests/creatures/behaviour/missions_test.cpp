/*
 * Checks the patrol, outpost and escort missions, each of which supplies a target and asks for a
 * mode by the creature's distance from it. The patrol tests share a route of three waypoints and
 * watch the target's name and the mode while the creature walks. Route order and copying are
 * tested on the objects themselves, without waiting for a walk.
 */
#include "creatures/behaviour/missions/missions.h"

#include <string>
#include <vector>

#include "creatures/creature_test.h"

namespace Vorn::Creatures {
namespace {

class CreatureMissionTest : public CreatureTest {
protected:
    /// Waypoints "0", "1" and "2" stand 10 units apart along x, with the creature 10 units in front of the last.
    void LoadPatrol(const std::string& last_waypoint = "") {
        // The extra text goes inside the JSON object after its last member, so it has to begin
        // with a comma.
        const auto waypoint = [](const std::string& name, const std::string& more = "") {
            return R"({"Enabled": true, "AccessType": "OBJECT", "EntityGameObject": "/Route/)" + name +
                   R"(", "Selectors": {"Priority": 50})" + more + "}";
        };
        LoadWorld(R"({"name": "Route", "children": [{"name": "0", "position": [10, 0, 0]},
                      {"name": "1", "position": [20, 0, 0]}, {"name": "2", "position": [30, 0, 0]}]},)" +
                  CreatureJson(R"("Missions": {"Patrol": {"Enabled": true, "BehaviourModeTravel": "TRAVEL",
                      "BehaviourModePatrol": "PATROL", "Waypoints": {"Waypoints": [)" +
                                   waypoint("0") + "," + waypoint("1") + "," + waypoint("2", last_waypoint) + "]}}}",
                               "[30, 0, 10]"));
    }

    PatrolObject& Patrol() { return Hub().Missions().Patrol(); }
    std::string Destination() { return Hub().ActiveTargetName(); }
    bool RunUntilMode(std::string_view key, float timeout = 10) {
        return RunUntil([&] { return Mode() == key; }, timeout);
    }

    // Each call moves the route on, so a later call continues where the last one ended and the
    // order of the checks matters.
    static std::string NextNames(WaypointList& route, int count) {
        std::string names;
        for (int i = 0; i < count; ++i) names += route.GetNextWaypoint()->TargetName();
        return names;
    }
};

TEST_F(CreatureMissionTest, PatrolJoinsAtTheNearestWaypointAndWalksToAndFro) {
    LoadPatrol();
    ASSERT_TRUE(RunUntilMode("TRAVEL"));
    // The nearest waypoint is "2", 10 units away, so the record begins there and gains one name
    // per leg.
    std::string visited = Destination();
    for (int leg = 0; leg < 4; ++leg) {
        const std::string left = Destination();
        ASSERT_TRUE(RunUntil([&] { return Destination() != left; }));
        // The target changes when the creature is about 2 units from the waypoint it is leaving,
        // not on the spot itself.
        EXPECT_NEAR(Distance(Find("Creature").GetTransform().Position(), Find(left).GetTransform().Position()), 2,
                    0.2f);
        RunFor(1);
        EXPECT_EQ(Mode(), "PATROL");
        visited += Destination();
    }
    // Joined at the end of the route, the patrol goes back to "0" and turns round there: 2, 1, 0,
    // 1, 2.
    EXPECT_EQ(visited, "21012");
}

TEST_F(CreatureMissionTest, PatrolStaysAtAWaypointThatSaysSo) {
    LoadPatrol(R"(, "UseCustomBehaviour": true, "IsTransitPoint": false, "DurationOfStay": 5,
                  "BehaviourModeTravel": "TRAVEL", "BehaviourModeRendezvous": "RENDEZVOUS")");
    // Index 2 is the waypoint with modes of its own. Index 3 lies past the end of the route and
    // gets the patrol's general mode.
    EXPECT_EQ(Patrol().GetBehaviourModeRendezvousByIndex(2), "RENDEZVOUS");
    EXPECT_EQ(Patrol().GetBehaviourModePatrolByIndex(3), "PATROL");

    ASSERT_TRUE(RunUntilMode("RENDEZVOUS"));
    const float arrival = platform::GameTime();
    ASSERT_TRUE(RunUntil([&] { return Mode() != "RENDEZVOUS"; }));
    // The stay of 5 seconds is allowed three frames of slack, as the mode is only sampled between
    // steps.
    EXPECT_NEAR(platform::GameTime() - arrival, 5, 3 * kFrame);
    EXPECT_EQ(Mode(), "PATROL");
    EXPECT_EQ(Destination(), "1");
}

TEST_F(CreatureMissionTest, OnlyAWaypointToStayAtAsksForLeisureAndRendezvous) {
    for (const bool is_transit : {false, true}) {
        LoadPatrol(R"(, "IsTransitPoint": )" + std::string(is_transit ? "true" : "false") +
                   R"(, "Move": {"RandomRange": 4}, "UseCustomBehaviour": true, "DurationOfStay": 5,
            "BehaviourModeTravel": "TRAVEL", "BehaviourModeLeisure": "LEISURE", "BehaviourModeRendezvous": "RENDEZVOUS")");
        ASSERT_TRUE(RunUntilMode("TRAVEL"));
        std::string modes;
        // The waypoint's range reaches 4 + 2 = 6 units, its random range plus the stopping
        // distance. So 5 is inside the range but not yet at the waypoint, and 1.5 counts as
        // arrived.
        for (const float distance : {5.0f, 1.5f}) {
            Place("Creature", {30, 0, distance});
            React();
            modes += " " + Mode();
        }
        // A transit point goes from travel straight to patrol and on to the next waypoint; one to
        // stay at asks for both of its own modes and remains the target.
        EXPECT_EQ(modes, is_transit ? " TRAVEL PATROL" : " LEISURE RENDEZVOUS");
        EXPECT_EQ(Destination(), is_transit ? "1" : "2");
    }
}

TEST_F(CreatureMissionTest, InterruptedPatrolJoinsItsRouteAnew) {
    LoadPatrol();
    ASSERT_TRUE(RunUntilMode("PATROL"));
    Patrol().Enabled = false;
    React();
    EXPECT_EQ(Destination(), "Home");

    // From here "0" is the nearest, so the patrol must choose it afresh instead of resuming the
    // leg it was on.
    Place("Creature", {0, 0, 10});
    Patrol().Enabled = true;
    React();
    EXPECT_EQ(Destination(), "0");
    EXPECT_EQ(Mode(), "TRAVEL");
}

TEST_F(CreatureMissionTest, RouteFromAGroupFollowsItsOrderOverTheEnabledWaypoints) {
    Load(R"({"name": "Route", "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}, {"name": "d"}]})");
    WaypointList route;
    EXPECT_EQ(route.Waypoint(), nullptr);
    route.SetWaypointGroup(&Find("Route"));
    // This object has no children, and the four waypoints of the earlier group stay in place.
    route.SetWaypointGroup(&Find("a"));
    ASSERT_EQ(route.GetValidWaypoints().size(), 4u);
    // The route starts at "a", so the first step gives "b"; it then runs to "d" and turns back.
    EXPECT_EQ(NextNames(route, 6), "bcdcba");

    route.Order = WaypointOrderType::CYCLE;
    // The walk had just come back to "a", and the cycle keeps that backward direction: it wraps
    // round to "d" and goes on down.
    EXPECT_EQ(NextNames(route, 5), "dcbad");

    // Only "b" and "c" remain, with valid indexes 0 and 1, while the last step to "d" had left
    // index 3.
    route.Waypoints()[0]->Enabled = route.Waypoints()[3]->Enabled = false;
    EXPECT_EQ(NextNames(route, 3), "cbc") << "the stored index lay outside what is left";
    EXPECT_EQ(route.GetLastValidWaypoint(), route.GetWaypointByName("c"));
    EXPECT_EQ(route.GetWaypointByName("d"), nullptr);
    // No positions were given, so both remaining waypoints stand at the origin.
    EXPECT_EQ(route.GetWaypointByPosition(Vec3::Zero())->TargetName(), "b") << "the earlier of two as near";
}

TEST_F(CreatureMissionTest, CopiedMissionsKeepTheirRouteAndTargetTypes) {
    LoadPatrol(R"(, "DurationOfStay": 3)");
    Hub().Missions().Escort().DurationStandby = 4;
    const MissionsObject copy(&Hub().Missions());
    EXPECT_EQ(copy.Escort().DurationStandby, 4);
    EXPECT_EQ(copy.Outpost().Target()->Type(), TargetType::OUTPOST);
    EXPECT_EQ(copy.Patrol().BehaviourModePatrol, "PATROL");

    const WaypointObject& waypoint = *copy.Patrol().Waypoints().Waypoints().at(2);
    EXPECT_EQ(waypoint.Type(), TargetType::WAYPOINT);
    EXPECT_EQ(waypoint.TargetGameObject(), &Find("2"));
    EXPECT_EQ(waypoint.DurationOfStay, 3);
    // A patrol copied by itself arrives without its waypoints, unlike one copied as part of all
    // missions above.
    EXPECT_FALSE(PatrolObject(&Patrol()).hasWaypoints());
}

TEST_F(CreatureMissionTest, OutpostAsksForAModeByDistance) {
    LoadWorld(R"({"name": "Camp"},)" + CreatureJson(R"("Missions": {"Outpost": {"Enabled": true,
        "Target": {"AccessType": "OBJECT", "EntityGameObject": "/Camp",
                   "Selectors": {"Priority": 50}, "Move": {"RandomRange": 3}},
        "BehaviourModeTravel": "SENSE", "BehaviourModeLeisure": "LEISURE",
        "BehaviourModeRendezvous": "RENDEZVOUS"}})"));
    Step();
    // The limits are 3 + 2 = 5, the random range plus the stopping distance, and 2 for arrival.
    // The distances lie just on either side of them.
    for (const auto& [distance, mode] : {std::pair{5.1f, "SENSE"}, {4.9f, "LEISURE"}, {1.9f, "RENDEZVOUS"}}) {
        Place("Camp", {0, 0, distance});
        React();
        EXPECT_EQ(Mode(), mode);
    }
    // Without the mission's target the creature falls back to its home.
    Hub().Missions().Outpost().Enabled = false;
    React();
    EXPECT_EQ(Mode(), "HOME");
}

TEST_F(CreatureMissionTest, EscortFollowsStandsByAndIdlesUntilTheLeaderMoves) {
    LoadWorld(CreatureJson(R"(
        "Behaviour": {"BehaviourModes": [{"Key": "FOLLOW", "Rules": [{}]}, {"Key": "ESCORT", "Rules": [{}]},
                                         {"Key": "STANDBY", "Rules": [{}]}, {"Key": "REST", "Rules": [{}]}]},
        "Missions": {"Escort": {"Enabled": true,
            "Target": {"TargetName": "Player", "Selectors": {"Priority": 55}, "Move": {"RandomRange": 3}},
            "BehaviourModeFollow": "FOLLOW", "BehaviourModeEscort": "ESCORT",
            "BehaviourModeStandby": "STANDBY", "BehaviourModeIdle": "REST"}})"));
    Step();
    for (const auto& [distance, mode] : {std::pair{5.1f, "FOLLOW"}, {4.9f, "ESCORT"}}) {
        Place("Player", {0, 0, distance});
        React();
        EXPECT_EQ(Mode(), mode);
    }

    // At 1 unit the escort has arrived, and with the leader at rest it stands by.
    Place("Player", {0, 0, 1});
    ASSERT_TRUE(RunUntilMode("STANDBY", 1));
    // Standby lasts 10 seconds: 9.9 is just short of that, and the next 0.2 goes past it.
    RunFor(9.9f);
    EXPECT_EQ(Mode(), "STANDBY");
    RunFor(0.2f);
    EXPECT_EQ(Mode(), "REST");
    RunFor(1);
    EXPECT_EQ(Mode(), "REST");

    // The leader moves at 4 units a second, long enough for its measured speed to come close to
    // that value.
    for (int frame = 0; frame < 10; ++frame) {
        Find("Player").GetTransform().Translate({0, 0, 4 * kFrame});
        Step();
    }
    Step(17);
    EXPECT_EQ(Mode(), "ESCORT") << "the leader's speed, halved in each frame, is still above 1e-5";
    // After 17 halvings 4 has become about 3e-5. It takes 19 to fall below 1e-5, which these
    // further steps cover.
    Step(4);
    EXPECT_EQ(Mode(), "STANDBY");
}

}  // namespace
}  // namespace Vorn::Creatures
