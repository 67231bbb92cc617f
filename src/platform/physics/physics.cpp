/*
 * Advances the physical world by one step and carries scene settings into it. A step first moves
 * the rigid bodies, which note their contacts, then tests the indexed triggers against the
 * colliders around them, and raises the events last. Both stages write to the same ContactEvents,
 * and the order means that triggers are judged where the bodies end up.
 */
#include "platform/physics/physics.h"

#include "platform/physics/character_controller.h"
#include "platform/physics/collider_index.h"
#include "platform/physics/contact_events.h"
#include "platform/physics/dynamics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/describe.h"
#include "platform/scene/type_registry.h"
#include "platform/terrain/terrain.h"

namespace platform {
namespace {

void NoteTriggerOverlaps(Physics& physics, Collider& trigger, ContactEvents& events) {
    const AnyShape shape = trigger.WorldShape();
    if (!IsSound(shape)) return;

    // The trigger's own layer is enough here, because IgnoreLayerCollision marks a pair in the
    // masks of both layers.
    const LayerMask layers = physics.LayersTouching(trigger.Object().Layer());
    const RigidBody* body = trigger.AttachedBody();
    const auto sets_it_off = [&](Collider& other) {
        if (&other == &trigger || !layers.Contains(other.Object().Layer())) return false;
        // A character does not set off the triggers that it carries, nor a body its own.
        const bool can_meet =
            other.As<CharacterController>() ? !trigger.Object().IsWithin(other.Object()) : other.AttachedBody() != body;
        // Without a body on either side both pointers are null and thus equal, so a still trigger
        // does not report still colliders.
        return can_meet && Overlap(shape, ColliderIndex::ShapeOf(other));
    };
    for (Collider* other : physics.Colliders().Collect(BoundsOf(shape), sets_it_off)) {
        events.NoteOverlap(trigger, *other);
    }
}

}  // namespace

Physics::Physics()
    : m_Colliders(std::make_unique<ColliderIndex>()),
      m_Bodies(std::make_unique<Dynamics>()),
      m_Events(std::make_unique<ContactEvents>()) {}

// Defined here, where the types behind the unique_ptr members are complete; the header only
// declares them.
Physics::~Physics() = default;

void Physics::IgnoreLayerCollision(int layer, int other_layer, bool ignore) {
    if (!LayerBit(layer) || !LayerBit(other_layer)) return;
    const auto mark = [ignore](int& mask, int bit) { mask = ignore ? mask | bit : mask & ~bit; };
    // For layers 3 and 5 this sets bit 5 in mask 3, and the next line sets bit 3 in mask 5.
    mark(m_IgnoredLayers[layer], LayerBit(other_layer));
    mark(m_IgnoredLayers[other_layer], LayerBit(layer));
}

void Physics::Simulate(float step) {
    m_Bodies->Step(*this, step, *m_Events);
    for (const auto& [id, trigger] : m_Colliders->Triggers()) NoteTriggerOverlaps(*this, *trigger, *m_Events);
    m_Events->Raise();
}

void PhysicsSettings::Describe(Type<PhysicsSettings>& type) {
    type.Fields(FIELD(Gravity), FIELD(QueriesHitTriggers), FIELD(IgnoredLayers));
}

void PhysicsSettings::OnCreate() {
    Physics& physics = Engine::State<Physics>();
    physics.Gravity = Gravity;
    physics.QueriesHitTriggers = QueriesHitTriggers;
    for (const auto& [name, ignored] : IgnoredLayers) {
        const int layer = LayerFromName(name);
        if (layer < 0) LogError("PhysicsSettings on " + Object().Path() + ": there is no layer named " + name);
        for (int other = 0; other < kLayerCount; ++other) {
            // This only adds pairs: a layer left out of the map keeps what was set before.
            if (ignored.Contains(other)) physics.IgnoreLayerCollision(layer, other);
        }
    }
}

void RegisterPhysicsTypes(TypeRegistry& registry) {
    registry
        .Add<BoxCollider, SphereCollider, CapsuleCollider, CharacterController, Terrain, RigidBody, PhysicsSettings>();
    registry.PutFirst<Collider>();
}

}  // namespace platform
