#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/math/matrix.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace platform {

/// What a camera does with the picture of the cameras before it. Without a sky, `Skybox` is `SolidColor`.
enum class ClearFlags { Skybox, SolidColor, DepthOnly, Nothing };

/// [x, y, width, height].
void ReadValue(Rect& field, const Json& data, DataReader& reader);

/// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const Mat4& world_to_clip);

    /// May also be true for a box just outside a corner.
    bool Intersects(const Bounds& bounds) const;

private:
    struct Plane {
        Vec3 Normal;  ///< Points inwards.
        float Offset = 0;
    };

    std::array<Plane, 6> m_Planes;
};

/// Screen points are pixels, and viewport points 0..1 over the camera's own part of the screen, both from the bottom
/// left; their z is the distance in front of the camera.
class Camera : public Component {
public:
    static constexpr std::string_view kMainTag = "MainCamera";

    static void Describe(Type<Camera>& type);

    /// The first enabled camera on an object tagged `kMainTag`; null when there is none. Cheap.
    static Camera* Main();
    /// The enabled cameras by rising depth.
    static std::vector<Camera*> All();

    float FieldOfView = 60;  ///< Vertical, in degrees.
    float NearClip = 0.1f;
    float FarClip = 1000;
    float Depth = 0;  ///< Higher ones draw later.
    LayerMask CullingMask = kAllLayers;
    ClearFlags Clear = ClearFlags::Skybox;
    Color BackgroundColor = Color::Black();
    Rect Viewport{0, 0, 1, 1};  ///< The part of the screen that it draws.

    Rect PixelRect() const;
    Mat4 Projection() const;
    Mat4 WorldToClip() const;

    Vec3 ToViewport(const Vec3& world) const;
    Vec3 ToScreen(const Vec3& world) const;
    /// Starts on the near plane.
    Ray RayThrough(Vec2 screen) const;

protected:
    void OnAfterRead() override;
    void OnCreate() override;

private:
    void Enlist();
    /// Half the width and height of the view at a distance of 1.
    Vec2 HalfView() const;
};

}  // namespace platform
