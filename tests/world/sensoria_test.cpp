/*
 * Checks where a sensing object places its visual sensor: at zero without an owner, at a child
 * found by name, or at a fixed offset.
 */
#include "world/entity/sensoria.h"

#include "support/scene_test.h"

namespace Vorn::World {
namespace {

using SensoriaTest = SceneTest;

TEST_F(SensoriaTest, TheEyeIsTheNamedChildOrElseAnOffsetThatIgnoresScale) {
    Load(
        R"({"name": "Zombie", "rotation": [0, 90, 0], "scale": 2, "children": [{"name": "Eye", "position": [0, 1, 0]}]})");
    // The height stays 1.6 although the owner's scale is 2, whereas the child's local height of 1
    // becomes 2 below.
    const Vec3 by_offset{0.15f, 1.6f, 0};
    SensoriaObject senses;
    EXPECT_EQ(senses.VisualSensorPosition(), Vec3::Zero());

    senses.SetOwner(&Find("Zombie"));
    senses.UseDynamicVisualSensorPosition = true;
    senses.VisualSensorName = "Nose";
    EXPECT_TRUE(IsNear(senses.VisualSensorPosition(), by_offset));
    senses.VisualSensorName = "Eye";
    EXPECT_TRUE(IsNear(senses.VisualSensorPosition(), {0, 2, 0}));

    SensoriaObject other;
    other.UseDynamicVisualSensorPosition = true;
    other.DefaultSenseTactile = 40;
    // No name was set on the other object, yet the eye is still found after the copy.
    senses.Copy(&other);
    EXPECT_EQ(senses.DefaultSenseTactile, 40);
    EXPECT_TRUE(IsNear(senses.VisualSensorPosition(), {0, 2, 0}));

    senses.UseDynamicVisualSensorPosition = false;
    EXPECT_TRUE(IsNear(senses.VisualSensorPosition(), by_offset));
}

}  // namespace
}  // namespace Vorn::World
