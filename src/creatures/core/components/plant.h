#pragma once

#include <memory>

#include "creatures/core/components/creature_entity.h"
#include "creatures/core/inventory/inventory.h"

namespace Vorn::Creatures {

/// A living thing that stays where it is and bears items.
class VornCreaturePlant : public VornCreatureOrganism {
public:
    static void Describe(platform::Type<VornCreaturePlant>& type);

    EntityClassType EntityType() const override { return EntityClassType::Plant; }

    InventoryObject& Inventory() const { return *m_Inventory; }
    /// Holds that very inventory.
    void SetInventory(std::shared_ptr<InventoryObject> inventory) { m_Inventory.Reset(std::move(inventory)); }

private:
    Lazy<InventoryObject> m_Inventory;
};

}  // namespace Vorn::Creatures
