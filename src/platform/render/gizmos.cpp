/*
 * Collects debug shapes in one list, with the tint and matrix in force when they are drawn.
 * BeginFrame drops what has expired and resets both.
 */
#include "platform/render/gizmos.h"

namespace platform {

void Gizmos::DrawLine(const Vec3& from, const Vec3& to) {
    m_Items.push_back({Item::Kind::Line, from, to, {}, Tint, Matrix});
}

void Gizmos::DrawWireCube(const Vec3& center, const Vec3& size) { AddSolid(Item::Kind::WireCube, center, size); }

void Gizmos::DrawCube(const Vec3& center, const Vec3& size) { AddSolid(Item::Kind::Cube, center, size); }

void Gizmos::DrawWireSphere(const Vec3& center, float radius) {
    // A solid is stored by its full size, so a radius of 0.5 becomes 1.
    AddSolid(Item::Kind::WireSphere, center, Vec3::One() * 2 * radius);
}

void Gizmos::DrawSphere(const Vec3& center, float radius) {
    AddSolid(Item::Kind::Sphere, center, Vec3::One() * 2 * radius);
}

void Gizmos::DrawDebugLine(const Vec3& from, const Vec3& to, Color color, float duration, bool depth_test) {
    if (!Engine::Current().DrawsGizmos) return;
    // The identity matrix keeps the points in the world, whatever Matrix holds.
    m_Items.push_back({Item::Kind::Line, from, to, {}, color, Mat4::Identity(), duration, depth_test});
}

void Gizmos::BeginFrame() {
    // A duration of 0 ends here at the next frame; one of 0.05 outlasts two frame starts of 0.02
    // and goes at the third.
    for (Item& item : m_Items) item.SecondsLeft -= FrameTime();
    std::erase_if(m_Items, [](const Item& item) { return item.SecondsLeft <= 0; });
    Tint = Color::White();
    Matrix = Mat4::Identity();
}

void Gizmos::AddSolid(Item::Kind kind, const Vec3& center, const Vec3& size) {
    m_Items.push_back({kind, center, center, size, Tint, Matrix});
}

}  // namespace platform
