/*
 * Lays out the horde benchmarks' yard from fixed seeds, so that each call gives the same crates
 * and starting places. Build and StartingPlaces both go by Boxes, which keeps the chasers clear of
 * the crates that stand in the scene.
 */
#include "support/yard.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace yard {
namespace {

constexpr int kCrateCount = 40;
constexpr float kHalfSide = 50;
constexpr float kQuarryRadius = 10;

Vec3 RandomPlace(platform::Random& random) {
    constexpr float kReach = kHalfSide - 3;
    // Values in braces are drawn from left to right, so x comes before z with every compiler.
    return {random.Range(-kReach, kReach), 0, random.Range(-kReach, kReach)};
}

}  // namespace

std::vector<platform::BoxShape> Boxes() {
    platform::Random random(1);
    // The ground must stay first, as StartingPlaces skips that entry. Its middle is at -0.5 and it
    // reaches 0.5 up, so its top is at 0.
    std::vector<platform::BoxShape> boxes = {{{0, -0.5f, 0}, Quat(), {kHalfSide, 0.5f, kHalfSide}}};
    for (int i = 0; i < kCrateCount; ++i) boxes.push_back({RandomPlace(random).WithY(1), Quat(), Vec3::One()});
    return boxes;
}

void Build() {
    for (const platform::BoxShape& box : Boxes()) {
        SceneObject& object = platform::CreateObject("Scenery");
        object.GetTransform().SetPosition(box.Center);
        auto& collider = object.AddComponent<platform::BoxCollider>();
        // The extents are half sizes, and the collider takes whole ones.
        collider.SetSize(box.Extents * 2);
        collider.IsStatic = true;
    }
}

std::vector<Vec3> StartingPlaces(int count) {
    platform::Random random(2);
    const std::vector<platform::BoxShape> boxes = Boxes();
    std::vector<Vec3> places;
    while (std::ssize(places) < count) {
        const Vec3 place = RandomPlace(random);
        // The crate's centre is 1 above the ground, so 2.5 in space leaves about 2.29 along the
        // ground. A crate's corner at 1.41 and a chaser's radius of 0.5 fit within that.
        const auto is_near = [&](const platform::BoxShape& crate) { return Distance(crate.Center, place) < 2.5f; };
        if (std::none_of(boxes.begin() + 1, boxes.end(), is_near)) places.push_back(place);
    }
    return places;
}

Vec3 QuarryAt(int frame) {
    // Distance over radius gives the angle, so the quarry moves exactly as fast as its chasers
    // may.
    const float angle = static_cast<float>(frame) * kFrame * kChaseSpeed / kQuarryRadius;
    return Vec3(std::sin(angle), 0, std::cos(angle)) * kQuarryRadius;
}

}  // namespace yard
