/*
 * Drives the creature register through small JSON worlds: the tests load a scene, advance it by a
 * set number of frames, then read back which objects exist and where they are filed. Pool tests
 * follow members from spawning through parking or destruction to reuse; others cover spawn
 * positions, hierarchy groups, target lookups and the life of the register itself. Spawning and
 * removal happen as frames run, so the number and length of the steps are part of what is tested.
 * Values that depend on chance are pinned by equal minimum and maximum, by a seed or by scripted
 * draws.
 */
#include <map>

#include "creatures/behaviour/group_messages.h"
#include "creatures/core/components/locations.h"
#include "creatures/core/core_fixture.h"
#include "platform/physics/collider.h"

namespace Vorn::Creatures {
namespace {

using testing::ElementsAre;

// Adds a template that has a name and no components, so pool tests can count and move members
// without creature behaviour interfering.
class CreatureRegisterTest : public CreatureCoreTest {
protected:
    CreatureRegisterTest() { ProvideFile("templates/stone.json", R"({"name": "Stone"})"); }

    // Objects stand on the z axis, so their distance from one at z 0 is simply the size of z. Name
    // and tag are pasted in unescaped and must not contain quotes or backslashes.
    static std::string Marker(const std::string& name, float z, const std::string& tag = "Untagged") {
        return R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [0, 0, )" + std::to_string(z) +
               R"(], "components": {"VornCreatureMarker": {}}})";
    }
    /// A register with one pool of that template.
    ReferenceGroupObject& LoadPool(const std::string& reference, const std::string& pool,
                                   const std::string& settings = "") {
        // The pool fragment follows a comma and so must not be empty. The settings come after the
        // closing bracket and must bring their own leading comma, or the JSON breaks.
        LoadWorld("", R"("UsePoolManagement": true, "ReferenceGroupObjects": [{"EntityGameObject": "@)" + reference +
                          R"(", "PoolManagementEnabled": true, )" + pool + "}]" + settings);
        // The result refers to the group listed in the settings, which stands first. It belongs to
        // the loaded register, so a test must not keep it beyond another load.
        return *Registry().ReferenceGroupObjects.front();
    }
};

TEST_F(CreatureRegisterTest, TheInitialSpawnFillsPoolsByPriorityAndRepeatsWithItsSeed) {
    // Each run loads the world afresh with the custom seed, so two runs must give the same five
    // positions: three zombies, then two axes.
    const auto run = [this] {
        LoadWorld(R"({"name": "North", "position": [0, 0, 50]}, {"name": "South", "position": [0, 0, -50]})",
                  R"("UsePoolManagement": true, "RandomSeed": "CUSTOM", "ReferenceGroupObjects": [
              {"EntityGameObject": "@walker", "PoolManagementEnabled": true, "UseInitialSpawn": true,
               "InitialSpawnPriority": 5, "MaxCoexistingObjects": 3,
               "SpawnPoints": [{"Enabled": true, "SpawnPointGameObject": "/North"}, {"SpawnPointGameObject": "/South"}]},
              {"EntityGameObject": "@axe", "PoolManagementEnabled": true, "UseInitialSpawn": true,
               "InitialSpawnPriority": 10, "MaxCoexistingObjects": 2,
               "SpawnPoints": [{"Enabled": true, "SpawnPointGameObject": "/South"}]}])");
        int completions = 0;
        // Subscribing has to come between loading and the first frame, because that frame already
        // does the initial spawn.
        Registry().OnInitialSpawnComplete.Subscribe(Registry(), [&] { ++completions; });
        Step();

        std::vector<Vec3> positions;
        for (const auto& [name, count, point] : {std::tuple("Zombie", 3, "North"), {"Axe", 2, "South"}}) {
            EXPECT_EQ(Group(name).ActiveObjectsCount(), count);
            for (const SceneObject* member : Group(name).ActiveObjects()) {
                EXPECT_EQ(member->Name(), name);
                // The zombies' pool lists South as well, but without enabling it, so all three
                // must be near North. The 0.001 on top of 5 absorbs float rounding.
                EXPECT_LE(Distance(PositionOf(*member), PositionOf(Find(point))), 5.001f);
                EXPECT_TRUE(IsNear(member->GetTransform().Up(), Vec3::Up()));
                positions.push_back(PositionOf(*member));
            }
        }
        // Axes have priority 10 and zombies 5. Instance ids grow with creation, so the last axe
        // having a lower id than the first zombie proves that the higher priority went first.
        EXPECT_LT(Group("Axe").ActiveObjects().back()->InstanceId(),
                  Group("Zombie").ActiveObjects().front()->InstanceId());
        // Further frames would reveal a completion event that is raised more than once.
        Step(3);
        EXPECT_EQ(completions, 1);
        return positions;
    };
    const std::vector<Vec3> first = run();
    // Without this check, members all placed on one fixed spot would pass the comparison of the
    // two runs.
    EXPECT_NE(first[0], first[1]);
    EXPECT_EQ(run(), first);
}

TEST_F(CreatureRegisterTest, WavesAreOneLargerThanTheirDrawAndStopAtTheCaps) {
    ReferenceGroupObject& pool =
        LoadPool("stone", R"("MinSpawnInterval": 1, "MaxSpawnInterval": 1, "UseSpawnWave": true,
        "SpawnWaveMin": 3, "SpawnWaveMax": 3, "MaxCoexistingObjects": 6, "UseMaxSpawnCycles": true, "MaxSpawnCycles": 7,
        "UseRandomization": true, "RandomSizeMin": 0.5, "RandomSizeMax": 0.5)");
    // Four quarter-second steps add up to the interval of 1 second and still leave the pool empty;
    // the wave comes with the fifth.
    Step(4, 0.25f);
    EXPECT_EQ(pool.ActiveObjectsCount(), 0);
    Step(1, 0.25f);
    // Minimum and maximum are both 3, so the draw is certain, and the wave brings one more than
    // that.
    ASSERT_EQ(pool.ActiveObjectsCount(), 4);
    // The random size is added to the normal scale: 1 + 0.5 = 1.5 on each axis.
    EXPECT_EQ(pool.ActiveObjects()[0]->GetTransform().LocalScale(), Vec3::One() * 1.5f);
    // A second full wave would make 8, so it is cut short at the 6 that may coexist. That also
    // brings the spawn cycles to 6 of 7.
    Step(20, 0.25f);
    EXPECT_EQ(pool.ActiveObjectsCount(), 6);

    // Two of six go, which leaves 4 and room for 2 more, but only one cycle remains. The pool
    // therefore ends at 5, however long it runs.
    platform::DestroyNow(pool.ActiveObjects()[0].Get());
    platform::DestroyNow(pool.ActiveObjects()[1].Get());
    Step(20, 0.25f);
    EXPECT_EQ(pool.ActiveObjectsCount(), 5) << "the destroyed free their places, and one spawn is left";
    EXPECT_EQ(pool.TotalSpawnCycles(), 7);

    platform::DestroyNow(pool.ActiveObjects()[0].Get());
    // A draw of 0 picks the first entry, the place the destroyed member held, so a dead entry
    // still in the list would show up here.
    ScriptDraws({0});
    EXPECT_NE(pool.GetRandomObject(), nullptr) << "the destroyed are never drawn";
    // One member is destroyed just before the clean-up, so DestroyItems has to cope with a member
    // that is already gone. The search by name then proves that no stone is left in the scene.
    platform::DestroyNow(pool.ActiveObjects()[0].Get());
    pool.DestroyItems();
    Step();
    EXPECT_TRUE(platform::FindObjectsNamed("Stone").empty());
}

TEST_F(CreatureRegisterTest, AFullPoolRunsNoTimerAndMarksItsInitialSpawnOnceItHasRoom) {
    ReferenceGroupObject& pool = LoadPool(
        "stone", R"("UseInitialSpawn": true, "MaxCoexistingObjects": 3, "MinSpawnInterval": 1, "MaxSpawnInterval": 1)");
    Step();
    EXPECT_EQ(pool.ActiveObjectsCount(), 3);
    // Five seconds are five full intervals, enough for a timer to show itself if one ran while the
    // pool is full.
    Step(50, 0.1f);
    EXPECT_EQ(pool.ActiveObjectsCount(), 3);
    EXPECT_EQ(pool.RespawnInterval(), 0) << "no interval is drawn while the pool is full";
    EXPECT_FALSE(pool.InitialSpawnComplete());

    // Removal parks the member, which makes room: 2 of 3 are active. The next frame only marks the
    // initial spawn as complete, and the interval starts after it.
    WorldManager::Remove(pool.ActiveObjects()[0]);
    Step();
    EXPECT_TRUE(pool.InitialSpawnComplete());
    EXPECT_EQ(pool.ActiveObjectsCount(), 2) << "marking the initial spawn takes the whole frame";
    // After 0.9 seconds the interval of 1 second is not over; after 1.1 seconds it is. Two steps
    // instead of one keep the test clear of rounding at the boundary.
    Step(9, 0.1f);
    EXPECT_EQ(pool.ActiveObjectsCount(), 2);
    Step(2, 0.1f);
    EXPECT_EQ(pool.ActiveObjectsCount(), 3);
    // Nothing is left parked, so the third member is the removed stone brought back and not a new
    // one beside it.
    EXPECT_EQ(pool.SuspendedObjectsCount(), 0);
}

// The group enables its own pool, but the register's UsePoolManagement is absent. Both are needed:
// three seconds with a 1 second interval spawn nothing.
TEST_F(CreatureRegisterTest, WithoutPoolManagementNothingSpawnsAndTheInitialSpawnNeverCompletes) {
    LoadWorld("", R"("ReferenceGroupObjects": [{"EntityGameObject": "@stone", "PoolManagementEnabled": true,
                                              "UseInitialSpawn": true, "MinSpawnInterval": 1, "MaxSpawnInterval": 1}])");
    int completions = 0;
    Registry().OnInitialSpawnComplete.Subscribe(Registry(), [&] { ++completions; });
    Step(30, 0.1f);
    EXPECT_EQ(Group("Stone").ActiveObjectsCount(), 0);
    EXPECT_FALSE(Registry().InitialSpawnComplete());
    EXPECT_EQ(completions, 0);
}

TEST_F(CreatureRegisterTest, AMemberIsParkedOnceAndTheOldestLiveOneIsReused) {
    ReferenceGroupObject& pool = LoadPool("stone", R"("UseInitialSpawn": true, "MaxCoexistingObjects": 4)");
    Step();
    // This must be a copy, since parking members changes the pool's own list while the test still
    // needs their original order.
    const auto stones = pool.ActiveObjects();
    // Index 1 is removed twice, yet the count stays at 4: parking a parked member adds no second
    // entry.
    for (const int i : {0, 1, 1, 2, 3}) WorldManager::Remove(stones[i]);
    EXPECT_EQ(pool.SuspendedObjectsCount(), 4);

    // Stone 0 is destroyed while parked and stone 1 becomes active again by registering, so stone
    // 2 is now the oldest that can be reused and stone 3 is the only one left behind.
    platform::DestroyNow(stones[0].Get());
    pool.Register(stones[1]);
    EXPECT_EQ(WorldManager::Spawn(pool.ReferenceGameObject(), {1, 2, 3}, {}), stones[2]);
    EXPECT_TRUE(stones[2]->IsActive());
    EXPECT_EQ(PositionOf(*stones[2]), Vec3(1, 2, 3));
    EXPECT_THAT(pool.SuspendedObjects(), ElementsAre(stones[3].Get()));
    // The four cycles are those of the initial spawn; a member brought back through
    // WorldManager::Spawn adds none.
    EXPECT_EQ(pool.TotalSpawnCycles(), 4);

    // With soft respawn off, removal destroys the member instead of parking it, so the reference
    // held in the copy becomes empty after the frame.
    pool.UseSoftRespawn = false;
    WorldManager::Remove(stones[2]);
    Step();
    EXPECT_FALSE(stones[2]);
}

TEST_F(CreatureRegisterTest, APlayersPoolKeepsOneLocalPlayerAlive) {
    ProvideFile("templates/hero.json",
                R"({"name": "Hero", "components": {"VornCreaturePlayer": {"Status": {"Enabled": true}}}})");
    ReferenceGroupObject& pool = LoadPool("hero", R"("UseInitialSpawn": true)");
    // No MaxCoexistingObjects is given, and five frames still bring a single hero.
    Step(5);
    SceneObject* hero = WorldManager::LocalPlayer();
    ASSERT_THAT(pool.ActiveObjects(), ElementsAre(hero));

    // The damage kills the hero. The first frame parks it and the pool revives the same object
    // within the next two, which counts as a second spawn cycle.
    hero->SendMessage("ApplyDamage", 100.0f);
    Step();
    EXPECT_FALSE(hero->IsActive());
    Step(2);
    EXPECT_TRUE(hero->IsActive());
    EXPECT_EQ(pool.SuspendedObjectsCount(), 0);
    EXPECT_EQ(pool.TotalSpawnCycles(), 2);
}

TEST_F(CreatureRegisterTest, SpawnPointsStandOnTheGround) {
    // The floor is 1 high and centred at 9.5, so its top is at 10. The gate stands below it at 0,
    // which shows that the height comes from the ground and not from the gate.
    LoadWorld(R"({"name": "Floor", "position": [0, 9.5, 0], "scale": [50, 1, 50], "components": {"BoxCollider": {}}},
                 {"name": "Gate", "position": [3, 0, 0]})",
              R"("Options": {"GroundCheck": "RAYCAST", "GroundLayer": {"Enabled": true, "Layers": ["Default"]}})");
    // The box measures 10 by 20 by 4 around the gate, so x may differ by 5 and z by 2. Its height
    // of 20 has no effect here, as the ground sets y: 10 + 1 level offset + 0.25 passed in =
    // 11.25.
    SpawnPointObject box(&Find("Gate"), 10, 20, 4);
    box.LevelOffset = 1;
    for (int i = 0; i < 20; ++i) {
        const Vec3 position = box.GetSpawnPosition(0.25f);
        EXPECT_NEAR(position.x, 3, 5);
        EXPECT_NEAR(position.z, 0, 2);
        EXPECT_NEAR(position.y, 11.25f, 1e-3f);
    }
    // The two radii are given in falling order and still mean a ring from 6 to 8, checked as 7
    // with a tolerance of 1.
    const SpawnPointObject ring(&Find("Gate"), 8, 6);
    EXPECT_NEAR(Distance(ring.GetSpawnPosition(0), {3, 10, 0}), 7, 1.001f);
    EXPECT_EQ(SpawnPointObject(&box).RandomRect, Vec3::One());
}

TEST_F(CreatureRegisterTest, ASpawnPointByTagTakesAnyObjectWithTheTagEachTime) {
    LoadWorld(
        R"({"name": "East", "tag": "Gate", "position": [10, 2, 0]}, {"name": "West", "tag": "Gate", "position": [-10, 2, 0]})");
    // The point is made for East, but access by tag ignores that object and draws anew among those
    // tagged Gate on each call. With both radii 0, x is exactly 10 or -10, and y is 2 + 0.5.
    SpawnPointObject point(&Find("East"), 0, 0);
    point.AccessType = TargetAccessType::TAG;
    std::map<float, int> draws;
    for (int i = 0; i < 40; ++i) {
        const Vec3 position = point.GetSpawnPosition(0.5f);
        EXPECT_EQ(position, Vec3(position.x, 2.5f, 0));
        ++draws[position.x];
    }
    // Reading a missing key of the map creates a 0, so a gate that was never drawn fails the
    // checks below instead of breaking the sum.
    EXPECT_EQ(draws[10] + draws[-10], 40);
    EXPECT_GT(draws[10], 0);
    EXPECT_GT(draws[-10], 0);
}

TEST_F(CreatureRegisterTest, MembersAreFiledInTheHierarchyAndSurviveItsRemoval) {
    LoadPool("walker", R"("UseInitialSpawn": true, "MaxCoexistingObjects": 1, "UseGroupParent": true)",
             R"(, "HierarchyManagement": {"Enabled": true, "HierarchyRootGroup": {"Enabled": true},
                                    "HierarchyGroups": [{"Enabled": true, "EntityType": "Creature"}]})");
    Step();
    EXPECT_EQ(Find("Zombie").Path(), "CreatureRegister/Creature(Group)/ZombieGroup/Zombie");
    // Only a group for creatures is set up, so a location is filed directly under the root.
    EXPECT_EQ(Find("Home").Path(), "CreatureRegister/Home");

    HierarchyManagementObject& hierarchy = Registry().HierarchyManagement();
    // The order matters: the suffix names the groups, the update creates the missing ones, and
    // only then can the objects be moved into them.
    hierarchy.UpdateSuffix("[G]");
    hierarchy.UpdateHierarchyGroups(true, true);
    hierarchy.ReorganizeSceneObjects();
    EXPECT_EQ(Find("Zombie").Path(), "CreatureRegister/Creature[G]/Zombie");
    EXPECT_EQ(Find("Home").Path(), "CreatureRegister/Location[G]/Home");

    // Removing a group lets its members go to the top of the scene; they are not destroyed with
    // it.
    hierarchy.RemoveHierarchyGroup(EntityClassType::Creature);
    EXPECT_EQ(Find("Zombie").Path(), "Zombie");
    hierarchy.ResetHierarchyGroups();
    // The creature group is already gone, so this repeated call must do no harm.
    hierarchy.RemoveHierarchyGroup(EntityClassType::Creature);
    EXPECT_EQ(CountLogged("Location[G] (Location) removed!"), 1);
    EXPECT_TRUE(Find("CreatureRegister").Children().empty());
}

TEST_F(CreatureRegisterTest, FindersBreakTiesAndFallBackAsDocumented) {
    LoadWorld(Marker("Seeker", 0, "Prey") + "," + Marker("Fox", 4, "Prey") + "," + Marker("Fox(Clone)", -4, "Prey") +
              "," + Marker("Hare", 4, "Prey") + R"(, {"name": "Rock", "position": [0, 0, 90]})");
    const SceneObject* seeker = &Find("Seeker");
    SceneObject* fox = &Find("Fox");
    constexpr auto kMarker = EntityClassType::Marker;

    // Fox and its clone are filed under one name and are both 4 away; by name the first of equals
    // wins. A range of 0 sets no limit here.
    EXPECT_EQ(CreatureRegister::FindNearestTargetByName(seeker, "Fox", 0, false), fox);
    // The range is exclusive: a target exactly 4 away is not within 4.
    EXPECT_EQ(CreatureRegister::FindNearestTargetByName(seeker, "Fox", 4, false), nullptr);
    // By tag the last of equals wins, hence Hare and not Fox.
    EXPECT_EQ(CreatureRegister::FindNearestTargetByTag(seeker, "Prey", 10, false), &Find("Hare"));
    // Nothing else is nearer than 3, and the search by tag then falls back to the seeker, even
    // with false as the last argument.
    EXPECT_EQ(CreatureRegister::FindNearestTargetByTag(seeker, "Prey", 3, false), seeker);
    EXPECT_EQ(CreatureRegister::FindNearestTargetByType(seeker, kMarker, 10, true), seeker);
    // For the nearest by type a range of 0 finds nothing, while the list by type below treats it
    // as unlimited.
    EXPECT_EQ(CreatureRegister::FindNearestTargetByType(seeker, kMarker, 0, false), nullptr);
    EXPECT_THAT(*CreatureRegister::FindTargetsByType(seeker, kMarker, 0, false),
                ElementsAre(fox, &Find("Fox(Clone)"), &Find("Hare")));
    EXPECT_EQ(CreatureRegister::FindTargetsByTag(seeker, "Prey", 5, true)->size(), 4u);

    EXPECT_EQ(CreatureRegister::FindNearestTargetByName(seeker, "Rock", 0, false), nullptr);
    EXPECT_FALSE(CreatureRegister::FindTargetsByName(seeker, "Rock", 0, false));
    EXPECT_EQ(CreatureRegister::GetRandomTargetByName("Rock"), &Find("Rock"));
    // This lookup makes Rock a reference, so the checks for an unregistered object must come
    // before it. Afterwards the search by name returns Rock although it is 90 away and the range
    // is 1.
    EXPECT_EQ(CreatureRegister::GetReferenceGameObjectByName("Rock"), &Find("Rock"));
    EXPECT_EQ(CreatureRegister::FindNearestTargetByName(seeker, "Rock", 1, false), &Find("Rock")) << "now a reference";
    EXPECT_THAT(Registry().GetActiveObjectsByName("Rock"), ElementsAre(&Find("Rock")));

    // Fox was the reference of its group. With it gone the name finds nothing, although the clone
    // still stands at -4, and only the groups of Seeker and Hare carry the tag.
    platform::DestroyNow(fox);
    EXPECT_EQ(CreatureRegister::FindNearestTargetByName(seeker, "Fox", 0, false), nullptr);
    EXPECT_EQ(Registry().GetGroupsByTag("Prey")->size(), 2u);
    EXPECT_EQ(CreatureRegister::GetReferenceIndexByName("Hare"), 3);
    EXPECT_THAT(Registry().ReferenceGameObjectNames(), ElementsAre("Home", " ", "Seeker", "Hare", " ", "Rock"));
}

// The first way drops a leading mark and cuts the name at the next one, while the second takes out
// just the marks and keeps the " 2" between them.
TEST_F(CreatureRegisterTest, TheTwoWaysOfCleaningAName) {
    EXPECT_EQ(ReferenceDataObject::CleanName("Zombie(Clone) 2(Clone)"), "Zombie");
    EXPECT_EQ(ReferenceDataObject::CleanName("(Clone)Zombie(Clone)"), "Zombie");
    EXPECT_EQ(VornCreatureRegister::CleanName("Zombie(Clone) 2(Clone)"), "Zombie 2");
}

TEST_F(CreatureRegisterTest, ADestroyedEntityLeavesItsGroupWhateverHappenedBefore) {
    LoadWorld(Marker("Fox", 0) + "," + Marker("Fox", 1) + "," + Marker("Fox", 2));
    ReferenceGroupObject& group = Group("Fox");
    const auto foxes = group.ActiveObjects();
    // Each step spoils one way of finding the member's group again: a changed name, a place among
    // the parked and a disabled group. Destruction must still clear both lists and the message
    // handlers.
    foxes[1]->SetName("Wolf");
    WorldManager::Remove(foxes[2]);
    group.Enabled = false;
    for (SceneObject* fox : foxes) platform::DestroyNow(fox);
    EXPECT_EQ(group.ActiveObjectsCount() + group.SuspendedObjectsCount(), 0);
    EXPECT_FALSE(group.OnGroupMessage.HasHandlers());
}

TEST_F(CreatureRegisterTest, ADetachedItemLeavesAHolderThatItWasNotRegisteredWith) {
    LoadWorld(Walker() + R"(, {"template": "axe"})");
    SceneObject& axe = Find("Axe");
    ASSERT_TRUE(WorldManager::AttachToTransform(&axe, &Zombie().GetTransform()));
    // From here no group knows the axe, but detaching must still free it from its holder, and it
    // registers the axe again.
    ASSERT_TRUE(CreatureRegister::Deregister(&axe));
    EXPECT_TRUE(WorldManager::DetachFromTransform(&axe));
    EXPECT_EQ(axe.Parent(), nullptr);
    EXPECT_TRUE(Group("Axe").IsRegistered(&axe));
}

TEST_F(CreatureRegisterTest, ABreakSparesThePlayerAndItsEndRevives) {
    LoadWorld(Walker() + R"(, {"name": "Hero", "components": {"VornCreaturePlayer": {}}})");
    // The zombie is killed before the break so that ending the break has something to revive.
    Zombie().ApplyDamage(100);
    Registry().SetBreakAll(true);
    EXPECT_FALSE(Zombie().IsEnabled());
    EXPECT_TRUE(Get<VornCreatureEntity>("Hero").IsEnabled());
    Registry().SetBreakAll(false);
    EXPECT_FALSE(Zombie().IsDestroyed());
}

TEST_F(CreatureRegisterTest, ARedundantRegisterGoesAndANewSceneBringsItsOwn) {
    LoadWorld(Walker() + R"(, {"name": "Spare", "components": {"VornCreatureRegister": {}}})");
    Step(3);
    EXPECT_EQ(CountLogged("the redundant one (Spare) will be removed!"), 1);
    EXPECT_EQ(platform::FindObject("Spare"), nullptr);
    EXPECT_TRUE(VornCreatureRegister::Exists());
    // While a register exists, Create returns that one and adds no other.
    EXPECT_EQ(&VornCreatureRegister::Create()->Object(), &Find("CreatureRegister"));
    ASSERT_TRUE(Get<VornCreatureLocation>("Home").TargetExists(&Zombie()));

    // The reference becomes empty when the new scene has replaced the old, which shows that the
    // register does not outlive its scene.
    const Ref<VornCreatureRegister> old = &Registry();
    LoadWorld(Walker());
    Step(3);
    EXPECT_FALSE(old);
    EXPECT_EQ(Registry().ReferenceGroupObjects.size(), 2u);
    EXPECT_EQ(Zombie().Message().ReferenceGroup(), &Group("Zombie"));
    // The count is still the one from the first world, so the new scene's register was not
    // mistaken for a spare.
    EXPECT_EQ(CountLogged("redundant"), 1);

    // This scene has no register. Deregister still succeeds without one, and Create then makes a
    // register that picks up the fox already standing there.
    Load(Marker("Fox", 0));
    EXPECT_FALSE(VornCreatureRegister::Exists());
    EXPECT_TRUE(CreatureRegister::Deregister(&Find("Fox")));
    EXPECT_THAT(VornCreatureRegister::Create()->ReferenceGameObjects(), ElementsAre(&Find("Fox")));
}

}  // namespace
}  // namespace Vorn::Creatures
