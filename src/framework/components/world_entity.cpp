/*
 * Runs an entity's life in the world: settings are prepared on start and enable and reset on
 * disable, and each frame applies the remaining push before it updates the status. Registration
 * and removal are handed to `WorldManager` with the scene object. Damage and pushes that meet a
 * child entity are routed to its root, so both rest on the hierarchy queries at the end.
 */
#include "framework/components/world_entity.h"

#include <algorithm>

#include "framework/components/world_register.h"
#include "framework/world_manager.h"
#include "platform/scene/describe.h"
#include "world/environment/world_environment.h"

namespace Vorn::World {
namespace {

constexpr float kWeakestImpact = 0.2f;  ///< World units a second.
constexpr float kImpactDecay = 5;       ///< Share of the force that a second would take.

}  // namespace

void VornWorldEntity::Describe(platform::Type<VornWorldEntity>& type) {
    type.Extends<VornWorldObject>();
    type.Fields(FIELD(IsLocal), FIELD(m_Status), FIELD(m_RuntimeOptions), FIELD(IsPaused), FIELD(BaseOffset),
                FIELD(BaseOffsetMaximum));
    type.Methods(METHOD(ApplyDamage), METHOD(Remove), METHOD(Destroy), METHOD(Reset));
}

void VornWorldEntity::OnRegisterBehaviourEvents() {
    RegisterBehaviourEvent("ApplyDamage", BehaviourEventParameterType::Float);
    RegisterBehaviourEvent("Destroy");
    RegisterBehaviourEvent("Reset");
}

// Runs from both `OnStart` and `OnEnable`, so the two `Init` calls must bear being repeated.
void VornWorldEntity::InitSettings() {
    Status().Init(this);
    RuntimeBehaviour().Init(this);
}

void VornWorldEntity::OnDisable() {
    Status().Reset();
    RuntimeBehaviour().Reset();
}

void VornWorldEntity::OnFrame() {
    UpdateImpactForce();
    Status().Update();
    // This override replaces the base pass, so it has to call the step itself or `OnUpdate` would
    // not be raised. Coming last, the step sees this frame's position and status.
    DoUpdate();
}

VornWorldSingleton* VornWorldEntity::World() { return VornWorldSingleton::Instance(); }
VornWorldEnvironment* VornWorldEntity::Environment() { return VornWorldEnvironment::Instance(); }
VornWorldRegister* VornWorldEntity::Registry() { return VornWorldRegister::Instance(); }

void VornWorldEntity::Register() { WorldManager::Register(&Object()); }
void VornWorldEntity::Deregister() { WorldManager::Deregister(&Object()); }
void VornWorldEntity::Remove() { WorldManager::Remove(&Object()); }
void VornWorldEntity::Destroy() { WorldManager::Remove(&Object()); }

// Gives no origin: overrides of `AddDamage` must cope with a null attacker and zero vectors.
void VornWorldEntity::ApplyDamage(float damage) { AddDamage(damage, Vec3::Zero(), Vec3::Zero(), nullptr, 0); }

void VornWorldEntity::AddDamage(float damage, const Vec3& direction, const Vec3& position, Transform* attacker,
                                float force) {
    // Each level applies its own multiplier. 10 damage on a child with 0.5 reaches the root as 5,
    // and a root with 2 then books 10.
    damage *= Status().DamageTransferMultiplier;
    if (IsChildEntity() && Status().UseDamageTransfer) {
        RootEntity().AddDamage(damage, direction, position, attacker, force);
    } else {
        Status().AddDamage(damage);
    }
}

void VornWorldEntity::ApplyImpact(const Vec3& direction, float force) {
    if (IsChildEntity()) {
        RootEntity().ApplyImpact(direction, force);
        return;
    }
    const Vec3 push = direction.Normalized();
    // Pushes add up. Direction (0, -3, 4) becomes (0, 0.6, 0.8), so a force of 10 on a mass of 2
    // adds (0, 3, 4).
    m_ImpactForce += push.WithY(std::abs(push.y)).Normalized() * force / Mass();
}

bool VornWorldEntity::HasImpact() const { return m_ImpactForce.Length() > kWeakestImpact; }

void VornWorldEntity::UpdateImpactForce() {
    const float frame_time = platform::FrameTime();
    if (HasImpact()) GetTransform().SetPosition(GetTransform().Position() + m_ImpactForce * frame_time);
    // A frame of 0.02 seconds takes a tenth: 10 becomes 9, then 8.1. The force only nears zero, so
    // the threshold in `HasImpact` is what ends the movement.
    m_ImpactForce = Lerp(m_ImpactForce, Vec3::Zero(), frame_time * kImpactDecay);
}

VornWorldEntity* VornWorldEntity::GetWorldEntity(const SceneObject* object) {
    if (!object) return nullptr;
    if (auto* entity = object->GetComponentInParents<VornWorldEntity>()) return entity;
    return object->GetComponentInChildren<VornWorldEntity>();
}

VornWorldEntity* VornWorldEntity::GetRootEntity(const Transform* transform) {
    // Looks on the topmost object alone. An entity halfway up does not count, so one below a plain
    // root object is its own root.
    return transform ? transform->Object().Root().GetComponent<VornWorldEntity>() : nullptr;
}

VornWorldEntity& VornWorldEntity::GetRootEntity() const {
    VornWorldEntity* root = Object().Parent() ? GetRootEntity(&GetTransform()) : nullptr;
    return root ? *root : const_cast<VornWorldEntity&>(*this);
}

bool VornWorldEntity::IsPartOfRoot(const Transform* transform) const {
    return transform && transform->Object().IsWithin(RootEntity().Object());
}

std::vector<VornWorldEntity*> VornWorldEntity::GetChildEntities() const {
    return Object().GetComponentsInChildren<VornWorldEntity>();
}

bool VornWorldEntity::ContainsChild(const VornWorldEntity* entity) const {
    return entity == this || std::ranges::count(GetChildEntities(), entity) > 0;
}

}  // namespace Vorn::World
