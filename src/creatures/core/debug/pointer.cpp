/*
 * Keeps one primitive in the scene in step with a set of marker settings. Pointer() creates the
 * primitive on demand and rewrites its name, scale and colour on every call, so a change to the
 * public fields shows only after the next call of Pointer(), Position() or SetPosition().
 * Disabling the marker or changing its shape destroys the primitive, and a later Pointer() call
 * builds a new one if the marker is enabled.
 */
#include "creatures/core/debug/pointer.h"

#include <utility>

#include "platform/render/material.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

void PointerObject::Describe(platform::Type<PointerObject>& type) {
    type.Fields(FIELD(m_Enabled), FIELD(PointerColor), FIELD(PointerName), FIELD(PointerSize), FIELD(m_PointerType));
}

PointerObject::PointerObject(const Vec3& size, const Color& color, std::string_view name)
    : PointerColor(color), PointerName(name.empty() ? kDefaultName : name), PointerSize(size) {}

void PointerObject::SetEnabled(bool enabled) {
    if (!enabled) DestroyPointer();
    m_Enabled = enabled;
}

void PointerObject::SetPointerType(platform::Shape shape) {
    // The exchange stores the new shape and yields the old one, so setting the same shape again
    // keeps the existing primitive.
    if (std::exchange(m_PointerType, shape) != shape) DestroyPointer();
}

SceneObject* PointerObject::Pointer() {
    if (!m_Enabled) return nullptr;
    if (!m_Pointer) m_Pointer = &platform::CreatePrimitive(m_PointerType);
    m_Pointer->SetActive(true);
    m_Pointer->SetName(PointerName.empty() ? kDefaultName : PointerName);
    m_Pointer->GetTransform().SetLocalScale(PointerSize);
    if (auto* renderer = m_Pointer->GetComponent<platform::Renderer>()) {
        platform::Material& look = renderer->OwnMaterial();
        look.Tint = PointerColor;
        look.Transparent = true;  // Drawn over what lies behind it, whatever its colour.
    }
    return m_Pointer;
}

void PointerObject::DestroyPointer() { platform::Destroy(std::exchange(m_Pointer, nullptr).Get()); }

Vec3 PointerObject::Position() {
    const SceneObject* marker = Pointer();
    return marker ? marker->GetTransform().Position() : Vec3::Zero();
}

void PointerObject::SetPosition(const Vec3& position) {
    // The lift is PointerSize.y: with the default size of 0.5, a point at height 2 puts the
    // marker's position at 2.5.
    if (SceneObject* marker = Pointer()) marker->GetTransform().SetPosition(position + Vec3::Up() * PointerSize.y);
}

}  // namespace Vorn::Creatures::inline Objects
