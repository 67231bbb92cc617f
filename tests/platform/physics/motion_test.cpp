/*
 * Runs character controllers and rigid bodies through small scenes and compares where they end
 * with values that follow from sizes, speeds and gravity. CharacterTest owns a floor and one
 * controller, which Walk drives frame by frame; BodyTest builds bodies on demand and lets the
 * stepped scene move them. ContactRecorder turns contact hooks into a string, so one comparison
 * checks both their number and their order. Gravity and layer rules live in the engine's Physics
 * state, which some tests change before they step.
 */
#include "platform/physics/character_controller.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/terrain/terrain.h"
#include "support/scenery.h"

namespace platform {
namespace {

constexpr float kPhysicsStep = 0.02f;

/// Writes a letter for each contact hook: E, S and X for triggers, e, s and x for collisions, h for controller hits.
struct ContactRecorder : Component {
    void OnTriggerEnter(Collider&) override { Calls += 'E'; }
    void OnTriggerStay(Collider&) override { Calls += 'S'; }
    void OnTriggerExit(Collider&) override { Calls += 'X'; }
    void OnCollisionStay(const Collision&) override { Calls += 's'; }
    void OnCollisionExit(const Collision&) override { Calls += 'x'; }
    void OnControllerHit(const ControllerHit& hit) override { Calls += 'h', LastHit = &hit.Other; }
    void OnCollisionEnter(const Collision& collision) override {
        // The letter is written before the callback runs, because the callback may destroy the
        // object that owns this recorder, and no member may be touched after that.
        Calls += 'e';
        if (OnEnter) OnEnter(collision);
    }

    std::string Calls;
    Collider* LastHit = nullptr;
    std::function<void(const Collision&)> OnEnter;
};

/// A controller of height 2 and radius 0.5 whose object is at its feet.
class CharacterTest : public SceneTest {
protected:
    static constexpr float kSkin = 0.08f;

    // A height of 2 centred 1 above the object puts the capsule's lowest point at the object's
    // position, which is why Feet() can return the plain position.
    CharacterTest() { m_Controller.SetCenter(Vec3::Up()); }

    Vec3 Feet() { return m_Controller.GetTransform().Position(); }
    void Place(Vec3 feet) { m_Controller.GetTransform().SetPosition(feet); }

    /// Answers whether it was grounded in every frame.
    bool Walk(Vec3 velocity, float seconds) {
        bool always_grounded = true;
        for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) {
            Step();
            // This operator does not short-circuit, so the walk goes on after a frame off the
            // ground; with && the controller would stop moving there.
            always_grounded &= m_Controller.SimpleMove(velocity);
        }
        return always_grounded;
    }

    /// Rises along z from the line z = 2, y = 0.
    static void MakeRamp(float x, float degrees) {
        const Quat tilt = Quat::Euler(-degrees, 0, 0);
        // The centre lies half a thickness below and half a length along the tilted slab, so the
        // upper near edge stays on the line whatever the angle.
        MakeScenery(Vec3(x, 0, 2) + tilt * Vec3(0, -0.5f, 10), {4, 1, 20}, {-degrees, 0, 0});
    }

    BoxCollider& m_Floor = MakeFloor();
    CharacterController& m_Controller = Make<CharacterController>("Character");
};

TEST_F(CharacterTest, SlidesAlongAWallOfManyPiecesWithoutCatching) {
    for (int piece = 0; piece < 20; ++piece) MakeScenery({1.5f, 1.5f, static_cast<float>(piece)}, {1, 3, 1});
    EXPECT_TRUE(Walk({3, 0, 3}, 5));
    // x is the wall's face at 1 less the radius 0.5 and the skin 0.08, so 0.42; z reaches 3 * 5 =
    // 15 only if no seam between pieces costs any speed.
    EXPECT_TRUE(IsNear(Feet(), {0.5f - kSkin, kSkin, 15}, 0.02f));
    EXPECT_TRUE(m_Controller.Flags().Sides);
    EXPECT_TRUE(IsNear(m_Controller.Velocity(), {0, 0, 3}, 0.05f));
}

TEST_F(CharacterTest, ClimbsAStepWithinItsOffsetOnly) {
    float x = -40;
    for (const float speed : {0.5f, 3.0f, 12.0f}) {
        for (const float height : {0.1f, 0.3f, 0.33f, 1.0f}) {
            x += 5;
            MakeScenery({x, height / 2, 6}, {3, height, 10});
            Place({x, 0, 0});
            // This covers 3 units at each speed. The block begins at z = 1, so a climber ends near
            // 3 and a blocked one near 1 - 0.5 - 0.08 = 0.42, on either side of the 2 tested
            // below.
            Walk({0, 0, speed}, 3 / speed);
            const bool climbs = height <= m_Controller.StepOffset;
            EXPECT_NEAR(Feet().y, kSkin + (climbs ? height : 0), 0.01f) << height << " at " << speed;
            EXPECT_EQ(Feet().z > 2, climbs) << height << " at " << speed;
        }
    }
}

TEST_F(CharacterTest, WalksUpAndDownASlopeButStopsAtOnePastItsLimit) {
    MakeRamp(0, 40);
    EXPECT_TRUE(Walk({0, 0, 5}, 2));
    EXPECT_NEAR(Feet().z, 10, 0.01f);
    const Vec3 standing = Feet();
    Walk({}, 1);
    EXPECT_TRUE(IsNear(Feet(), standing, 1e-3f));
    // At this speed the ramp drops away by about 8.4 units a second, yet the controller has to
    // follow it without one frame in the air.
    EXPECT_TRUE(Walk({0, 0, -10}, 1)) << "grounded all the way down";
    EXPECT_NEAR(Feet().y, kSkin, 0.01f);

    MakeRamp(10, 50);
    Place({10, 0, 0});
    Walk({0, 0, 5}, 3);
    EXPECT_LT(Feet().z, 2);
    EXPECT_NEAR(Feet().y, kSkin, 0.01f);
}

TEST_F(CharacterTest, NeverPassesAThinWallOrACorner) {
    MakeScenery({0, 1.5f, 10}, {40, 3, 0.01f});
    // This wall crosses the first at x = 5, z = 10 and runs back on the walker's right, so the
    // second walk ends in the corner between them.
    MakeScenery({5, 1.5f, 10}, {40, 3, 0.01f}, {0, 60, 0});
    Walk({0, 0, 50}, 1);
    EXPECT_NEAR(Feet().z, 10 - 0.005f - 0.5f - kSkin, 1e-3f);
    Walk({40, 0, 30}, 1);
    EXPECT_LT(Feet().z, 9.5f);
    EXPECT_LT(Feet().x, 5);
}

TEST_F(CharacterTest, FallsOffALedgeAndBumpsItsHead) {
    MakeScenery({0, 2, 0}, {2, 4, 2});
    Place({0, 4, 0});
    EXPECT_FALSE(Walk({4, 0, 0}, 2));
    EXPECT_NEAR(Feet().y, kSkin, 1e-3f);

    const BoxCollider& ceiling = MakeScenery(Feet().WithY(3.5f), {4, 1, 4});
    const auto& recorder = m_Controller.Object().AddComponent<ContactRecorder>();
    const CollisionFlags flags = m_Controller.Move({0, 5, 0});
    EXPECT_TRUE(flags.Above && !flags.Below && !flags.Sides);
    EXPECT_NEAR(Feet().y, 1 - kSkin, 1e-3f);
    EXPECT_EQ(recorder.LastHit, &ceiling);

    // The centre stays 1 above the feet when the height shrinks, so the top is now at 1.5 and the
    // feet can rise to 3 - 1.5 - 0.08 = 1.42 under the ceiling.
    m_Controller.SetHeight(1);
    m_Controller.Move({0, 5, 0});
    EXPECT_NEAR(Feet().y, 1.5f - kSkin, 1e-3f);
}

TEST_F(CharacterTest, WalksOverTerrain) {
    auto data = std::make_shared<TerrainData>();
    data->SetSize({32, 8, 32});
    Grid<float> heights(33, 33);
    for (int row = 0; row < 33; ++row) {
        for (int column = 0; column < 33; ++column)
            heights.At(row, column) = 0.5f + 0.1f * std::sin(0.4f * (row + column));
    }
    data->SetHeights(heights);
    auto& terrain = Make<Terrain>();
    terrain.SetData(data);

    Place({2, 6, 2});
    Walk({}, 1);
    EXPECT_TRUE(Walk({4, 0, 5}, 5));
    EXPECT_TRUE(IsNear(Feet(), {22, terrain.SampleHeight(Feet()) + kSkin, 27}, 0.15f));
}

TEST_F(CharacterTest, IgnoresNonsenseItsOwnPartsAndIgnoredLayers) {
    CreateObject("Hand", &m_Controller.Object()).AddComponent<BoxCollider>();
    MakeScenery({0, 1, 2}, {4, 2, 1}).Object().SetLayer(kWaterLayer);
    Engine::State<Physics>().IgnoreLayerCollision(kWaterLayer, 0);
    m_Controller.Move({NAN, 0, 0});
    m_Controller.SimpleMove({kInfinity, 0, 0});
    Walk({0, 0, 4}, 1);
    EXPECT_TRUE(IsNear(Feet(), {0, kSkin, 4}, 1e-3f));
}

TEST_F(CharacterTest, SetsOffATriggerOnceEachWay) {
    BoxCollider& zone = MakeScenery({0, 0.5f, 5}, {2, 2, 2});
    zone.SetTrigger(true);
    auto& on_zone = zone.Object().AddComponent<ContactRecorder>();
    on_zone.SetEnabled(false);
    const auto& on_floor = m_Floor.Object().AddComponent<ContactRecorder>();
    Step(2, kPhysicsStep);

    m_Controller.Move({0, 0, 5});
    // Added after the move but before the next step, and it still records the E: entry is reported
    // by the physics step, not by Move.
    const auto& on_character = m_Controller.Object().AddComponent<ContactRecorder>();
    Step(2, kPhysicsStep);
    // Off and on again between two steps must go unnoticed, or an X and a second E would break the
    // run of S.
    m_Controller.SetEnabled(false);
    m_Controller.SetEnabled(true);
    Step(2, kPhysicsStep);
    Place({0, 0, 10});
    Step(2, kPhysicsStep);

    // The two steps inside give E and S, the two after the switch S and S, and the two outside X
    // and nothing.
    EXPECT_EQ(on_zone.Calls, "ESSSX");
    EXPECT_EQ(on_character.Calls, "ESSSX");
    EXPECT_EQ(on_floor.Calls, "");
}

class BodyTest : public SceneTest {
protected:
    template <class Form = SphereCollider>
    static RigidBody& MakeBody(Vec3 position, float size = 1) {
        SceneObject& object = MakeAt<Form>(position, "Body").Object();
        object.GetTransform().SetLocalScale(Vec3::One() * size);
        return object.AddComponent<RigidBody>();
    }
    static Vec3 PlaceOf(const RigidBody& body) { return body.GetTransform().Position(); }
};

TEST_F(BodyTest, AThrownOneBouncesAndComesToRest) {
    MakeFloor();
    RigidBody& ball = MakeBody({0, 2, 0}, 0.2f);
    ball.Mass = 2;
    ball.Bounciness = 0.5f;
    ball.AddImpulse({0, 0, 8});
    EXPECT_EQ(ball.Velocity(), Vec3(0, 0, 4));

    ASSERT_TRUE(RunUntil([&] { return ball.Velocity().y > 0; }));
    // The centre falls from 2 to the radius 0.1, so it lands at about 6.1 and leaves with half of
    // that, 3.05.
    EXPECT_NEAR(ball.Velocity().y, 0.5f * std::sqrt(2 * 9.81f * 1.9f), 0.4f);
    ASSERT_TRUE(RunUntil([&] { return ball.Velocity() == Vec3::Zero(); }, 20));
    EXPECT_NEAR(PlaceOf(ball).y, 0.1f, 0.01f);

    DestroyNow(&Find("Floor"));
    RunFor(1);
    EXPECT_LT(PlaceOf(ball).y, -3) << "it wakes when its support goes";
}

// At 50 units a second a step of 0.02 s covers 1 unit, twenty times the first wall's thickness, so
// looking only at positions between steps would miss it.
TEST_F(BodyTest, AFastOneDoesNotPassAThinWall) {
    struct Case {
        float Size;  ///< The ball's diameter.
        float Wall;  ///< The wall's thickness.
        float Speed;
    };
    // A ball at a thin wall, then shells at thinner walls and into a thick one.
    const Case cases[] = {{0.2f, 0.05f, 50}, {0.024f, 0.01f, 12}, {0.024f, 0.004f, 6}, {0.024f, 0.4f, 90}};
    std::vector<RigidBody*> balls;
    for (const auto& [size, wall, speed] : cases) {
        const float x = 30.0f * static_cast<float>(balls.size());
        MakeScenery({x, 0, 3.3f}, {20, 20, wall});
        balls.push_back(&MakeBody({x, 0, 0}, size));
        balls.back()->SetVelocity({0, 0, speed});
    }
    RunFor(1);
    for (size_t i = 0; i < balls.size(); ++i) EXPECT_LT(PlaceOf(*balls[i]).z, 3.3f) << "case " << i;
}

TEST_F(BodyTest, SmallFastOnesMeetingHeadOnDoNotPassEachOther) {
    Engine::State<Physics>().Gravity = {};
    // Pairs of shells that meet at different points of a step.
    std::vector<std::pair<RigidBody*, RigidBody*>> pairs;
    for (int i = 0; i < 8; ++i) {
        const float x = static_cast<float>(i);
        // Each further 0.03 delays the meeting by 0.03 / 6 = 0.005 s, a quarter of a 0.02 s step.
        // In such a step a pair closes by 0.24, ten times a diameter.
        const float gap = 0.5f + 0.03f * x;
        pairs.emplace_back(&MakeBody({x, 0, -gap}, 0.024f), &MakeBody({x, 0, gap}, 0.024f));
        pairs.back().first->SetVelocity({0, 0, 6});
        pairs.back().second->SetVelocity({0, 0, -6});
    }
    RunFor(0.5f);
    for (const auto& [first, second] : pairs) EXPECT_LT(PlaceOf(*first).z, PlaceOf(*second).z);
}

TEST_F(BodyTest, ForcesActForOneStep) {
    Engine::State<Physics>().Gravity = {};
    RigidBody& pushed = MakeBody({0, 0, 0});
    RigidBody& blasted = MakeBody({10, 0, 0});
    RigidBody& spared = MakeBody({50, 0, 0});
    RigidBody& struck = MakeBody<BoxCollider>({0, 10, 0});
    pushed.Mass = 4;
    pushed.AddForce({0, 0, 100});
    blasted.AddExplosionForce(100, {5, 0, 0}, 10, 5);
    spared.AddExplosionForce(100, {5, 0, 0}, 10, 5);
    struck.AngularDrag = 0;
    struck.AddForceAtPoint({0, 0, 10}, {-0.5f, 10, 0});
    Step(5, kPhysicsStep);

    // Only one of the five steps may apply the force: 100 / 4 * 0.02 = 0.5, where a lasting force
    // would reach 2.5.
    EXPECT_TRUE(IsNear(pushed.Velocity(), {0, 0, 0.5f}));
    // The blast's 100 fades to half at 5 of its radius 10, so one step adds 50 * 0.02 = 1. The
    // lift of 5 aims the push as if the centre were 5 lower, hence equal x and y.
    EXPECT_TRUE(IsNear(blasted.Velocity(), Vec3(1, 1, 0).Normalized()));
    EXPECT_EQ(spared.Velocity(), Vec3::Zero());
    // A lever of 0.5 and a force of 10 make a torque of 5; divided by 1/6 and times 0.02 that is
    // 0.6. Angular drag is off so that the later steps do not wear it down.
    EXPECT_TRUE(IsNear(struck.AngularVelocity(), {0, 0.6f, 0}, 1e-3f)) << "a unit cube's inertia is a sixth";
    EXPECT_GT(struck.GetTransform().Forward().x, 0);
}

TEST_F(BodyTest, ConstraintsAndTheKinematicFlagHoldIt) {
    Load(R"([ { "name": "Frozen", "components": { "BoxCollider": {}, "RigidBody": { "Constraints": 126 } } },
              { "name": "Level", "position": [5, 0, 0], "components": { "RigidBody": { "Constraints": 4 } } },
              { "name": "Held", "position": [9, 0, 0], "components": { "RigidBody": { "IsKinematic": true } } } ])");
    for (RigidBody* body : FindComponents<RigidBody>()) {
        body->AddImpulse({0, 3, 1});
        body->AddForce({NAN, 0, 0});
        body->SetVelocity({kInfinity, 0, 0});
    }
    Step(50, kPhysicsStep);
    EXPECT_EQ(PlaceOf(Get<RigidBody>("Frozen")), Vec3::Zero());
    EXPECT_TRUE(IsNear(PlaceOf(Get<RigidBody>("Level")), {5, 0, 1}, 0.021f));
    EXPECT_EQ(PlaceOf(Get<RigidBody>("Held")), Vec3(9, 0, 0));

    Get<RigidBody>("Held").IsKinematic = false;
    Get<RigidBody>("Level").MovePosition({5, 7, 0});
    Step(50, kPhysicsStep);
    // A plain fall of one second: the impulse given while it was kinematic must not have been
    // kept, or its 3 upward would show here.
    EXPECT_NEAR(PlaceOf(Get<RigidBody>("Held")).y, -9.81f / 2, 0.15f);
    EXPECT_FLOAT_EQ(PlaceOf(Get<RigidBody>("Level")).y, 7);
}

TEST_F(BodyTest, AChildsColliderCarriesTheBodyAndItsContacts) {
    Load(R"({ "name": "Table", "position": [0, 3, 0], "components": { "RigidBody": {} },
              "children": [ { "name": "Foot", "position": [0, -1, 0], "components": { "BoxCollider": {} } } ] })");
    auto& on_floor = MakeFloor().Object().AddComponent<ContactRecorder>();
    auto& on_table = Find("Table").AddComponent<ContactRecorder>();
    // The child's box starts with its underside at 1.5, so it lands at sqrt(2 * 9.81 * 1.5) = 5.4.
    // Own names the child's collider, although the hook runs on the object with the body.
    on_table.OnEnter = [&](const Collision& collision) {
        EXPECT_EQ(&collision.Own.Object(), &Find("Foot"));
        EXPECT_NEAR(collision.Contacts.at(0).Point.y, 0, 0.01f);
        EXPECT_TRUE(IsNear(collision.Contacts[0].Normal, Vec3::Up(), 0.01f));
        EXPECT_NEAR(collision.RelativeVelocity.y, std::sqrt(2 * 9.81f * 1.5f), 0.3f);
    };
    on_floor.OnEnter = [&](const Collision& collision) { EXPECT_EQ(&collision.OtherObject(), &Find("Table")); };
    RunFor(4);
    EXPECT_NEAR(Find("Table").GetTransform().Position().y, 1.5f, 0.02f);

    Find("Table").GetTransform().SetPosition({0, 50, 0});
    RunFor(0.1f);
    EXPECT_EQ(on_table.Calls, on_floor.Calls);
    EXPECT_EQ(on_table.Calls, "e" + std::string(on_table.Calls.size() - 2, 's') + "x");
}

TEST_F(BodyTest, AContactHookMayDestroyEitherSide) {
    for (const bool destroys_own : {true, false}) {
        const Vec3 place(destroys_own ? 0 : 20, 0, 0);
        const Ref<Collider> shelf = &MakeScenery(place, {4, 1, 4});
        const Ref<RigidBody> ball = &MakeBody(place + Vec3(0, 2, 0));
        // Captured by value, because the second ball and its hook outlive the loop's round.
        ball->Object().AddComponent<ContactRecorder>().OnEnter = [=](const Collision& collision) {
            DestroyNow(destroys_own ? &collision.Own.Object() : &collision.Other.Object());
        };
        RunFor(2);
        EXPECT_EQ(!ball, destroys_own);
        EXPECT_EQ(!shelf, !destroys_own);
    }
    // The first ball destroyed itself, so the name finds the second, which has to go on falling
    // once its shelf is gone.
    EXPECT_LT(Find("Body").GetTransform().Position().y, -1);
}

TEST_F(BodyTest, RestsOnTerrainAndOnAnotherBody) {
    Load(R"({ "name": "Land", "position": [-5, 1, -5],
              "components": { "Terrain": { "Data": { "Size": [20, 4, 20], "Heights": [[0.25, 0.25], [0.25, 0.25]] } } } })");
    const RigidBody& lower = MakeBody<BoxCollider>({0, 3, 0});
    const RigidBody& upper = MakeBody<BoxCollider>({0, 4.2f, 0});
    RunFor(3);
    EXPECT_NEAR(PlaceOf(lower).y, 2.5f, 0.06f);
    EXPECT_NEAR(PlaceOf(upper).y, 3.5f, 0.06f);
}

}  // namespace
}  // namespace platform
