#include "world/effects/impact.h"

#include "framework/components/world_entity.h"
#include "framework/tools/system_tools.h"
#include "framework/world_manager.h"
#include "platform/scene/describe.h"
#include "world/layer_object.h"

namespace Vorn::World::inline Objects {

void ImpactBehaviourObject::Describe(platform::Type<ImpactBehaviourObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(m_ImpactLayer), FIELD(UseIgnoreHits), FIELD(HitCountMin), FIELD(HitCountMax),
                FIELD(HitCountMaximum), FIELD(UseAttachOnHit), FIELD(UseHideOnHit), FIELD(UseDestroyOnHit),
                FIELD(DestroyingDelayMin), FIELD(DestroyingDelayMax), FIELD(DestroyingDelayMaximum),
                FIELD(UseDestroyOnDurabilityLimit));
}

void ImpactBehaviourObject::Copy(const ImpactBehaviourObject* source) {
    if (!source || source == this) return;
    VornInfoDataObject::Copy(source);
    HitCountMin = source->HitCountMin;
    HitCountMax = source->HitCountMax;
    HitCountMaximum = source->HitCountMaximum;
    UseAttachOnHit = source->UseAttachOnHit;
    UseHideOnHit = source->UseHideOnHit;
    UseDestroyOnHit = source->UseDestroyOnHit;
    DestroyingDelayMin = source->DestroyingDelayMin;
    DestroyingDelayMax = source->DestroyingDelayMax;
    DestroyingDelayMaximum = source->DestroyingDelayMaximum;
}

LayerObject& ImpactBehaviourObject::ImpactLayer() const { return *m_ImpactLayer; }

void ImpactBehaviourObject::SetImpactLayer(const LayerObject* layers) { ImpactLayer().Copy(layers); }

int ImpactBehaviourObject::IgnoreHitsCount() {
    if (m_HitCount == 0) m_HitCount = platform::Rng().Range(HitCountMin, HitCountMax);
    return m_HitCount;
}

float ImpactBehaviourObject::DestroyDelay() const {
    return platform::Rng().Range(DestroyingDelayMin, DestroyingDelayMax);
}

bool ImpactBehaviourObject::RefusedByLayer(int layer) const {
    const LayerObject& accepted = ImpactLayer();
    return accepted.Enabled && !accepted.Layers().empty() && !accepted.Mask().Contains(layer);
}

bool ImpactBehaviourObject::RefusedByHitCounter() {
    if (!UseIgnoreHits || IgnoreHitsCount() <= 0) return false;
    if (++m_HitCounter < m_HitCount) return true;
    m_HitCounter = 0;
    m_HitCount = 0;
    return false;
}

void ImpactDataObject::Describe(platform::Type<ImpactDataObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(ImpactType), FIELD(DamageMethodName), FIELD(DamageMethodValue), FIELD(DamageMethodValueMaximum),
                FIELD(ForceType), FIELD(ForceMin), FIELD(ForceMax), FIELD(ForceMaximum), FIELD(ExplosionRadius),
                FIELD(ExplosionRadiusMaximum), FIELD(m_ImpactSound), FIELD(m_ImpactEffect), FIELD(m_ImpactBehaviour));
}

void ImpactDataObject::Init(VornWorldBehaviour* component) {
    VornOwnerObject::Init(component);
    ImpactSound().Init(component);
    ImpactEffect().Init(component);
    ImpactBehaviour().Init(component);
}

void ImpactDataObject::Reset() {
    ImpactSound().Reset();
    ImpactEffect().Reset();
    ImpactBehaviour().Reset();
}

void ImpactDataObject::Copy(const ImpactDataObject* source) {
    if (!source || source == this) return;
    VornInfoDataObject::Copy(source);
    ImpactType = source->ImpactType;
    SetImpactSound(&source->ImpactSound());
    SetImpactEffect(&source->ImpactEffect());
    SetImpactBehaviour(&source->ImpactBehaviour());
    DamageMethodName = source->DamageMethodName;
    DamageMethodValue = source->DamageMethodValue;
    DamageMethodValueMaximum = source->DamageMethodValueMaximum;
    ForceType = source->ForceType;
    ForceMin = source->ForceMin;
    ForceMax = source->ForceMax;
    ForceMaximum = source->ForceMaximum;
    ExplosionRadius = source->ExplosionRadius;
    ExplosionRadiusMaximum = source->ExplosionRadiusMaximum;
}

void BasicImpactObject::Hit(SceneObject* target, Vec3 hit_point) {
    if (Accepts(target)) Strike(target, hit_point);
}

bool BasicImpactObject::Accepts(const SceneObject* target) const {
    return Owner() && Enabled && !(target && ImpactBehaviour().RefusedByLayer(target->Layer()));
}

void BasicImpactObject::Strike(SceneObject* target, Vec3 hit_point) {
    const float force = platform::Rng().Range(ForceMin, ForceMax);
    VornWorldEntity::SendDamage(Owner(), target, ImpactType, DamageMethodValue, DamageMethodName, hit_point, ForceType,
                                force, ExplosionRadius);
    ImpactSound().Play();
    ImpactEffect().Start(OwnerComponent());
}

void ImpactObject::Hit(SceneObject* target, Vec3 hit_point) {
    if (!Accepts(target) || ImpactBehaviour().RefusedByHitCounter()) return;

    // The damage may destroy either side.
    const Ref<SceneObject> struck = target;
    Strike(target, hit_point);
    if (Owner() && ImpactBehaviour().Enabled) React(*Owner(), struck);
}

void ImpactObject::React(SceneObject& owner, SceneObject* target) const {
    const ImpactBehaviourObject& reaction = ImpactBehaviour();
    SystemTools::FreezeBody(owner, true);
    if (reaction.UseAttachOnHit && target) WorldManager::AttachToTransform(&owner, &target->GetTransform(), false);
    if (reaction.UseHideOnHit) SystemTools::EnableRenderer(&owner.GetTransform(), false);
    if (reaction.UseDestroyOnHit) WorldManager::Destroy(&owner, reaction.DestroyDelay());
}

}  // namespace Vorn::World::inline Objects
