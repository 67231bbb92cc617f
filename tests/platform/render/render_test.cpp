/*
 * Checks camera arithmetic, visibility hooks, bounds, meshes, materials, picture loading,
 * particles and camera shake by reading the engine's data, without comparing a drawn image. Scenes
 * come from JSON or are made in code, and stepped frames drive what depends on time. SightWitness
 * gathers view changes in a string and draws one label and one ray a frame; it is registered
 * before the scene that names it is loaded.
 */
#include <gmock/gmock.h>

#include "platform/render/camera.h"
#include "platform/render/camera_effects.h"
#include "platform/render/gizmos.h"
#include "platform/render/overlay.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "platform/render/renderers/particle_system.h"
#include "platform/render/screen.h"
#include "support/scene_test.h"

namespace {

using namespace std::string_literals;
using platform::Camera;
using platform::Engine;
using platform::MeshRenderer;
using platform::ParticleSystem;
using platform::Texture;
using testing::ElementsAre;
using testing::HasSubstr;

using RenderTest = SceneTest;

class SightWitness : public platform::Component {
public:
    void OnEnterView() override { Changes += '+'; }
    void OnLeaveView() override { Changes += '-'; }
    void OnOverlay() override { Engine::State<platform::Overlay>().DrawLabel({}, Changes); }
    void OnGizmos() override { Engine::State<platform::Gizmos>().DrawRay(Vec3::One(), Vec3::Up()); }

    std::string Changes;
};

TEST_F(RenderTest, ScreenPointsAndRaysAgree) {
    Load(
        R"({"name": "Eye", "position": [0, 2, 0], "rotation": [0, 90, 0], "components": {"Camera": {"FieldOfView": 90}}})");
    platform::SetScreenSize(800, 400);
    Camera& camera = Get<Camera>("Eye");
    const Vec3 point(10, 7, -10);
    // The eye looks along +x, so the point is 10 ahead, 5 up and 10 to the right. At that depth a
    // 90 degree field reaches 10 up and, at 800 by 400, 20 sideways: x = 400 + 400 * 10 / 20 = 600
    // and y = 200 + 200 * 5 / 10 = 300.
    EXPECT_TRUE(IsNear(camera.ToScreen(point), {600, 300, 10}, 0.01f));
    EXPECT_TRUE(IsNear(camera.RayThrough({600, 300}).Direction, Vec3(2, 1, -2) / 3));

    // The right half of the screen is square, so the sideways reach shrinks to 10 and the same
    // point moves to the right edge, at 800.
    camera.Viewport = {0.5f, 0, 0.5f, 1};
    EXPECT_TRUE(IsNear(camera.ToScreen(point), {800, 300, 10}, 0.01f));
    EXPECT_TRUE(IsNear(camera.RayThrough({800, 300}).Direction, Vec3(2, 1, -2) / 3));
}

TEST_F(RenderTest, CamerasGoByDepthAndTheMainOneMustBeEnabled) {
    Load(R"([{"name": "Weapon", "components": {"Camera": {"Depth": 1}}},
             {"name": "Eye", "tag": "MainCamera", "components": {"Camera": {}}}])");
    EXPECT_THAT(Camera::All(), ElementsAre(&Get<Camera>("Eye"), &Get<Camera>("Weapon")));
    EXPECT_EQ(Camera::Main(), &Get<Camera>("Eye"));
    Get<Camera>("Eye").SetEnabled(false);
    // The other camera is still enabled, but it lacks the tag and does not stand in.
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(RenderTest, VisibilityHooksFollowTheViewTheMaskAndTheRenderer) {
    Register<SightWitness>();
    Load(R"([{"name": "Eye", "components": {"Camera": {}}},
             {"name": "Box", "position": [0, 0, 5], "components": {"MeshRenderer": {}, "SightWitness": {}}}])");
    const auto changes = [&] {
        Step(2);
        // Taking the string empties it, so an answer holds the changes of its own two frames; a
        // hook repeated every frame would show as "++".
        return std::exchange(Get<SightWitness>("Box").Changes, "");
    };
    EXPECT_EQ(changes(), "+");
    Find("Box").GetTransform().SetPosition({0, 0, -5});
    EXPECT_EQ(changes(), "-");
    Find("Eye").GetTransform().LookAt({0, 0, -5});
    EXPECT_EQ(changes(), "+");
    Get<Camera>("Eye").CullingMask = ~1;
    EXPECT_EQ(changes(), "-");
    Find("Box").SetLayer(3);
    EXPECT_EQ(changes(), "+");
    Get<MeshRenderer>("Box").SetEnabled(false);
    EXPECT_EQ(changes(), "-");
}

TEST_F(RenderTest, OverlayAndGizmoListsHoldOneFrame) {
    Make<SightWitness>();
    GetEngine().DrawsGizmos = true;
    Step(3);
    // Three frames drew a label each, so a list that was not emptied between frames would hold
    // three.
    EXPECT_EQ(Engine::State<platform::Overlay>().Items().size(), 1u);
    ASSERT_EQ(Engine::State<platform::Gizmos>().Items().size(), 1u);
    EXPECT_EQ(Engine::State<platform::Gizmos>().Items()[0].To, Vec3(1, 2, 1));
}

TEST_F(RenderTest, BoundsTakeInTheObjectsPoseAndTheShapesOwnPlacement) {
    Load(R"({"name": "Plank", "position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2,
             "components": {"MeshRenderer": {"Size": [1, 2, 3], "Offset": [0, 0, 1]}}})");
    const platform::Bounds bounds = Get<MeshRenderer>("Plank").WorldBounds();
    // The offset of 1 is doubled by the scale and turned from z onto x, giving 10 + 2 = 12; the
    // size's 3 along z becomes 6 along x in the same way.
    EXPECT_TRUE(IsNear(bounds.Center, {12, 0, 0}));
    EXPECT_TRUE(IsNear(bounds.Size(), {6, 4, 2}));
}

TEST_F(RenderTest, EveryTriangleOfEveryShapeFacesTheWayOfItsNormals) {
    for (int shape = 0; shape < platform::kShapeCount; ++shape) {
        for (const auto detail : {platform::MeshDetail::Fine, platform::MeshDetail::Coarse}) {
            const platform::Mesh& mesh = PrimitiveMesh(static_cast<platform::Shape>(shape), detail);
            ASSERT_FALSE(mesh.Indices.empty());
            for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
                const auto corner = [&](std::size_t k) { return mesh.Vertices.at(mesh.Indices[i + k]); };
                const Vec3 facing =
                    Cross(corner(1).Position - corner(0).Position, corner(2).Position - corner(0).Position);
                ASSERT_GT(Dot(facing, corner(2).Normal), 0) << "shape " << shape;
                // Triangles must also face away from the origin. One whose plane passes through it
                // gives 0, and the small negative bound leaves room for rounding.
                ASSERT_GE(Dot(facing, corner(0).Position), -1e-6f) << "shape " << shape;
            }
        }
    }
}

TEST_F(RenderTest, ChangingOneRenderersMaterialLeavesTheOthersAlone) {
    ProvideFile("materials/test_brick.json", R"({"Color": "#ff0000", "TileSize": 2})");
    Load(R"([{"name": "Red", "components": {"MeshRenderer": {"Material": "materials/test_brick"}}},
             {"name": "Blue", "components": {"MeshRenderer": {"Material": "materials/test_brick", "Color": "#0000ff"}}}])");
    MeshRenderer& blue = Get<MeshRenderer>("Blue");
    MeshRenderer& copy = *platform::Clone(blue.Object()).GetComponent<MeshRenderer>();
    EXPECT_EQ(copy.SharedMaterial(), blue.SharedMaterial());
    // The clone shares blue's material until this call, which gives it one of its own; the tile
    // size from the file has to survive that.
    copy.OwnMaterial().Tint = Color::Green();
    EXPECT_EQ(Get<MeshRenderer>("Red").SharedMaterial()->Tint, Color::Red());
    EXPECT_EQ(blue.SharedMaterial()->Tint, Color::Blue());
    EXPECT_EQ(copy.SharedMaterial()->TileSize, 2);
}

TEST_F(RenderTest, PicturesKnowTheirSizeAndBrokenOnesAreNamed) {
    // The stroke-width comes before the width, so a reader that searches for the bare word would
    // answer 3.
    ProvideFile("a.svg", R"(<?xml version="1.0"?><svg stroke-width="3" width="64" height='32px'/>)");
    // The s suffix keeps the zero bytes, at which a plain literal turned into a string would be
    // cut short.
    ProvideFile("b.png", "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x02\0\0\0\x80"s);
    EXPECT_EQ(platform::LoadAsset<Texture>("a")->Size(), Vec2(64, 32));
    EXPECT_EQ(platform::LoadAsset<Texture>("b")->Size(), Vec2(258, 128));

    ProvideFile("cut.svg", "<svg height=\"1\" width=");
    ProvideFile("noise.png", "not a picture at all, but long enough");
    for (const char* path : {"cut", "noise", "absent"}) {
        EXPECT_FALSE(platform::LoadAsset<Texture>(path));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(path)));
    }
}

TEST_F(RenderTest, ParticlesComeAtTheirRateOutliveTheEmissionAndTakeNoDrawsFromTheGame) {
    Load(R"({"name": "Sparks", "components": {"ParticleSystem": {"Burst": 5, "Rate": 8, "Lifetime": [2, 2]}}})");
    ParticleSystem& sparks = Get<ParticleSystem>("Sparks");
    ScriptDraws({42});
    Step(5, 0.25f);
    EXPECT_FALSE(sparks.IsPlaying());
    // The burst gives 5 and one second at a rate of 8 gives 8 more. Emission has ended after 1.25
    // s, but with a lifetime of 2 none has died yet.
    EXPECT_EQ(sparks.Particles().size(), 13u);
    // The scripted draw is still there, so the particles took their randomness from elsewhere.
    EXPECT_EQ(platform::Rng().Value(), 42);

    sparks.Play();
    Step(1, 0.25f);
    sparks.Stop();
    Step(1, 0.25f);
    // A quarter of a second after the restart adds the burst of 5 and 8 * 0.25 = 2, so 13 + 7 =
    // 20. The oldest particles are 1.75 old and still alive.
    EXPECT_EQ(sparks.Particles().size(), 20u);
    Step(8, 0.25f);
    EXPECT_TRUE(sparks.Particles().empty());
}

TEST_F(RenderTest, ASingleShakeEndsByItselfAndASustainedOneWhenFadedOut) {
    auto& shaker = Engine::State<platform::CameraShakes>();
    const auto sustained = shaker.StartLasting(1, 4.65f, 1);
    const auto single = shaker.StartBrief(4, 10, 1, 1);
    Step(6, 0.25f);
    // After 6 * 0.25 = 1.5 s the brief shake is halfway down its last second; two more steps end
    // it at 2 s.
    EXPECT_EQ(single->Strength(), 0.5f);
    EXPECT_NE(shaker.Angles(), Vec3::Zero());
    Step(2, 0.25f);
    EXPECT_THAT(shaker.Shakes(), ElementsAre(sustained));
    sustained->FadeOut(1);
    Step(4, 0.25f);
    EXPECT_TRUE(shaker.Shakes().empty());
}

}  // namespace
