#include <gmock/gmock.h>

#include "framework/components/world_entity.h"
#include "framework/components/world_register.h"
#include "support/scene_test.h"

namespace Vorn::World {
namespace {

using testing::ElementsAre;

class EntityStatusTest : public SceneTest {
protected:
    EntityStatusTest() {
        ProvideFile("templates/remains.json", R"({"name": "Remains", "children": [{"name": "Arm"}]})");
    }

    EntityStatusObject& LoadStatus(const std::string& fields) {
        Load(
            R"({"name": "Beast", "position": [1, 0, 0], "scale": 2, "children": [{"name": "Arm", "position": [0, 1, 0]}],
                 "components": {"VornWorldEntity": {"Status": {)" +
            fields + "}}}}");
        return Get<VornWorldEntity>("Beast").Status();
    }

    static std::size_t RemainsInScene() { return platform::FindObjectsNamed("Remains").size(); }
};

TEST_F(EntityStatusTest, OnlyAnEnabledStatusWearsDown) {
    EntityStatusObject& status = LoadStatus(R"("InitialDurabilityMin": 300, "InitialDurabilityMax": 300)");
    status.AddDamage(500);
    EXPECT_EQ(status.Durability(), 300);

    status.Enabled = true;
    status.AddDamage(100);
    EXPECT_EQ(status.DurabilityInPercent(), 66.67f);
    EXPECT_FALSE(status.IsDestroyed());
    status.AddDamage(500);
    EXPECT_TRUE(status.IsDestroyed());
    status.UpdateDurabilityByPercent(10);
    EXPECT_EQ(status.Durability(), 30);
}

TEST_F(EntityStatusTest, HealingOvershootsUntilTheDurabilityIsRead) {
    EntityStatusObject& status = LoadStatus(R"("Enabled": true)");
    status.AddDamage(-50);
    status.AddDamage(60);
    EXPECT_EQ(status.Durability(), 90);
    status.AddDamage(-50);
    EXPECT_EQ(status.Durability(), 100);
    status.AddDamage(60);
    EXPECT_EQ(status.Durability(), 40);
}

TEST_F(EntityStatusTest, EachInitAndResetDrawsTheInitialDurabilityAfreshAndRefills) {
    EntityStatusObject& status =
        LoadStatus(R"("Enabled": true, "InitialDurabilityMin": 50, "InitialDurabilityMax": 150)");
    status.AddDamage(40);
    ScriptDraws({0, 150});  // The lifespan is drawn first.
    status.Reset();
    EXPECT_EQ(status.InitialDurability(), 150);
    EXPECT_EQ(status.Durability(), 150);

    status.AddDamage(40);
    ScriptDraws({0, 50});
    status.Init(status.OwnerComponent());
    EXPECT_EQ(status.InitialDurability(), 50);
    EXPECT_EQ(status.Durability(), 50);
    status.SetInitialDurability(500);
    EXPECT_EQ(status.InitialDurability(), 150);
}

TEST_F(EntityStatusTest, MassIsDrawnOnceAndStaysWithinItsBounds) {
    EXPECT_EQ(LoadStatus(R"("MassMin": 0, "MassMax": 0)").Mass(), 0.1f);
    EXPECT_EQ(LoadStatus(R"("MassMaximum": 0)").Mass(), 0.1f);
    const EntityStatusObject& status = LoadStatus(R"("MassMin": 1, "MassMax": 9)");
    ScriptDraws({4, 8});
    EXPECT_EQ(status.Mass(), 4);
    EXPECT_EQ(status.Mass(), 4);
}

TEST_F(EntityStatusTest, ACopyLeavesOutMassAndIsIndestructibleWhenTheSourceWasOff) {
    EntityStatusObject copy(
        &LoadStatus(R"("MassMin": 5, "MaxAge": 9, "Odour": {"Range": 3}, "Corpse": {"Enabled": true})"));
    EXPECT_EQ(copy.MassMin, 1);
    EXPECT_EQ(copy.MaxAge, 9);
    EXPECT_EQ(copy.Odour().Range, 3);
    EXPECT_TRUE(copy.Corpse().Enabled);
    copy.Enabled = true;
    EXPECT_FALSE(copy.IsDestructible());
}

TEST_F(EntityStatusTest, AgingCountsDownToZero) {
    EntityStatusObject& status = LoadStatus(R"("LifespanType": "AGING", "MaxAge": 4)");
    Step(8, 0.25f);
    EXPECT_EQ(status.LifespanInPercent(), 50);
    Step(12, 0.25f);
    EXPECT_EQ(status.LifespanInPercent(), 0);
    status.Reset();
    EXPECT_EQ(status.LifespanInPercent(), 100);
    status.MaxAge = 0;
    EXPECT_EQ(status.LifespanInPercent(), 0);
}

TEST_F(EntityStatusTest, AnEntityDropsMarkersUntilItsLifespanEnds) {
    LoadStatus(R"("LifespanType": "LIFESPAN", "LifespanMin": 10, "LifespanMax": 10, "Odour": {"Type": "MUSKY",
                  "UseMarker": true, "MarkerMinInterval": 2, "MarkerMaxInterval": 2, "MarkerPrefab": "@remains"})");
    std::vector<int> marker_frames;
    int frame = 0;
    while (platform::FindObject("Beast") && frame < 100) {
        Step(1, 0.25f);
        ++frame;
        if (RemainsInScene() > marker_frames.size()) marker_frames.push_back(frame);
    }
    EXPECT_THAT(marker_frames, ElementsAre(1, 10, 19, 28, 37));
    EXPECT_EQ(frame, 41);  // Ten seconds after the start, which is in the first frame.
}

TEST_F(EntityStatusTest, ARevivedEntityIsRemovedOnceByItsNewLifespan) {
    LoadStatus(R"("LifespanType": "LIFESPAN", "LifespanMin": 10, "LifespanMax": 10)");
    auto& registry = Make<VornWorldRegister>();
    std::vector<float> removal_times;
    registry.OnRemoveObject.Subscribe(registry,
                                      [&](SceneObject*, bool&) { removal_times.push_back(platform::GameTime()); });

    Step(16, 0.25f);
    const float revival = platform::GameTime();
    Find("Beast").SetActive(false);
    Find("Beast").SetActive(true);
    Step(100, 0.25f);
    EXPECT_THAT(removal_times, ElementsAre(testing::FloatEq(revival + 10)));
}

TEST_F(EntityStatusTest, RemovalLeavesOneCorpseInThePoseOfTheBody) {
    EntityStatusObject& status = LoadStatus(R"("Corpse": {"Enabled": true, "CorpseReferencePrefab": "@remains",
                                                          "UseCorpseScaling": true})");
    status.Remove();
    status.Remove();
    Step();
    EXPECT_EQ(platform::FindObject("Beast"), nullptr);
    EXPECT_EQ(RemainsInScene(), 1u);
    EXPECT_EQ(Find("Remains").GetTransform().Position(), Vec3(1, 0, 0));
    EXPECT_EQ(Find("Remains").GetTransform().LocalScale(), Vec3::One() * 2);
    // The limbs are posed in the world first, and the scale stretches that pose.
    EXPECT_EQ(Find("Remains/Arm").GetTransform().LocalPosition(), Vec3(0, 2, 0));
    RunFor(19.8f);
    EXPECT_EQ(RemainsInScene(), 1u);
    RunFor(0.3f);
    EXPECT_EQ(RemainsInScene(), 0u);
}

TEST_F(EntityStatusTest, ACorpseWithoutADelayStaysAndOneWithoutAnOwnerNeverComes) {
    EntityStatusObject& status = LoadStatus(R"("Corpse": {"Enabled": true, "CorpseReferencePrefab": "@remains",
                                                          "CorpseRemovingDelay": 0, "UseRandomDelay": true})");
    EntityStatusObject ownerless;
    ownerless.Copy(&status);
    ownerless.Update();
    ownerless.Remove();
    EXPECT_EQ(RemainsInScene(), 0u);

    status.Remove();
    RunFor(30, 0.25f);
    EXPECT_EQ(RemainsInScene(), 1u);
}

TEST_F(EntityStatusTest, AnOdourFadesWithDistanceAndCarriesOneEffect) {
    OdourObject& odour = LoadStatus(R"("Odour": {"UseEffect": true, "EffectPrefab": "@remains"})").Odour();
    EXPECT_EQ(odour.GetIntensityByDistance(12.5f), 25);
    EXPECT_EQ(odour.GetIntensityByDistance(30), 0);
    odour.Range = 0;
    EXPECT_EQ(odour.GetIntensityByDistance(0), 0);

    SceneObject& arm = Find("Beast/Arm");
    odour.StartEffect(nullptr);
    EXPECT_EQ(RemainsInScene(), 0u);
    odour.StartEffect(&arm.GetTransform());
    odour.StartEffect(&arm.GetTransform());
    EXPECT_EQ(arm.Children().size(), 1u);
    odour.StopEffect();
    Step();
    EXPECT_EQ(arm.Children().size(), 0u);
    odour.StartEffect(&arm.GetTransform());
    EXPECT_EQ(arm.Children().size(), 1u);
}

using RuntimeBehaviourTest = SceneTest;

TEST_F(RuntimeBehaviourTest, TheCullingWindowIsABoxAroundTheCamerasView) {
    CullingOptionsObject culling;
    culling.Enabled = true;
    EXPECT_TRUE(culling.CheckCullingConditions(Vec3(900, 0, 0)));

    Load(R"({"name": "Eye", "tag": "MainCamera", "rotation": [0, 90, 0], "components": {"Camera": {}}})");
    const std::pair<Vec3, bool> cases[] = {
        {{150, 900, -150}, true}, {{150, 0, -250}, false}, {{250, 0, 0}, false},
        {{-90, 0, 0}, true},      {{-110, 0, 0}, false},
    };
    for (const auto& [position, stays] : cases)
        EXPECT_EQ(culling.CheckCullingConditions(position), stays) << position.x;
    Find("Eye").GetTransform().SetPosition({150, 0, 0});
    EXPECT_FALSE(culling.CheckCullingConditions(static_cast<const platform::Component*>(nullptr)));
    culling.Enabled = false;
    culling.UseCullingConditions = true;
    EXPECT_TRUE(culling.CheckCullingConditions(Vec3(900, 0, 0)));
}

TEST_F(RuntimeBehaviourTest, BeingLostIncludesTheLevelAndIsNotCopied) {
    Load(R"({"name": "Beast", "position": [0, -200, 0], "components": {"VornWorldEntity": {"RuntimeOptions":
                {"Enabled": false, "UseRemoveOnLost": true, "UseRuntimeName": true, "RuntimeName": "Rex"}}}})");
    auto& entity = Get<VornWorldEntity>("Beast");
    EXPECT_TRUE(entity.RuntimeBehaviour().IsLost());
    entity.GetTransform().SetPosition({0, -199, 0});
    EXPECT_FALSE(entity.RuntimeBehaviour().IsLost());

    const EntityRuntimeBehaviourObject copy(&entity.RuntimeBehaviour());
    EXPECT_TRUE(copy.Enabled);
    EXPECT_FALSE(copy.UseRemoveOnLost);
    copy.RuntimeRenaming(&entity);
    EXPECT_EQ(entity.Object().Name(), "Rex");
}

}  // namespace
}  // namespace Vorn::World
