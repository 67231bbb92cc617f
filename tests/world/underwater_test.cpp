/*
 * Checks when a camera counts as under water and what that does to the scene's atmosphere. A test
 * loads a diver with a camera, moves it, steps the scene and reads whether fog is on. With a water
 * zone in use, the trigger the diver stands in decides; otherwise the camera's height does.
 */
#include "world/environment/underwater.h"

#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "support/scene_test.h"

namespace Vorn::World {
namespace {

using platform::Atmosphere;

class UnderwaterTest : public SceneTest {
protected:
    // The fields are pasted into the camera component's JSON; an empty string leaves its defaults
    // in force.
    void LoadDiver(const std::string& fields) {
        Load(
            R"([{"name": "Air", "components": {"Atmosphere": {"FogColor": "#ff0000", "FogDensity": 0.5, "Skybox": {}}}},
                 {"name": "Pond", "layer": "Water", "position": [10, 0, 0], "components": {"BoxCollider": {"IsTrigger": true}}},
                 {"name": "Mist", "position": [20, 0, 0], "components": {"BoxCollider": {"IsTrigger": true}}},
                 {"name": "Diver", "components": {"Camera": {}, "SphereCollider": {}, "RigidBody": {"IsKinematic": true},
                                                  "VornWorldCamera": {)" +
            fields + "}}}]");
    }

    bool IsFoggyAt(Vec3 position) {
        Find("Diver").GetTransform().SetPosition(position);
        Step(3);
        return Atmosphere::Current().FogEnabled;
    }
};

TEST_F(UnderwaterTest, AWaterZoneSwapsFogAndSkyUntilItIsLeft) {
    LoadDiver(R"("UnderwaterEffect": {"UseWaterZone": true})");
    const Atmosphere& air = Atmosphere::Current();
    const auto sky = air.Skybox;
    // Mist is a trigger as well but not on the Water layer, so touching it does not count.
    EXPECT_FALSE(IsFoggyAt({20, 0, 0}));
    EXPECT_EQ(Get<platform::Camera>("Diver").BackgroundColor, Color(0, 0.4f, 0.7f));

    EXPECT_TRUE(IsFoggyAt({10, 0, 0}));
    EXPECT_EQ(air.FogColor, Color(0, 0.4f, 0.7f, 0.6f));
    EXPECT_EQ(air.FogDensity, 0.04f);
    EXPECT_EQ(air.Skybox, nullptr);
    // An exit without a collider must not end the effect while the diver is still in the pond.
    Get<VornWorldCamera>("Diver").Underwater().CheckColliderExit(nullptr);
    EXPECT_TRUE(air.FogEnabled);

    // Leaving brings back the loaded red fog, its density of 0.5 and the very same sky.
    EXPECT_FALSE(IsFoggyAt({0, 0, 0}));
    EXPECT_EQ(air.FogColor, Color::Red());
    EXPECT_EQ(air.FogDensity, 0.5f);
    EXPECT_EQ(air.Skybox, sky);
}

TEST_F(UnderwaterTest, WithoutAZoneTheCamerasOwnHeightDecides) {
    LoadDiver("");
    // The limit itself is already above water: 6.9 is foggy, 7 is not.
    EXPECT_TRUE(IsFoggyAt({0, 6.9f, 0}));
    EXPECT_FALSE(IsFoggyAt({0, 7, 0}));

    // Height 0 would be under water, but without a camera the fog stays off.
    platform::DestroyNow(&Get<platform::Camera>("Diver"));
    EXPECT_FALSE(IsFoggyAt({0, 0, 0}));
}

TEST_F(UnderwaterTest, AnEffectThatIsGoneIsNotStepped) {
    LoadDiver("");
    auto& owner = Get<VornWorldCamera>("Diver");
    // The effect is a temporary that dies at the end of this statement, and no handler may stay
    // behind in OnUpdate to call it.
    UnderwaterCameraEffect(&owner).Init(&owner);
    EXPECT_FALSE(owner.OnUpdate.HasHandlers());
}

}  // namespace
}  // namespace Vorn::World
