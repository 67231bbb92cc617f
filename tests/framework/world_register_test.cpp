/*
 * Checks how objects are spawned, destroyed, attached and set on the ground through WorldManager,
 * both with a VornWorldRegister in the scene and without one. The fixture supplies a layer table
 * first; a test then loads a scene from JSON or makes its components, calls the static facade or
 * the register, and steps frames before it looks at deferred results. The register goes with its
 * scene unless it is marked to be kept, so loading a scene also decides which options and fallback
 * values WorldManager gives. Layer lists, options and the singleton base are tested on their own
 * as well.
 */
#include "framework/components/world_register.h"

#include <gmock/gmock.h>

#include "framework/components/world_entity.h"
#include "framework/world_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "support/scene_test.h"

namespace Vorn::World {
namespace {

using testing::ElementsAre;

struct SelfMadeService : VornWorldSingletons<SelfMadeService> {};
// The base takes the derived type as its argument, so this service has an Instance() apart from
// that of SelfMadeService.
struct TwinService : VornWorldSingletons<TwinService> {};

class WorldRegisterTest : public SceneTest {
protected:
    static constexpr int kGround = 1 << 8;
    // The layer table in the constructor has no "Water", yet the tests expect that name to resolve
    // to bit 4.
    static constexpr int kWater = 1 << 4;

    WorldRegisterTest() { ProvideFile("layers.json", R"({"Ground": 8, "Walls": 9, "Last": 31})"); }

    // Returns whatever Spawn gives back, which is null or a foreign object once a test has
    // subscribed hooks. Without hooks the copy stands at 10 + 0.4 = 10.4.
    SceneObject* SpawnRaisedEntity() {
        auto& entity = Make<VornWorldEntity>("Model");
        entity.BaseOffset = 0.4f;
        return WorldManager::Spawn(&entity.Object(), {0, 10, 0}, {});
    }

    void LoadHandAndBall() {
        Load(R"([{"name": "Hand", "position": [1, 5, 0], "rotation": [0, 90, 0]},
                 {"name": "Ball", "components": {"RigidBody": {}, "SphereCollider": {}}}])");
    }

    // The fields are spliced into the Options object as raw JSON, so they need no outer braces,
    // and an empty string leaves the defaults. The reference belongs to the register of this scene
    // and must not be used after the next Load.
    RegisterOptionsObject& LoadOptions(const std::string& fields) {
        Load(R"({"name": "Register", "components": {"VornWorldRegister": {"Options": {)" + fields + "}}}}");
        return VornWorldRegister::Instance()->Options();
    }
};

TEST_F(WorldRegisterTest, ASpawnIsRaisedOnceAndItsRemovalWaitsForTheEndOfTheFrame) {
    for (const bool with_register : {false, true}) {
        SCOPED_TRACE(with_register);
        if (with_register) Make<VornWorldRegister>();
        const Ref<SceneObject> copy = SpawnRaisedEntity();
        // A raise applied by both the facade and the register would give 10.8.
        EXPECT_TRUE(IsNear(copy->GetTransform().Position(), {0, 10.4f, 0}));

        auto& entity = *copy->GetComponent<VornWorldEntity>();
        const EntityStatusObject status(&entity.Status());
        entity.Destroy();
        // Destroy only marks the entity here, so its status can still name the owner. After the
        // step the status must answer with null and an empty name instead of reaching into the
        // removed object.
        EXPECT_EQ(status.OwnerName(), "Model(Clone)");
        Step();
        EXPECT_FALSE(copy);
        EXPECT_EQ(status.Owner(), nullptr);
        EXPECT_EQ(status.OwnerName(), "");
    }
}

TEST_F(WorldRegisterTest, AnEmptySpawnHookFallsBackButAnEmptyInstantiateHookDoesNot) {
    auto& registry = Make<VornWorldRegister>();
    SceneObject* pooled = nullptr;
    // The hook captures the pointer by reference, so the assignment to pooled further down changes
    // what later spawns receive.
    registry.OnSpawnObject.Subscribe(registry, [&](SceneObject*& slot, SceneObject*, Vec3, Quat) { slot = pooled; });
    EXPECT_NE(SpawnRaisedEntity(), nullptr);
    // Once this hook is subscribed its empty slot is taken as the answer, and no default copy is
    // made. A spawn hook that fills its slot still wins, as the last check shows.
    registry.OnInstantiateObject.Subscribe(registry, [](SceneObject*&, SceneObject*, Vec3, Quat) {});
    EXPECT_EQ(SpawnRaisedEntity(), nullptr);
    pooled = &platform::CreateObject("Pooled");
    EXPECT_EQ(SpawnRaisedEntity(), pooled);
}

TEST_F(WorldRegisterTest, HooksCanKeepAnObjectFromRemovalButNotFromTheFacadesDestroy) {
    auto& registry = Make<VornWorldRegister>();
    // This hook leaves the flag alone, so Remove reports false, while the next one sets it and
    // Destroy reports true. In both cases the hook stands in for the real removal, and the entity
    // outlives the step.
    registry.OnRemoveObject.Subscribe(registry, [](SceneObject*, bool&) {});
    registry.OnDestroyObject.Subscribe(registry, [](SceneObject*, bool& destroyed) { destroyed = true; });
    const Ref<VornWorldEntity> entity = &Make<VornWorldEntity>();
    entity->Destroy();
    EXPECT_FALSE(registry.Remove(&entity->Object()));
    EXPECT_TRUE(registry.Destroy(&entity->Object()));
    Step();
    ASSERT_TRUE(entity);

    // Unlike the register's own Destroy, this call is not held up by the subscribed hooks.
    WorldManager::Destroy(&entity->Object());
    Step();
    EXPECT_FALSE(entity);
}

TEST_F(WorldRegisterTest, OutsideARunningGameDestructionIsAtOnceOrNever) {
    const Ref<SceneObject> object = &platform::CreateObject("Prop");
    GetEngine().IsPlaying = false;
    WorldManager::Destroy(object, 0.1f);
    // One second is well past the delay of 0.1, so a removal that was merely postponed would have
    // shown by now.
    RunFor(1);
    ASSERT_TRUE(object);
    WorldManager::Destroy(object);
    EXPECT_FALSE(object);
}

// The ball has to give up its own physics while it is held, or gravity and contacts would pull it
// from the hand. Detaching must undo this: from a height of 6 it has to sink below 5 within half a
// second, where a fall at 9.81 covers about 1.2.
TEST_F(WorldRegisterTest, AnAttachedBodyFollowsTheHandAndFallsOnceDetached) {
    LoadHandAndBall();
    Make<VornWorldRegister>();
    Transform& hand = Find("Hand").GetTransform();
    Transform& ball = Find("Ball").GetTransform();
    RunFor(0.2f);

    EXPECT_TRUE(WorldManager::AttachToTransform(&ball.Object(), &hand));
    EXPECT_EQ(ball.Rotation(), hand.Rotation());
    EXPECT_TRUE(Get<platform::RigidBody>("Ball").IsKinematic);
    EXPECT_EQ(Get<platform::RigidBody>("Ball").Constraints, 126);
    EXPECT_FALSE(Get<platform::Collider>("Ball").IsEnabled());
    hand.SetPosition({2, 6, 0});
    RunFor(0.5f);
    EXPECT_TRUE(IsNear(ball.Position(), {2, 6, 0}));

    EXPECT_TRUE(WorldManager::DetachFromTransform(&ball.Object()));
    RunFor(0.5f);
    EXPECT_LT(ball.Position().y, 5);
    EXPECT_TRUE(Get<platform::Collider>("Ball").IsEnabled());
    // With a register a null object is refused; without one the same call reports success, as the
    // next test shows.
    EXPECT_FALSE(WorldManager::AttachToTransform(nullptr, &hand));
}

TEST_F(WorldRegisterTest, WithoutARegisterAttachingLeavesPhysicsAlone) {
    LoadHandAndBall();
    EXPECT_TRUE(WorldManager::AttachToTransform(nullptr, nullptr));
    EXPECT_TRUE(WorldManager::AttachToTransform(&Find("Ball"), &Find("Hand").GetTransform()));
    // The path shows that the ball became a child of the hand, and the position that it was moved
    // there from the origin.
    EXPECT_TRUE(IsNear(Find("Hand/Ball").GetTransform().Position(), {1, 5, 0}));
    EXPECT_FALSE(Get<platform::RigidBody>("Ball").IsKinematic);
    EXPECT_TRUE(Get<platform::Collider>("Ball").IsEnabled());
}

// The load that brings the register in counts as the first. The fourth load happens while it is
// disabled and must add no line.
TEST_F(WorldRegisterTest, AKeptRegisterCountsSceneLoadsWhileEnabled) {
    Load(R"({"name": "Register", "components": {"VornWorldRegister": {"UseDontDestroyOnLoad": true}}})");
    Load("[]");
    Load("[]");
    VornWorldRegister::Instance()->SetEnabled(false);
    Load("[]");
    EXPECT_THAT(LogLines(), ElementsAre("<color=cyan>Info: LEVEL GELADEN : 1</color>",
                                        "<color=cyan>Info: LEVEL GELADEN : 2</color>",
                                        "<color=cyan>Info: LEVEL GELADEN : 3</color>"));
}

TEST_F(WorldRegisterTest, AnyOtherRegisterGoesWithItsScene) {
    LoadOptions("");
    EXPECT_EQ(WorldManager::TriggerInteraction(), platform::TriggerMode::Ignore);
    EXPECT_EQ(WorldManager::GroundLayerMask(), 0);
    EXPECT_EQ(WorldManager::WaterLayerMask(), kWater);

    Load("[]");
    EXPECT_EQ(WorldManager::TriggerInteraction(), platform::TriggerMode::UseGlobal);
    EXPECT_EQ(WorldManager::GroundLayer(), nullptr);
    for (const int mask : {WorldManager::GroundLayerMask(), WorldManager::WaterLayerMask(),
                           WorldManager::ObstacleLayerMask(), WorldManager::OverlapPreventionLayerMask()}) {
        // In two's complement -5 has each bit set but bit 2. It is the fallback when no register
        // exists, whereas a register with default options gives a ground mask of 0.
        EXPECT_EQ(mask, -5);
    }
}

// The mask starts from -5 and flips the water bits, then the ground bits if the ground check is
// on, and finally adds the obstacle bits. Flipping explains the third case: with Ground in both
// lists bit 8 is cleared and set again, and bit 4 is never touched, which leaves -5. In the fourth
// case the obstacle list puts the cleared ground bit back.
TEST_F(WorldRegisterTest, TheOverlapMaskTogglesGroundAndWaterAndAddsObstacles) {
    const std::string ground = R"("GroundCheck": "RAYCAST", "GroundLayer": {"Layers": ["Ground"]})";
    const std::pair<std::string, int> cases[] = {
        {R"("GroundLayer": {"Layers": ["Ground"]})", -5 & ~kWater},
        {ground, -5 & ~kWater & ~kGround},
        {ground + R"(, "WaterLayer": {"Layers": ["Ground"]})", -5},
        {ground + R"(, "ObstacleCheck": "BASIC", "ObstacleLayer": {"Layers": ["Ground"]})", -5 & ~kWater},
    };
    for (const auto& [fields, mask] : cases) {
        RegisterOptionsObject& options = LoadOptions(fields);
        EXPECT_EQ(options.OverlapPreventionLayerMask(), mask) << fields;
        // The mask was already worked out by the first read, so switching the check off afterwards
        // must not alter it.
        options.GroundCheck = GroundCheckType::NONE;
        EXPECT_EQ(options.OverlapPreventionLayerMask(), mask) << fields;
    }
}

TEST_F(WorldRegisterTest, CopiedOptionsAreEnabledAndKeepTheirTriggerMode) {
    // The layers come over from the source, but the trigger mode does not: the source says Hit and
    // the copy keeps its own Ignore.
    const RegisterOptionsObject copy(
        &LoadOptions(R"("TriggerInteraction": "Hit", "GroundLayer": {"Layers": ["Ground"]})"));
    EXPECT_TRUE(copy.Enabled);
    EXPECT_EQ(copy.TriggerInteraction, platform::TriggerMode::Ignore);
    EXPECT_EQ(copy.GroundLayerMask(), kGround);
}

TEST_F(WorldRegisterTest, ALayerListKeepsItsMaskUntilItIsReset) {
    LayerObject layers("Water");
    layers.SetLayers({"Ground", "Nowhere", "Last"});
    // Layer numbers wrap at 32, so 40 means layer 8. The unknown name "Nowhere" adds no bit.
    EXPECT_TRUE(layers.Contains(31) && layers.Contains(8 + 32));
    EXPECT_EQ(layers.Ignore(kGround | kWater), kWater);

    layers.SetLayers({"Walls"});
    // Copying a list onto itself must neither empty it nor refresh the mask, so layer 9 is still
    // missing until the reset.
    layers.Copy(&layers);
    EXPECT_FALSE(layers.Contains(9));
    layers.ResetLayerMask();
    EXPECT_EQ(layers.Mask(), 1 << 9);
    // An empty list needs no reset: the mask falls back at once to the name given at construction.
    layers.SetLayers({});
    EXPECT_EQ(layers.Mask(), kWater);
    EXPECT_EQ(LayerObject("Nowhere").Mask(), 0);
}

// The vase's sphere hangs 2 below its origin, so a ray cast down from the vase would meet its own
// collider first. It has to be out of the way during the search and enabled again afterwards. The
// table's top at 3.5 plus the offset of 0.25 gives 3.75.
TEST_F(WorldRegisterTest, AnObjectIsStoodOnTheGroundLayersAndNotOnItself) {
    Load(R"([{"name": "Floor", "layer": "Ground", "position": [0, 1, 0], "components": {"BoxCollider": {}}},
             {"name": "Table", "position": [0, 3, 0], "components": {"BoxCollider": {}}},
             {"name": "Vase", "position": [0, 9, 0], "components": {"SphereCollider": {"Center": [0, -2, 0]}}}])");
    Transform& vase = Find("Vase").GetTransform();
    WorldManager::SetGroundLevel(&vase, 0.25f);
    EXPECT_NEAR(vase.Position().y, 3.75f, 1e-4f);
    EXPECT_TRUE(Get<platform::Collider>("Vase").IsEnabled());

    RegisterOptionsObject& options = Make<VornWorldRegister>().Options();
    options.GroundCheck = GroundCheckType::RAYCAST;
    options.GroundLayer().SetLayers({"Ground"});
    // The ray now passes through the table, which is not on a ground layer, and stops at the
    // floor's top, 1 + 0.5.
    EXPECT_NEAR(WorldManager::GetGroundLevel({0, 9, 0}), 1.5f, 1e-4f);
}

// Source and target are the same object here, so an assignment that cleared its target before
// copying would lose the list.
TEST_F(WorldRegisterTest, OptionsThatAreAssignedToThemselvesKeepTheirLayers) {
    auto& world = Make<VornWorldRegister>();
    RegisterOptionsObject& options = world.Options();
    options.GroundLayer().SetLayers({"Ground"});
    options.SetGroundLayer(&options.GroundLayer());
    world.SetOptions(&options);
    EXPECT_THAT(options.GroundLayer().Layers(), ElementsAre("Ground"));
}

TEST_F(WorldRegisterTest, ASelfMadeSingletonOutlivesLoadsAndIsNotMadeTwice) {
    SelfMadeService* service = SelfMadeService::Instance();
    // Only the prefix is compared, because the type lies in an unnamed namespace, whose spelling
    // the language leaves open.
    EXPECT_THAT(service->Object().Name(), testing::StartsWith("(VornWorldSingletons) Vorn::World::"));
    Load("[]");
    ASSERT_EQ(SelfMadeService::Instance(), service);

    platform::DestroyNow(service);
    // A destroyed singleton is not made anew; the request is logged and answered with null.
    EXPECT_EQ(SelfMadeService::Instance(), nullptr);
    EXPECT_EQ(CountLogged("already destroyed on application quit"), 1);
}

TEST_F(WorldRegisterTest, ASingletonOfTheSceneIsTakenAndASecondOneIsAnError) {
    auto& service = Make<SelfMadeService>("Service");
    EXPECT_EQ(SelfMadeService::Instance(), &service);
    EXPECT_EQ(CountLogged("[VornWorldSingletons] Using instance already created: Service"), 1);

    auto& twin = Make<TwinService>("One");
    Make<TwinService>("Two");
    // With two candidates the first is still handed out, along with the error.
    EXPECT_EQ(TwinService::Instance(), &twin);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr(
                                  "[VornWorldSingletons] Something went really wrong  - there should never be more "
                                  "than 1 singleton! Reopening the scene might fix it.")));
    EXPECT_EQ(CountLogged("is needed in the scene"), 0);
}

}  // namespace
}  // namespace Vorn::World
