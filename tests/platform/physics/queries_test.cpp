/*
 * Sends rays, swept shapes and overlap tests into small scenes and checks hits, distances and
 * normals against exact geometry. Scenes are changed and then asked without a step in between, so
 * the answers have to follow a change at once. Single casts answer with an optional hit; the list
 * forms have a fixed order, by distance for rays and by age for overlaps. TerrainTest loads one
 * ridge away from the origin, so that mixing up local and world coordinates would show, and tests
 * both its data and its solid surface.
 */
#include "platform/physics/queries.h"

#include "platform/physics/physics.h"
#include "platform/terrain/terrain.h"
#include "support/scenery.h"

namespace platform {
namespace {

using PhysicsQueries = SceneTest;

TEST_F(PhysicsQueries, ARayFromInsideACapsuleFindsTheGround) {
    const BoxCollider& floor = MakeFloor(1000);
    MakeAt<CapsuleCollider>({312.3f, 1, -77});

    const auto hit = Raycast({312.3f, 1.5f, -77}, Vec3::Down());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->HitCollider, &floor);
    EXPECT_NEAR(hit->Point.y, 0, 1e-4f);
    EXPECT_NEAR(hit->Distance, 1.5f, 1e-4f);
    EXPECT_EQ(hit->Normal, Vec3::Up());
    EXPECT_EQ(Raycast({312.3f, 0, -77}, Vec3::Down()).value().HitCollider, &floor) << "from the very surface";
}

TEST_F(PhysicsQueries, RaysMeetEachFormExactly) {
    Load(R"([
        { "name": "Box", "position": [0, 0, 50], "rotation": [0, 45, 0], "scale": 2, "components": { "BoxCollider": {} } },
        { "name": "Ball", "position": [10, 0, 50], "scale": [1, 2, 1], "components": { "SphereCollider": {} } },
        { "name": "Post", "position": [20, 0, 50], "components": { "CapsuleCollider": { "Radius": 1, "Height": 4 } } },
        { "name": "Log", "position": [30, 0, 50],
          "components": { "CapsuleCollider": { "Axis": "Z", "Height": 6, "Center": [0, 1, 0] } } } ])");
    const float root_half = std::sqrt(0.5f);
    // The turned box has half a side of 1, so its near edge is at 50 - 1.414 and its face, 0.5 to
    // the side, at 49.086. The ball's largest scale, 2, makes its radius 1: at 0.6 off centre the
    // depth is 0.8, hence 49.2. The post's upper cap is centred at y = 1, so a ray at 1.8 meets it
    // 0.6 before the axis, at 49.4.
    const struct {
        Vec3 Origin;
        float Distance;
        Vec3 Normal;
    } cases[] = {{{0.5f, 0, 0}, 50.5f - 2 * root_half, {root_half, 0, -root_half}},
                 {{10.6f, 0, 0}, 49.2f, {0.6f, 0, -0.8f}},
                 {{20.6f, 0.9f, 0}, 49.2f, {0.6f, 0, -0.8f}},
                 {{20, 1.8f, 0}, 49.4f, {0, 0.8f, -0.6f}},
                 {{30, 1, 0}, 47, Vec3::Back()}};
    for (const auto& [origin, distance, normal] : cases) {
        // The direction has length 7, yet the distance comes out in world units.
        const RayHit hit = Raycast(origin, {0, 0, 7}).value();
        EXPECT_NEAR(hit.Distance, distance, 1e-4f);
        EXPECT_TRUE(IsNear(hit.Normal, normal));
        EXPECT_FALSE(Raycast(origin, Vec3::Forward(), distance - 0.001f));
    }
    EXPECT_FALSE(Raycast({20, 2.01f, 0}, Vec3::Forward()));
}

TEST_F(PhysicsQueries, SeeEveryChangeAtOnce) {
    Load(
        R"({ "name": "Parent", "children": [ { "name": "Child", "position": [0, 0, 5], "components": { "BoxCollider": {} } } ] })");
    auto& box = Get<BoxCollider>("Child");
    const auto hit_at = [](float x) { return Raycast({x, 0, 0}, Vec3::Forward()); };

    for (const float x : {0.0f, 10.0f, 20.0f}) {
        Find("Parent").GetTransform().SetPosition({x, 0, 0});
        EXPECT_EQ(hit_at(x).value().Object(), &Find("Child"));
        EXPECT_FALSE(hit_at(x - 10));
    }
    // The box now spans 17 to 23. Its later clone at 40 spans 37 to 43, so the ray at 42.9 shows
    // that the clone took over the changed size.
    box.SetSize({6, 1, 1});
    EXPECT_TRUE(hit_at(22.9f));
    box.SetEnabled(false);
    EXPECT_FALSE(hit_at(20));
    box.SetEnabled(true);
    EXPECT_TRUE(hit_at(20));

    Clone(Find("Parent"), {40, 0, 0}, Quat());
    DestroyNow(&Find("Parent"));
    EXPECT_FALSE(hit_at(20));
    EXPECT_TRUE(hit_at(42.9f));
}

TEST_F(PhysicsQueries, ObeyMasksAndTriggerModes) {
    // The boxes are made from far to near, so the near-to-far lists below cannot come from the
    // order of creation.
    BoxCollider& wall = MakeScenery({0, 0, 9}, Vec3::One());
    BoxCollider& trigger = MakeScenery({0, 0, 6}, Vec3::One());
    BoxCollider& hidden = MakeScenery({0, 0, 3}, Vec3::One());
    trigger.SetTrigger(true);
    hidden.Object().SetLayer(kIgnoreRaycastLayer);
    wall.Object().SetLayer(31);
    const auto all = [](LayerMask mask, TriggerMode mode) {
        ColliderList colliders;
        for (const RayHit& hit : RaycastAll({}, Vec3::Forward(), kInfinity, mask, mode))
            colliders.push_back(hit.HitCollider);
        return colliders;
    };

    EXPECT_EQ(all(kAllLayers, TriggerMode::UseGlobal), (ColliderList{&hidden, &trigger, &wall}));
    EXPECT_EQ(all(kDefaultRayLayers, TriggerMode::Ignore), ColliderList{&wall});
    EXPECT_EQ(all(0, TriggerMode::Hit), ColliderList{});
    Engine::State<Physics>().QueriesHitTriggers = false;
    EXPECT_EQ(all(kDefaultRayLayers, TriggerMode::UseGlobal), ColliderList{&wall});
    EXPECT_EQ(all(kDefaultRayLayers, TriggerMode::Hit), (ColliderList{&trigger, &wall}));
    // With triggers off and the hidden box outside the default layers, only the wall's face at z =
    // 8.5 can stop the line.
    EXPECT_TRUE(Linecast({}, {0, 0, 9})) << "a line that ends inside";
    EXPECT_FALSE(Linecast({}, {0, 0, 8.4f}));
}

TEST_F(PhysicsQueries, ARayCanLookThroughAnObjectAndItsParts) {
    const BoxCollider& floor = MakeFloor();
    SceneObject& body = MakeAt<SphereCollider>({0, 1, 0}).Object();
    SceneObject& head = MakeAt<SphereCollider>({0, 3, 0}).Object();
    head.SetParent(&body);

    // Looking past an object passes its children too, but looking past a child still finds the
    // parent.
    EXPECT_EQ(RaycastPast(body, {0, 5, 0}, Vec3::Down()).value().Object(), &floor.Object());
    EXPECT_EQ(RaycastPast(head, {0, 5, 0}, Vec3::Down()).value().Object(), &body);
}

TEST_F(PhysicsQueries, SweepsStopAtTheFirstTouchAndSkipWhatTheyStartIn) {
    MakeScenery({0, 0, 5}, {2, 2, 2});
    MakeAt<SphereCollider>({1.3f, 0, 0});

    // The centre passes 0.3 beside the box's edge, so a radius of 0.5 touches it 0.4 before z = 4,
    // at 3.6, and the normal is (0.3, 0, -0.4) / 0.5. The sphere around the starting point is
    // skipped.
    const RayHit edge = SphereCast({1.3f, 0, 0}, 0.5f, Vec3::Forward()).value();
    EXPECT_NEAR(edge.Distance, 3.6f, 2e-4f);
    EXPECT_TRUE(IsNear(edge.Point, {1, 0, 4}));
    EXPECT_TRUE(IsNear(edge.Normal, {0.6f, 0, -0.8f}, 1e-3f));
    EXPECT_FALSE(SphereCast({1.51f, 0, 0}, 0.5f, Vec3::Forward()));

    // Both caps pass the box; the capsule's side does not.
    EXPECT_NEAR(CapsuleCast({0, -5, 1}, {0, 5, 1}, 0.5f, Vec3::Forward()).value().Distance, 2.5f, 1e-4f);
}

TEST_F(PhysicsQueries, OverlapsGoByTheTrueFormsOldestFirst) {
    Collider& diamond = MakeScenery({3, 0, 0}, {2, 2, 2}, {0, 45, 0});
    Collider& ball = MakeAt<SphereCollider>({0, 0, 0});

    // The diamond's corner is at 3 - 1.414 = 1.586, so a reach to 1.6 touches it and one to 1.55
    // does not. The ball is nearer but younger, so it comes second.
    EXPECT_EQ(OverlapSphere({1, 0, 0}, 0.6f), (ColliderList{&diamond, &ball}));
    EXPECT_EQ(OverlapSphere({1, 0, 0}, 0.55f), ColliderList{&ball});
    EXPECT_EQ(OverlapSphere({3, 0, 0}, 0.1f), ColliderList{&diamond});
    // The near corner is 0.75 from the diamond's centre on both axes, and their sum 1.5 is more
    // than the 1.414 its sides allow, though the bounding boxes overlap. With 0.55 the sum is 1.3
    // and they touch.
    EXPECT_EQ(OverlapBox({4.2f, 0, 1.2f}, {0.45f, 1, 0.45f}), ColliderList{});
    EXPECT_EQ(OverlapBox({4.2f, 0, 1.2f}, {0.55f, 1, 0.55f}), ColliderList{&diamond});
    EXPECT_EQ(OverlapBox({3, 0, 0}, {0.1f, 0.1f, 0.1f}), ColliderList{&diamond});
    EXPECT_EQ(OverlapCapsule({-5, 1.2f, 0}, {9, 1.2f, 0}, 0.3f), ColliderList{&diamond});

    EXPECT_TRUE(IsNear(diamond.WorldBounds().Extents, {std::sqrt(2.0f), 1, std::sqrt(2.0f)}));
    EXPECT_TRUE(IsNear(diamond.ClosestPoint({9, 0, 0}), {3 + std::sqrt(2.0f), 0, 0}));
    EXPECT_EQ(ball.ClosestPoint({0.1f, 0, 0}), Vec3(0.1f, 0, 0));
    EXPECT_EQ(ball.ClosestPointOnBounds({2, 2, 0}), Vec3(0.5f, 0.5f, 0));
}

TEST_F(PhysicsQueries, NonsenseHitsNothing) {
    MakeFloor();
    for (const float bad : {NAN, kInfinity, 0.0f, -1.0f}) {
        MakeScenery({0, 2, 0}, Vec3::One() * bad);
        MakeAt<SphereCollider>({0, 2, 0}).SetRadius(bad);
        EXPECT_FALSE(SphereCast({0, 5, 0}, bad, Vec3::Down()));
        EXPECT_TRUE(OverlapSphere({}, bad).empty());
        EXPECT_TRUE(OverlapBox({}, Vec3::One() * bad).empty());
    }
    for (const float bad : {NAN, kInfinity}) {
        EXPECT_FALSE(Raycast({bad, 5, 0}, Vec3::Down()));
        EXPECT_FALSE(Raycast({0, 5, 0}, {0, -bad, 0}));
    }
    EXPECT_FALSE(Raycast({0, 5, 0}, Vec3::Zero()));
    EXPECT_FALSE(Raycast({0, 5, 0}, Vec3::Down(), NAN));
    // The malformed colliders made above stand between this origin and the floor, and only the
    // floor may answer.
    EXPECT_EQ(RaycastAll({0, 5, 0}, Vec3::Down()).size(), 1u);
}

/// A ridge along z: it rises from 0 to 5 between x = 0 and 10, and falls again until 20.
class TerrainTest : public SceneTest {
protected:
    void SetUp() override {
        Load(R"({ "name": "Land", "position": [100, 10, 0], "components": { "Terrain": { "Data": {
            "Size": [20, 10, 20], "Heights": [[0, 0.5, 0], [0, 0.5, 0], [0, 0.5, 0]],
            "Layers": [ { "Texture": "ground/grass", "Weights": [[1, 0.25]] }, { "Texture": "rock", "Weights": [[0, 0.75]] } ]
        } } } })");
    }
};

TEST_F(TerrainTest, GivesHeightsNormalsAndWeights) {
    ASSERT_EQ(Terrain::Active(), &Get<Terrain>("Land"));
    const TerrainData& data = *Terrain::Active()->Data();
    // Local x = 6 gives 5 * 6 / 10 = 3, measured from the land's own base and not as the world's
    // 13.
    EXPECT_FLOAT_EQ(Terrain::Active()->SampleHeight({106, 0, 7}), 3);
    EXPECT_FLOAT_EQ(Terrain::Active()->SampleHeight({-50, 0, 7}), 0);
    EXPECT_EQ(data.InterpolatedNormal(0, 0.5f), Vec3(-1, 2, 0).Normalized());
    EXPECT_FLOAT_EQ(data.Steepness(0.5f, 0.5f), 0);
    EXPECT_EQ(data.WeightsAt(0.9f, 0.2f), (std::vector{0.25f, 0.75f}));
    EXPECT_EQ(data.Layers[0].TextureName(), "grass");

    EXPECT_FALSE(
        TryLoad(R"({ "name": "Bad", "components": { "Terrain": { "Data": { "Heights": [[0, 0], [0]] } } } })"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(TerrainTest, IsSolidAndFollowsItsData) {
    EXPECT_TRUE(IsNear(Raycast({106, 99, 7}, Vec3::Down()).value().Point, {106, 13, 7}));
    // On the falling side the ground is 4 above its base at local x = 12, so a ray from the right
    // meets it at 112.
    EXPECT_TRUE(IsNear(Raycast({200, 14, 10}, Vec3::Left()).value().Point, {112, 14, 10}));
    // This ray starts beneath the surface, which is at 13 here, and the ground does not stop it on
    // its way down.
    EXPECT_FALSE(Raycast({106, 12, 7}, Vec3::Down()));
    EXPECT_FALSE(Raycast({121, 99, 7}, Vec3::Down()));
    EXPECT_NEAR(SphereCast({110, 20, 7}, 1, Vec3::Down()).value().Distance, 4, 1e-3f);
    EXPECT_EQ(OverlapBox({110, 15.5f, 7}, Vec3::One()).size(), 1u);
    EXPECT_EQ(OverlapBox({102, 15.5f, 7}, Vec3::One()).size(), 0u);

    TerrainData& data = *Terrain::Active()->Data();
    data.SetSize({40, 10, 20});
    data.SetHeights(Grid<float>(9, 9, 7), 0, 1);
    // x = 135 lies beyond the old edge at 120, so the new size counts at once. The ground is at
    // the land's 10 plus the full height of 10, so the 7 written above was held to 1.
    EXPECT_TRUE(IsNear(Raycast({135, 99, 7}, Vec3::Down()).value().Point, {135, 20, 7}));
}

}  // namespace
}  // namespace platform
