/*
 * Finds the scene object that a target stands for and keeps the target's running state while a
 * creature pursues it. Searches go by name, tag or type through the creature register. `SetActive`
 * begins and ends a chase with its events and influences; in between, `EarlyUpdate` refreshes
 * arrival and timers, and `LateUpdate` refreshes the move position and then the velocity. The
 * velocity is measured from a stored position and object ID that have to change together.
 */
#include "creatures/behaviour/targets/target.h"

#include "creatures/behaviour/influences.h"
#include "creatures/core/components/attributes.h"
#include "creatures/core/components/creature_control.h"
#include "creatures/core/components/item.h"
#include "creatures/core/components/player.h"
#include "creatures/core/inventory/inventory.h"
#include "creatures/core/register/register_facade.h"
#include "platform/render/renderers/renderer.h"

namespace Vorn::Creatures::inline Objects {

// Returns null without a search when there is no name, tag or object to go by. Otherwise whatever
// was found, null included, passes through `OverrideTargetGameObject`.
SceneObject* TargetObject::GetNearestTargetGameObject(SceneObject* owner) {
    SetOwner(owner);
    if (HasNothingToFind()) return nullptr;
    return OverrideTargetGameObject(FindNearest(owner));
}

SceneObject* TargetObject::FindNearest(const SceneObject* owner) const {
    const float range = Selectors().FixedSelectionRange();
    switch (SearchKind()) {
        case TargetAccessType::NAME:
            return CreatureRegister::FindNearestTargetByName(owner, TargetName(), range, UseChildObjects);
        case TargetAccessType::TAG:
            return CreatureRegister::FindNearestTargetByTag(owner, TargetTag(), range, UseChildObjects);
        case TargetAccessType::TYPE:
            return CreatureRegister::FindNearestTargetByType(owner, BoundType(), range, UseChildObjects);
        default: return nullptr;
    }
}

// No value means that no search was made, because nothing identifies the target or its access type
// has no search.
std::optional<TargetObject::SceneObjects> TargetObject::GetBestTargetGameObjects(SceneObject* owner) {
    SetOwner(owner);
    if (HasNothingToFind()) return std::nullopt;
    const float range = Selectors().FixedSelectionRange();
    switch (SearchKind()) {
        case TargetAccessType::NAME:
            return CreatureRegister::FindTargetsByName(owner, TargetName(), range, UseChildObjects);
        case TargetAccessType::TAG:
            return CreatureRegister::FindTargetsByTag(owner, TargetTag(), range, UseChildObjects);
        case TargetAccessType::TYPE:
            return CreatureRegister::FindTargetsByType(owner, BoundType(), range, UseChildObjects);
        default: return std::nullopt;
    }
}

// Takes the register's active objects as they are: unlike the two searches above, it applies no
// range and no child object setting.
std::optional<TargetObject::SceneObjects> TargetObject::GetAllTargetGameObjects(const SceneObject* /*owner*/) const {
    const VornCreatureRegister* registry = CreatureRegister::RegisterInstance();
    if (!registry) return std::nullopt;
    switch (SearchKind()) {
        case TargetAccessType::NAME: return registry->GetActiveObjectsByName(TargetName());
        case TargetAccessType::TAG: return registry->GetActiveObjectsByTag(TargetTag());
        case TargetAccessType::TYPE: return registry->GetActiveObjectsByType(BoundType());
        default: return std::nullopt;
    }
}

// The name is asked first: that stores the name of an object that scene data bound, for when the object is gone.
bool TargetObject::HasNothingToFind() const { return TargetName().empty() && TargetTag().empty() && !IsValid(); }

// A target bound to an object is searched by name once that object is gone. While the object is
// valid the kind stays OBJECT, for which the searches have no case.
TargetAccessType TargetObject::SearchKind() const {
    return AccessType == TargetAccessType::OBJECT && !IsValid() ? TargetAccessType::NAME : AccessType;
}

void TargetObject::ResetTargetGameObject() {
    // Deactivation comes first, so that events and influences are stopped while the target still
    // holds its object.
    SetActive(false);
    Selectors().ResetStatus();
    SetEntityGameObject(nullptr);
}

void TargetObject::SetTargetDefaultValues(const std::vector<TargetObject*>& targets) {
    // Copies a random entry, and keeps the present values when the list is empty, as there would
    // be no index to draw.
    if (!targets.empty()) Copy(targets[platform::Rng().Range(0, static_cast<int>(targets.size()))]);
}

// Collects the targets of the active, enabled attributes on the bound object. A returned list has
// at least one entry. Its pointers lead into those components and must not outlive them.
std::optional<std::vector<TargetObject*>> TargetObject::ReadTargetAttributeData() const {
    if (!IsValid()) return std::nullopt;
    std::vector<TargetObject*> targets;
    for (const auto* attribute : TargetGameObject()->GetComponents<VornCreatureTargetAttribute>()) {
        if (attribute->IsActiveAndEnabled()) targets.push_back(&attribute->Target());
    }
    if (targets.empty()) return std::nullopt;
    return targets;
}

bool TargetObject::IsValidAndReady() const {
    const SceneObject* object = TargetGameObject();
    return object && object->IsActive();
}

Transform* TargetObject::TargetTransform() const {
    const SceneObject* object = TargetGameObject();
    return object ? &object->GetTransform() : nullptr;
}

Vec3 TargetObject::TargetTransformPosition() const {
    const Transform* transform = TargetTransform();
    // The fallback can't be told from an object at the origin, so check validity where the
    // difference matters.
    return transform ? transform->Position() : Vec3::Zero();
}

Vec3 TargetObject::TargetTransformForward() const {
    const Transform* transform = TargetTransform();
    return transform ? transform->Forward() : Vec3::Forward();
}

bool TargetObject::TargetIsChildOf(const Transform* transform) const {
    return transform && IsValid() && TargetGameObject()->IsWithin(transform->Object());
}

platform::Renderer* TargetObject::TargetRenderer() const {
    SceneObject* object = TargetGameObject();
    if (!object) return nullptr;
    // Searches again when the target has moved on to another object. An object without a renderer
    // is searched on every call, since null isn't remembered as a result.
    if (!m_Renderer || m_RendererObject != object) {
        m_Renderer = object->GetComponentInChildren<platform::Renderer>();
        m_RendererObject = object;
    }
    return m_Renderer;
}

float TargetObject::Age() const {
    const VornCreatureEntity* entity = CreatureEntity();
    return entity ? entity->Age() : 0;
}

// Builds a new inventory on each call, so changes to it don't reach the target. It is null only
// without a valid object; an object that is no creature, item or player gets just the entry added
// at the end.
std::shared_ptr<InventoryObject> TargetObject::Inventory() const {
    if (!IsValid()) return nullptr;
    auto inventory = std::make_shared<InventoryObject>();
    if (const VornCreatureControl* creature = EntityCreature()) {
        inventory->Copy(&creature->Status().Inventory());
    } else if (const VornCreatureItem* item = EntityItem()) {
        inventory->Copy(&item->Inventory());
    } else if (const VornCreaturePlayer* player = EntityPlayer()) {
        inventory->Copy(&player->Inventory());
    }
    // The target counts as one piece of itself, so a slot condition can find it by its name.
    inventory->Insert(Name(), 1);
    return inventory;
}

std::shared_ptr<OdourObject> TargetObject::Odour() const {
    if (!IsValid()) return nullptr;
    const VornCreatureEntity* entity = CreatureEntity();
    // An object without an entity gets a default odour, so null is left to mean that there is no
    // object.
    return entity ? std::make_shared<OdourObject>(&entity->Status().Odour()) : std::make_shared<OdourObject>();
}

bool TargetObject::TargetIsDead() const {
    const VornCreatureControl* creature = EntityCreature();
    return creature && creature->Status().IsDestroyed();
}

// Ending runs on every call with false, even when already inactive, while beginning runs only on
// the change from inactive to active.
void TargetObject::SetActive(bool active) {
    if (!active) {
        EndChase();
    } else if (!m_Active) {
        BeginChase();
    }
    // Must stand before `m_Active` is overwritten, or the change would go unnoticed. The total
    // time isn't reset.
    if (active != m_Active) m_ActiveTime = 0;
    m_Active = active;
}

void TargetObject::SetActive(SceneObject* owner) {
    SetOwner(owner);
    // A creature that is enabled anew forgets its target without deactivating it, so the last sample may be old.
    if (m_Active) BeginVelocitySamples();
    SetActive(true);
}

// Needs the owner to be set already, since the events start with it. `SetActive(SceneObject*)`
// takes care of that.
void TargetObject::BeginChase() {
    BeginVelocitySamples();
    if (Move().UseUpdateOffsetOnActivateTarget) UpdateTargetMovePositionOffset(true);
    Events().Start(Owner(), TargetGameObject());
    Influences().Start();
}

void TargetObject::EndChase() {
    Events().Stop();
    Influences().Stop(Owner());
    m_TargetMoveComplete = false;
}

void TargetObject::EarlyUpdate(SceneObject* owner) {
    SetOwner(owner);
    // Refreshed for inactive targets too, whereas the timers below run only during a chase.
    m_TargetMoveComplete = TargetMovePositionReached(owner);
    if (m_Active) {
        m_ActiveTime += platform::FrameTime();
        m_ActiveTimeTotal += platform::FrameTime();
    }
    Events().Update();
}

void TargetObject::LateUpdate(SceneObject* /*owner*/, float speed) {
    UpdateTargetMovePositionData(speed, false);
    UpdateTargetVelocity();
}

// Stores position and ID as a pair; with one of them stale, the jump between two objects would be
// measured as speed.
void TargetObject::BeginVelocitySamples() {
    m_LastTargetPosition = TargetTransformPosition();
    m_SampledTargetID = TargetID();
}

void TargetObject::UpdateTargetVelocity() {
    const float frame_time = platform::FrameTime();
    // A frame time of zero would make the division below meaningless. The last velocity is kept
    // then.
    if (!IsValidAndReady() || frame_time == 0) return;
    // The way from one object to the next is no movement.
    if (TargetID() != m_SampledTargetID) BeginVelocitySamples();

    const Transform& transform = *TargetTransform();
    // The distance covered since the last sample, in world space and not normalised.
    m_TargetDirection = transform.Position() - m_LastTargetPosition;
    m_LastTargetPosition = transform.Position();
    // Turned into the target's own frame, so a velocity along its forward axis stays the same
    // whichever way it faces.
    const Vec3 sample = transform.InverseTransformDirection(m_TargetDirection / frame_time);
    // Blends old and new half and half to smooth out jitter: from 0 with a steady sample of 4 it
    // goes to 2, 3 and 3.5.
    m_TargetVelocity = platform::Lerp(m_TargetVelocity, sample, 0.5f);
}

// Arrival matters only for an advanced behaviour; otherwise the position isn't even tested. The
// result refers to a string of the behaviour object, so copy it if it has to outlast that object.
const std::string& TargetObject::GetBestBehaviourModeKey(const SceneObject* owner) const {
    const TargetBehaviourObject& behaviour = Behaviour();
    const bool has_arrived = behaviour.IsAdvanced() && TargetMovePositionReached(owner);
    return has_arrived ? behaviour.BehaviourModeKeyReached : behaviour.BehaviourModeKey;
}

}  // namespace Vorn::Creatures::inline Objects
