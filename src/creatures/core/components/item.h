#pragma once

#include "creatures/core/components/creature_entity.h"
#include "creatures/core/inventory/inventory.h"
#include "world/effects/impact.h"

namespace Vorn::Creatures {

/// A lifeless thing, which is removed as soon as it is destroyed.
class VornCreatureObject : public VornCreatureEntity {
public:
    EntityClassType EntityType() const override { return EntityClassType::Object; }

protected:
    void OnFrame() override { StepUnlessDestroyed(); }
};

/// A thing that can be carried, can hold other items, and hits what it touches.
class VornCreatureItem : public VornCreatureObject {
public:
    static void Describe(platform::Type<VornCreatureItem>& type);

    EntityClassType EntityType() const override { return EntityClassType::Item; }

    ImpactObject& Impact() const { return m_Impact.Get(AsOwner()); }
    void SetImpact(const ImpactObject* impact) { Impact().Copy(impact); }
    InventoryObject& Inventory() const { return *m_Inventory; }
    void SetInventory(const InventoryObject* inventory) { Inventory().Copy(inventory); }

    /// Spares whoever holds the item.
    virtual void Hit(SceneObject* target, const Vec3& point);

    void OnTriggerEnter(platform::Collider& other) override;
    void OnCollisionEnter(const platform::Collision& collision) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Lazy<ImpactObject> m_Impact;
    Lazy<InventoryObject> m_Inventory;
};

}  // namespace Vorn::Creatures
