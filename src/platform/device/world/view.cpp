/*
 * Gathers what drawing needs from a camera and the scene's lights: the shaken pose, the clip
 * matrix, the sun and a short list of lamps. A lamp's place in that list is its bit in a LampSet.
 */
#include "platform/device/world/view.h"

#include <algorithm>

#include "platform/render/camera_effects.h"
#include "platform/render/light.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

Quat ShakenRotation(const Camera& camera) {
    // Shake affects the main camera only.
    const Vec3 shake = &camera == Camera::Main() ? Engine::State<CameraShakes>().Angles() : Vec3::Zero();
    return camera.GetTransform().Rotation() * Quat::Euler(shake);
}

Bounds ReachOf(const Light& lamp) { return {lamp.GetTransform().Position(), Vec3::One() * lamp.Range}; }

}  // namespace

// Members are initialised in the order of their declaration, and later ones here use earlier ones.
// The focal length of a 60 degree vertical view 1080 pixels high is 1.732 * 540, about 935.
View::View(const Camera& camera, const Atmosphere& atmosphere)
    : Air(atmosphere),
      Layers(camera.CullingMask),
      Position(camera.GetTransform().Position()),
      Rotation(ShakenRotation(camera)),
      WorldToClip(camera.Projection() * Mat4::FromPose(Position, Rotation, Vec3::One()).Inverse()),
      Space(WorldToClip),
      Pixels(camera.PixelRect().Size()),
      FocalLength(camera.Projection().At(1, 1) * Pixels.y / 2) {
    for (const Light* light : FindComponents<Light>()) {
        if (!light->IsEnabled() || light->Intensity <= 0) continue;
        if (light->Kind == LightType::Directional) {
            // With several directional lights, the last one found wins.
            ToSun = -light->GetTransform().Forward();
            SunLight = light->Tint * light->Intensity;
        } else if (light->Range > 0 && Space.Intersects(ReachOf(*light))) {
            Lamps.push_back(light);
        }
    }
    // Sorted by distance as a share of range: 10 away with a range of 20 comes before 4 away with
    // a range of 5.
    std::ranges::stable_sort(Lamps, {}, [&](const Light* lamp) {
        return Distance(Position, lamp->GetTransform().Position()) / lamp->Range;
    });
    Lamps.resize(std::min(Lamps.size(), kMostLamps));
}

LampSet View::LampsReaching(const Bounds& bounds) const {
    LampSet reaching = 0;
    for (std::size_t i = 0; i < Lamps.size(); ++i) {
        const Vec3 centre = Lamps[i]->GetTransform().Position();
        // A lamp inside the bounds has distance 0 and so reaches them.
        if ((bounds.ClosestPoint(centre) - centre).LengthSquared() < Square(Lamps[i]->Range)) reaching |= 1u << i;
    }
    return reaching;
}

}  // namespace platform
