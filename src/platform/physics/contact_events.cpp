/*
 * Collects the pairs that touch during a step and turns the difference from the step before into
 * enter, stay and exit hooks. Each note lands in `m_Current` under the two instance ids, lower
 * first, and the trigger flag. `Raise` must follow the notes of a step: it raises the exits, then
 * the enters and stays, and makes the current pairs the previous ones. Both sides of a pair are
 * told, the second with normals and velocity reversed.
 */
#include "platform/physics/contact_events.h"

#include <utility>

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

// In the order of the phases.
constexpr void (Component::*kTriggerHooks[])(Collider&) = {&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                                           &Component::OnTriggerExit};
constexpr void (Component::*kCollisionHooks[])(const Collision&) = {
    &Component::OnCollisionEnter, &Component::OnCollisionStay, &Component::OnCollisionExit};

SceneObject& BodyObjectOf(const Collider& collider) {
    const RigidBody* body = collider.AttachedBody();
    return body ? body->Object() : collider.Object();
}

}  // namespace

SceneObject& Collision::OtherObject() const { return BodyObjectOf(Other); }

void ContactEvents::NoteOverlap(Collider& trigger, Collider& other) { PairOf(trigger, other, true); }

void ContactEvents::NoteContact(Collider& own, Collider& other, ContactPoint contact, Vec3 relative_velocity) {
    Pair& pair = PairOf(own, other, false);
    // Pairs are stored as the older collider sees them, so a note from the younger one is turned
    // round.
    const float side = pair.Older == &own ? 1 : -1;
    pair.Contacts.push_back({contact.Point, contact.Normal * side});
    pair.RelativeVelocity = relative_velocity * side;
}

void ContactEvents::Raise() {
    for (auto& [key, pair] : m_Previous) {
        // These points are left from the step before, and an exit reports none.
        pair.Contacts.clear();
        if (!m_Current.contains(key)) RaiseOnBoth(pair, Phase::Exit);
    }
    for (const auto& [key, pair] : m_Current) RaiseOnBoth(pair, m_Previous.contains(key) ? Phase::Stay : Phase::Enter);
    m_Previous = std::exchange(m_Current, {});
}

ContactEvents::Pair& ContactEvents::PairOf(Collider& a, Collider& b, bool is_trigger) {
    if (a.InstanceId() > b.InstanceId()) return PairOf(b, a, is_trigger);
    const auto key = std::tuple(a.InstanceId(), b.InstanceId(), is_trigger);
    // An existing pair is kept, so several contacts between the same two gather in one list.
    return m_Current.try_emplace(key, Pair{&a, &b, is_trigger, {}, {}}).first->second;
}

void ContactEvents::RaiseOnBoth(Pair pair, Phase phase) {
    RaiseOnOne(pair.Older, pair.Younger, pair, phase);
    for (ContactPoint& contact : pair.Contacts) contact.Normal = -contact.Normal;
    pair.RelativeVelocity = -pair.RelativeVelocity;
    RaiseOnOne(pair.Younger, pair.Older, pair, phase);
}

void ContactEvents::RaiseOnOne(const Ref<Collider>& own, const Ref<Collider>& other, const Pair& pair, Phase phase) {
    if (!own || !other) return;
    const Collision collision{*own, *other, pair.Contacts, pair.RelativeVelocity};
    const auto raise = [&](Component& receiver) {
        // Asked again before each component, as the hook just run may have destroyed a collider or
        // switched the object off.
        if (!own || !other || !receiver.Object().IsActive()) return;
        if (pair.IsTrigger) return (receiver.*kTriggerHooks[static_cast<int>(phase)])(*other);
        (receiver.*kCollisionHooks[static_cast<int>(phase)])(collision);
    };

    SceneObject& object = own->Object();
    SceneObject& body_object = BodyObjectOf(*own);
    object.ForEachComponent(raise);
    // Without the test, components beside a body on the collider's own object would hear of each
    // touch twice.
    if (&body_object != &object) body_object.ForEachComponent(raise);
}

}  // namespace platform
