/*
 * Turns pointer events into enter, exit, down and click hooks on scene objects. Handle stores the
 * position, and Refresh finds the object under it and raises exit before enter when that has
 * changed. A move only stores the position, so its hover hooks wait for the next Refresh.
 */
#include "platform/ui/collider_pointer.h"

#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/event_system.h"

namespace platform {
namespace {

void RaisePointerHook(const SceneObject* object, void (Component::*hook)()) {
    if (object && object->IsActive()) object->ForEachComponent([hook](Component& each) { (each.*hook)(); });
}

SceneObject* ObjectUnderPointer(Vec2 position) {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    const LayerMask layers = camera->CullingMask & kDefaultRayLayers;
    const std::optional<RayHit> hit = Raycast(camera->RayThrough(position), camera->FarClip, layers);
    return hit && !EventSystem::ElementAt(position) ? hit->Object() : nullptr;
}

}  // namespace

void ColliderPointer::Handle(const PointerEvent& event) {
    m_Position = event.Position;
    if (event.What == PointerEvent::Kind::Move) return;
    Refresh();
    if (event.What == PointerEvent::Kind::Down) {
        m_Pressed = m_Hovered;
        RaisePointerHook(m_Pressed, &Component::OnPointerDown);
        return;
    }
    // A click needs press and release over the same object. The press is forgotten either way, and
    // over empty ground both are null, which raises nothing.
    if (std::exchange(m_Pressed, nullptr).Get() == m_Hovered) RaisePointerHook(m_Hovered, &Component::OnPointerClick);
    // Only a mouse goes on hovering after its release; for other pointers the hovered object gets
    // its exit here, after the click.
    if (event.Pointer != PointerEvent::kMouse) Withdraw();
}

void ColliderPointer::Refresh() {
    SceneObject* under = m_Position ? ObjectUnderPointer(*m_Position) : nullptr;
    if (under == m_Hovered) return;
    RaisePointerHook(std::exchange(m_Hovered, under), &Component::OnPointerExit);
    RaisePointerHook(m_Hovered, &Component::OnPointerEnter);
}

void ColliderPointer::Withdraw() {
    m_Position.reset();
    Refresh();
}

}  // namespace platform
