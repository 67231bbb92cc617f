#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "creatures/core/inventory/inventory_slot.h"

namespace Vorn::Creatures::inline Objects {

/// The slots and settings of an inventory.
class InventoryDataObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<InventoryDataObject>& type);

    InventoryDataObject() = default;
    explicit InventoryDataObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) {}
    /// Takes neither slots nor settings.
    explicit InventoryDataObject(const InventoryDataObject* source) : VornOwnerObject(source) {}

    // These four have no effect.
    int MaxSlots = 9;
    bool IgnoreInventoryOwner = false;
    float DefaultDropRange = 0.5f;
    int LastCollectedObjectID = 0;

    bool UseDetachOnDie = false;  ///< For every slot.
    bool UseStaticSlots = false;  ///< No slot is added during play.

    using VornOwnerObject::Copy;
    /// Leaves `UseStaticSlots`.
    void Copy(const InventoryDataObject* source);
    /// Binds and resets the slots too.
    void Init(VornWorldBehaviour* component) override;

    SettingsList<InventorySlotObject>& Slots() { return m_Slots; }
    const SettingsList<InventorySlotObject>& Slots() const { return m_Slots; }
    void SetSlots(const SettingsList<InventorySlotObject>* slots);
    int AvailableSlots() const { return static_cast<int>(m_Slots.size()); }
    /// Each item name once, in the order of the slots.
    std::vector<std::string> AvailableItems() const;

private:
    SettingsList<InventorySlotObject> m_Slots;
};

/// What a creature, an item or a player carries.
class InventoryObject : public InventoryDataObject {
public:
    InventoryObject() = default;
    explicit InventoryObject(VornWorldBehaviour* owner) : InventoryDataObject(owner) {}
    explicit InventoryObject(const InventoryObject* source) : InventoryDataObject(source) {}

    /// That of the creature, player or item on the object.
    static InventoryObject* GetInventory(const SceneObject* object);
    static InventorySlotObject* GetInventorySlot(const SceneObject* object, std::string_view item_name);

    using InventoryDataObject::Copy;
    /// A copy-constructed inventory, and so an empty one.
    std::shared_ptr<InventoryObject> Copy() const { return std::make_shared<InventoryObject>(this); }
    void Reset() override;

    // Each finds the first slot that suits, or null.
    InventorySlotObject* GetSlotByIndex(int index) const;
    InventorySlotObject* GetSlotByItemName(std::string_view name, int free_capacity = 0) const;
    InventorySlotObject* GetEmptySlot() const;
    /// A slot of the item with that much room, else an empty one, else a new one of just that size.
    InventorySlotObject* ForceSlotByItemName(const std::string& name, int required_amount);
    /// An item that the owner already carries binds the slot to its parent.
    InventorySlotObject* ForceSlotByItem(const SceneObject* item, int required_amount);

    // Without such a slot these answer 0 and empty text.
    int SlotItemAmount(int index) const;
    int SlotItemAmount(int index, std::string_view name) const;
    int SlotItemAmount(std::string_view name) const;
    int SlotItemMaxAmount(int index) const;
    const std::string& SlotItemName(int index) const;
    /// Whatever its amount.
    bool ItemExists(std::string_view key) const;

    /// Picks the object up: it is mounted, or else counted and removed from the world.
    bool Insert(SceneObject* item);
    /// Answers what did not fit. A negative amount takes from the first slot of that name, and answers what was
    /// missing.
    int Insert(std::string name, int amount);
    /// Takes what fits.
    void Insert(InventoryObject* other);

    void Drop(int index);
    void Detach() {}
    void DetachOnDie();

    void Action(const InventoryActionDataObject* action);

private:
    void CollectActiveItem();
    void DropItem(const InventoryActionDataObject& action);
    void ChangeParent(const InventoryActionDataObject& action);
};

class PlayerInventoryObject : public InventoryObject {
public:
    using InventoryObject::InventoryObject;
};

}  // namespace Vorn::Creatures::inline Objects
