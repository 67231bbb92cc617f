/*
 * Keeps track of the cameras and converts between world, clip space, viewport and screen. Cameras
 * put themselves into a list held by the engine, and `Main` and `All` pick from it those that are
 * alive, enabled and active. `HalfView` supplies the slopes of the view's edges to projection,
 * `ToViewport` and `RayThrough`, so drawing and picking agree.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/render/screen.h"
#include "platform/scene/describe.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

struct CameraList {
    std::vector<Ref<Camera>> Cameras;
};

bool IsFilming(const Camera* camera) { return camera && camera->IsEnabled() && camera->Object().IsActive(); }

}  // namespace

void ReadValue(Rect& field, const Json& data, DataReader& reader) {
    Vec4 numbers;
    ReadValue(numbers, data, reader);
    field = {numbers.x, numbers.y, numbers.z, numbers.w};
}

Frustum::Frustum(const Mat4& world_to_clip) {
    const auto row = [&](int index) {
        return Vec4(world_to_clip.At(index, 0), world_to_clip.At(index, 1), world_to_clip.At(index, 2),
                    world_to_clip.At(index, 3));
    };
    for (int i = 0; i < 6; ++i) {
        // A point is in view while x, y and z lie between -w and w, so each pair of planes is the
        // w row plus and minus one other row. Normals point inwards and are not unit length, which
        // is enough for testing a sign.
        const Vec4 plane = row(3) + row(i / 2) * (i % 2 == 0 ? 1.0f : -1.0f);
        m_Planes[i] = {{plane.x, plane.y, plane.z}, plane.w};
    }
}

bool Frustum::Intersects(const Bounds& bounds) const {
    return std::ranges::all_of(m_Planes, [&](const Plane& plane) {
        // Tests the box's corner farthest along the normal. A box outside near an edge of the
        // frustum may still pass.
        return Dot(plane.Normal, bounds.Center) + plane.Offset + Dot(Abs(plane.Normal), bounds.Extents) >= 0;
    });
}

void Camera::Describe(Type<Camera>& type) {
    type.Fields(FIELD(FieldOfView), FIELD(NearClip), FIELD(FarClip), FIELD(Depth), FIELD(CullingMask), FIELD(Clear),
                FIELD(BackgroundColor), FIELD(Viewport));
}

Camera* Camera::Main() {
    for (Camera* camera : Engine::State<CameraList>().Cameras) {
        if (IsFilming(camera) && camera->Object().Tag() == kMainTag) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras;
    for (Camera* camera : Engine::State<CameraList>().Cameras) {
        if (IsFilming(camera)) cameras.push_back(camera);
    }
    // Stable, so cameras of equal depth keep the order of the list.
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    return cameras;
}

Rect Camera::PixelRect() const {
    return Rect::FromMinMax(Scale(Viewport.Min(), ScreenSize()), Scale(Viewport.Max(), ScreenSize()));
}

Mat4 Camera::Projection() const {
    const Vec2 half = HalfView();
    return Mat4::Perspective(2 * std::atan(half.y) * kRadToDeg, half.x / half.y, NearClip, FarClip);
}

Mat4 Camera::WorldToClip() const {
    // A scale of one keeps a scaled object from distorting its camera's view.
    return Projection() * Mat4::FromPose(GetTransform().Position(), GetTransform().Rotation(), Vec3::One()).Inverse();
}

Vec3 Camera::ToViewport(const Vec3& world) const {
    const Vec3 local = GetTransform().InverseTransformDirection(world - GetTransform().Position());
    // In the camera's own plane the division below has no answer. Points behind it give a negative
    // z.
    if (local.z == 0) return {};
    const Vec2 view = HalfView() * 2 * local.z;
    return {local.x / view.x + 0.5f, local.y / view.y + 0.5f, local.z};
}

Vec3 Camera::ToScreen(const Vec3& world) const {
    const Vec3 point = ToViewport(world);
    const Rect pixels = PixelRect();
    return {pixels.X + point.x * pixels.Width, pixels.Y + point.y * pixels.Height, point.z};
}

Ray Camera::RayThrough(Vec2 screen) const {
    const Rect pixels = PixelRect();
    const Vec2 from_centre = screen - pixels.Center();
    // One factor serves both axes, since `HalfView` derives the width from the height by the same
    // pixel ratio.
    const Vec2 slope = from_centre * (2 * HalfView().y / std::max(pixels.Height, 1.0f));
    const Vec3 direction = GetTransform().TransformDirection({slope.x, slope.y, 1});
    // The direction has a forward part of 1, so this multiple of it ends on the near plane.
    return {GetTransform().Position() + direction * NearClip, direction};
}

// A camera is listed once it is read, so that creation hooks find it whichever of them comes first.
void Camera::OnAfterRead() { Enlist(); }

void Camera::OnCreate() { Enlist(); }

void Camera::Enlist() {
    std::vector<Ref<Camera>>& cameras = Engine::State<CameraList>().Cameras;
    // Both hooks enlist, so an earlier entry is removed first, along with those of cameras that
    // are gone.
    std::erase_if(cameras, [this](const Camera* each) { return !each || each == this; });
    cameras.emplace_back(this);
}

Vec2 Camera::HalfView() const {
    const Rect pixels = PixelRect();
    // The clamp keeps the tangent above 0 and short of 90 degrees, where it has no bound.
    const float height = std::tan(Clamp(FieldOfView, 0.01f, 179) * kDegToRad / 2);
    return {height * std::max(pixels.Width, 1.0f) / std::max(pixels.Height, 1.0f), height};
}

}  // namespace platform
