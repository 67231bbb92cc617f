/*
 * Fires one barrel by setting off those of its parts that are enabled, and tells the target who is
 * shooting at it. Fire and FireBurst record the target and register the shooter there, then either
 * shoot at once or start the timer. Update gives the later automatic shots at the recorded target,
 * so it has to keep running while the barrel fires. Stop withdraws the shooter again.
 */
#include "creatures/core/weapons/ranged_weapon_object.h"

#include "creatures/core/components/creature_entity.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

void RangedWeaponDataObject::Describe(platform::Type<RangedWeaponDataObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(m_Automatic), FIELD(m_LaunchSound), FIELD(m_Ammunition), FIELD(m_MuzzleFlash), FIELD(m_Recoil),
                FIELD(m_Shell), FIELD(m_Effect));
}

void RangedWeaponDataObject::Init(VornWorldBehaviour* component) {
    VornOwnerObject::Init(component);
    LaunchSound().Init(component);
    Ammunition().Init(component);
    MuzzleFlash().Init(component);
    Recoil().Init(component);
    Effect().Init(component);
}

void RangedWeaponDataObject::SetTargetTransform(Transform* target) {
    // The cached entity belongs to the old target and must go with it; the same target again keeps
    // the cache.
    if (target != m_TargetTransform) m_TargetEntity = nullptr;
    m_TargetTransform = target;
}

VornCreatureEntity* RangedWeaponDataObject::TargetEntityComponent() const {
    if (!m_TargetTransform) return nullptr;
    if (!m_TargetEntity) m_TargetEntity = m_TargetTransform->Object().GetComponent<VornCreatureEntity>();
    return m_TargetEntity;
}

VornCreatureEntity* RangedWeaponDataObject::EntityComponent() const {
    if (!m_Entity && Owner()) m_Entity = Owner()->GetComponent<VornCreatureEntity>();
    return m_Entity;
}

void RangedWeaponObject::Fire(Transform* target, bool reset) {
    Engage(target);
    if (!Automatic().Enabled) return FireOneShot(target);
    Automatic().Start(reset);
}

void RangedWeaponObject::FireBurst(Transform* target, int limit) {
    Engage(target);
    if (!Automatic().Enabled) return FireOneShot(target);
    Automatic().StartWithImpulsLimit(limit);
}

// Neither records the target nor registers the shooter, so a direct call leaves both as the last
// Fire or FireBurst set them.
void RangedWeaponObject::FireOneShot(Transform* target) {
    if (Ammunition().Enabled) Ammunition().Fire(target);
    if (LaunchSound().Enabled) LaunchSound().Play();
    if (MuzzleFlash().Enabled) MuzzleFlash().Start();
    if (Shell().Enabled) Shell().Start();
    if (Effect().Enabled) Effect().Start(OwnerComponent());
}

void RangedWeaponObject::Stop() {
    if (VornCreatureEntity* target = TargetEntityComponent()) target->RemoveTarget(Shooter());
    // Stopping leaves the target recorded, so this last shot still has one to go to.
    if (Automatic().Stop()) FireOneShot(TargetTransform());
}

void RangedWeaponObject::Update() {
    if (Automatic().Update()) FireOneShot(TargetTransform());
    // Runs whether or not the flash is enabled, so a flash that is disabled while lit still goes
    // out.
    MuzzleFlash().Update();
    Effect().Update();
}

void RangedWeaponObject::Engage(Transform* target) {
    // Comes first, because TargetEntityComponent looks on the recorded target.
    SetTargetTransform(target);
    if (VornCreatureEntity* entity = TargetEntityComponent()) entity->AddTarget(Shooter());
}

VornCreatureEntity* RangedWeaponObject::Shooter() const {
    const VornCreatureEntity* weapon = EntityComponent();
    return weapon ? weapon->RootEntity().As<VornCreatureEntity>() : nullptr;
}

}  // namespace Vorn::Creatures::inline Objects
