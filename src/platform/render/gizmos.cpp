#include "platform/render/gizmos.h"

namespace platform {

void Gizmos::DrawLine(const Vec3& from, const Vec3& to) {
    m_Items.push_back({Item::Kind::Line, from, to, {}, Tint, Matrix});
}

void Gizmos::DrawWireCube(const Vec3& center, const Vec3& size) { AddSolid(Item::Kind::WireCube, center, size); }

void Gizmos::DrawCube(const Vec3& center, const Vec3& size) { AddSolid(Item::Kind::Cube, center, size); }

void Gizmos::DrawWireSphere(const Vec3& center, float radius) {
    AddSolid(Item::Kind::WireSphere, center, Vec3::One() * 2 * radius);
}

void Gizmos::DrawSphere(const Vec3& center, float radius) {
    AddSolid(Item::Kind::Sphere, center, Vec3::One() * 2 * radius);
}

void Gizmos::DrawDebugLine(const Vec3& from, const Vec3& to, Color color) {
    if (Engine::Current().DrawsGizmos) m_Items.push_back({Item::Kind::Line, from, to, {}, color, Mat4::Identity()});
}

void Gizmos::BeginFrame() {
    m_Items.clear();
    Tint = Color::White();
    Matrix = Mat4::Identity();
}

void Gizmos::AddSolid(Item::Kind kind, const Vec3& center, const Vec3& size) {
    m_Items.push_back({kind, center, center, size, Tint, Matrix});
}

}  // namespace platform
