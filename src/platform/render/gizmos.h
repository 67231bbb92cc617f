#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/math/matrix.h"
#include "platform/scene/engine.h"

namespace platform {

/// This frame's debug drawing, shown by the main camera; reached as `Engine::State<Gizmos>()`.
class Gizmos : public System {
public:
    struct Item {
        enum class Kind { Line, WireCube, Cube, WireSphere, Sphere };

        Kind What = Kind::Line;
        Vec3 From;  ///< A line's start, or a centre; like `To` and `Size`, before `Matrix` is applied.
        Vec3 To;
        Vec3 Size;  ///< A sphere's is its diameter.
        Color Tint;
        Mat4 Matrix;
        float SecondsLeft = 0;  ///< How long it outlasts its frame.
        bool DepthTest = true;  ///< False shows it through whatever is in front.
    };

    // Everything drawn takes these two. Each frame starts with their defaults.
    Color Tint = Color::White();
    Mat4 Matrix;

    void DrawLine(const Vec3& from, const Vec3& to);
    void DrawRay(const Vec3& from, const Vec3& direction) { DrawLine(from, from + direction); }
    void DrawWireCube(const Vec3& center, const Vec3& size);
    void DrawCube(const Vec3& center, const Vec3& size);
    void DrawWireSphere(const Vec3& center, float radius);
    void DrawSphere(const Vec3& center, float radius);
    /// A line in the world from any hook, with a colour of its own. Kept only while the engine draws gizmos.
    void DrawDebugLine(const Vec3& from, const Vec3& to, Color color = Color::White(), float duration = 0,
                       bool depth_test = true);

    const std::vector<Item>& Items() const { return m_Items; }

    void BeginFrame() override;

private:
    void AddSolid(Item::Kind kind, const Vec3& center, const Vec3& size);

    std::vector<Item> m_Items;
};

}  // namespace platform
