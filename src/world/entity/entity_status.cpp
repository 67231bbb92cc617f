#include "world/entity/entity_status.h"

#include <algorithm>

#include "framework/world_manager.h"
#include "platform/scene/describe.h"

namespace Vorn::World::inline Objects {
namespace {

constexpr float kLeastEntityMass = 0.1f;

}  // namespace

void EntityStatusObject::Describe(platform::Type<EntityStatusObject>& type) {
    type.Extends<LifespanObject>();
    type.Fields(FIELD(MassMin), FIELD(MassMax), FIELD(MassMaximum), FIELD(m_Corpse), FIELD(m_Odour));
    type.Fields(FIELD(UseDamageTransfer), FIELD(DamageTransferMultiplier), FIELD(DamageTransferMultiplierMaximum));
    type.Fields(FIELD(m_IsDestructible), FIELD(InitialDurabilityMin), FIELD(InitialDurabilityMax),
                FIELD(InitialDurabilityMaximum));
}

void EntityStatusObject::Copy(const EntityStatusObject* source) {
    if (!source || source == this) return;
    LifespanObject::Copy(source);
    m_IsDestructible = source->IsDestructible();
    InitialDurabilityMin = source->InitialDurabilityMin;
    InitialDurabilityMax = source->InitialDurabilityMax;
    InitialDurabilityMaximum = source->InitialDurabilityMaximum;
    SetCorpse(&source->Corpse());
    SetOdour(&source->Odour());
}

void EntityStatusObject::Init(VornWorldBehaviour* owner) {
    LifespanObject::Init(owner);
    Corpse().Init(owner);
    Odour().Init(owner);
    DrawDurability();
}

void EntityStatusObject::Reset() {
    LifespanObject::Reset();
    DrawDurability();
}

void EntityStatusObject::DrawDurability() {
    m_Durability = m_InitialDurability = platform::Rng().Range(InitialDurabilityMin, InitialDurabilityMax);
}

void EntityStatusObject::Update() {
    LifespanObject::Update();
    Odour().HandleOdourMarker(OwnerTransform());
}

float EntityStatusObject::Mass() const {
    if (m_Mass < kLeastEntityMass) m_Mass = platform::Rng().Range(MassMin, MassMax);
    m_Mass = platform::Clamp(m_Mass, kLeastEntityMass, std::max(kLeastEntityMass, MassMaximum));
    return m_Mass;
}

float EntityStatusObject::Durability() const {
    m_Durability = platform::Clamp(m_Durability, 0, m_InitialDurability);
    return m_Durability;
}

float EntityStatusObject::DurabilityInPercent() const {
    return m_InitialDurability > 0 ? FixedPercent(100 / m_InitialDurability * Durability()) : 100;
}

float EntityStatusObject::InitialDurabilityMultiplier() const {
    return m_InitialDurability > 0 ? 100 / m_InitialDurability : 1;
}

void EntityStatusObject::SetInitialDurability(float durability) {
    m_InitialDurability = platform::Clamp(durability, InitialDurabilityMin, InitialDurabilityMax);
}

void EntityStatusObject::SetDurability(float durability) {
    m_Durability = platform::Clamp(durability, 0, m_InitialDurability);
}

void EntityStatusObject::UpdateDurabilityByPercent(float percent) {
    m_Durability = FixedPercent(percent) * m_InitialDurability / 100;
}

void EntityStatusObject::AddDamage(float damage) {
    if (IsDestructible()) m_Durability = std::max(m_Durability - damage, 0.0f);
}

void EntityStatusObject::Remove() {
    Corpse().SpawnCorpse();
    WorldManager::Remove(Owner());
}

}  // namespace Vorn::World::inline Objects
