/*
 * Holds the slots that a creature, player or item carries, and moves objects and counts in and out
 * of them. Inserting first picks a slot through ForceSlotByItemName, then lets that slot decide
 * how much it accepts, so names, limits and mounted objects are handled by the slot itself.
 * Lookups give null when no slot suits, and the amount queries turn that into 0. Slots copied or
 * added here are created with this inventory's owner, and Init binds them again once the component
 * is known.
 */
#include "creatures/core/inventory/inventory.h"

#include <algorithm>

#include "creatures/core/components/creature_control.h"
#include "creatures/core/components/item.h"
#include "creatures/core/components/player.h"
#include "framework/world_manager.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

void InventoryDataObject::Describe(platform::Type<InventoryDataObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(m_Slots), FIELD(MaxSlots), FIELD(IgnoreInventoryOwner), FIELD(DefaultDropRange),
                FIELD(LastCollectedObjectID), FIELD(UseDetachOnDie), FIELD(UseStaticSlots));
}

void InventoryDataObject::Copy(const InventoryDataObject* source) {
    if (!source) return;
    VornInfoDataObject::Copy(source);
    MaxSlots = source->MaxSlots;
    IgnoreInventoryOwner = source->IgnoreInventoryOwner;
    DefaultDropRange = source->DefaultDropRange;
    LastCollectedObjectID = source->LastCollectedObjectID;
    UseDetachOnDie = source->UseDetachOnDie;
    SetSlots(&source->m_Slots);
}

void InventoryDataObject::Init(VornWorldBehaviour* component) {
    VornOwnerObject::Init(component);
    // Init on a slot also resets it, so during play a slot with UseRandomAmount draws its amount
    // here.
    for (const auto& slot : m_Slots) slot->Init(Owner());
}

void InventoryDataObject::SetSlots(const SettingsList<InventorySlotObject>* slots) {
    // Clearing first would empty the very list that is about to be copied. A null list, by
    // contrast, just empties the inventory.
    if (slots == &m_Slots) return;
    m_Slots.clear();
    if (!slots) return;
    for (const auto& slot : *slots)
        m_Slots.push_back(std::make_shared<InventorySlotObject>(OwnerComponent(), slot.get()));
}

std::vector<std::string> InventoryDataObject::AvailableItems() const {
    std::vector<std::string> names;
    for (const auto& slot : m_Slots) {
        if (!slot->IsEmpty() && std::ranges::count(names, slot->ItemName()) == 0) names.push_back(slot->ItemName());
    }
    return names;
}

// The first component found decides, in the order creature, player, item.
InventoryObject* InventoryObject::GetInventory(const SceneObject* object) {
    if (!object) return nullptr;
    if (const auto* creature = object->GetComponent<VornCreatureControl>()) return &creature->Status().Inventory();
    if (const auto* player = object->GetComponent<VornCreaturePlayer>()) return &player->Inventory();
    if (const auto* item = object->GetComponent<VornCreatureItem>()) return &item->Inventory();
    return nullptr;
}

InventorySlotObject* InventoryObject::GetInventorySlot(const SceneObject* object, std::string_view item_name) {
    const InventoryObject* inventory = GetInventory(object);
    return inventory ? inventory->GetSlotByItemName(item_name) : nullptr;
}

void InventoryObject::Reset() {
    for (const auto& slot : Slots()) slot->Reset();
}

InventorySlotObject* InventoryObject::GetSlotByIndex(int index) const {
    return index >= 0 && index < AvailableSlots() ? Slots()[index].get() : nullptr;
}

InventorySlotObject* InventoryObject::GetSlotByItemName(std::string_view name, int free_capacity) const {
    for (const auto& slot : Slots()) {
        // Free capacity is never negative, so the default of 0 also accepts a full slot. With 10
        // of 10 held, a request for 1 passes over the slot.
        if (slot->ItemName() == name && slot->FreeCapacity() >= free_capacity) return slot.get();
    }
    return nullptr;
}

InventorySlotObject* InventoryObject::GetEmptySlot() const { return GetSlotByItemName(""); }

// A slot of that name with too little room is passed over, not topped up. With 7 of 10 held and 5
// required, the search goes on to an empty slot.
InventorySlotObject* InventoryObject::ForceSlotByItemName(const std::string& name, int required_amount) {
    if (InventorySlotObject* slot = GetSlotByItemName(name, required_amount)) return slot;
    if (InventorySlotObject* slot = GetEmptySlot()) return slot;
    if (UseStaticSlots && platform::IsPlaying()) return nullptr;
    return Slots().emplace_back(std::make_shared<InventorySlotObject>(OwnerComponent(), name, required_amount)).get();
}

InventorySlotObject* InventoryObject::ForceSlotByItem(const SceneObject* item, int required_amount) {
    if (!item) return nullptr;
    InventorySlotObject* slot = ForceSlotByItemName(item->Name(), required_amount);
    // The slot takes the name of the place where the item already hangs, so SetItemObject can
    // mount it without moving it.
    if (slot && Owner() && item->Parent() && item->IsWithin(*Owner())) slot->SetSlotName(item->Parent()->Name());
    return slot;
}

int InventoryObject::SlotItemAmount(int index) const {
    const InventorySlotObject* slot = GetSlotByIndex(index);
    return slot ? slot->Amount() : 0;
}

int InventoryObject::SlotItemAmount(int index, std::string_view name) const {
    return SlotItemName(index) == name ? SlotItemAmount(index) : 0;
}

// Counts the first slot of that name only: with 10 in one slot and 4 in a later one it answers 10.
int InventoryObject::SlotItemAmount(std::string_view name) const {
    const InventorySlotObject* slot = GetSlotByItemName(name);
    return slot ? slot->Amount() : 0;
}

int InventoryObject::SlotItemMaxAmount(int index) const {
    const InventorySlotObject* slot = GetSlotByIndex(index);
    return slot ? slot->MaxAmount() : 0;
}

const std::string& InventoryObject::SlotItemName(int index) const {
    // Outlives the call, so the returned reference stays valid when there is no slot.
    static const std::string kNoItem;
    const InventorySlotObject* slot = GetSlotByIndex(index);
    return slot ? slot->ItemName() : kNoItem;
}

bool InventoryObject::ItemExists(std::string_view key) const { return !key.empty() && GetSlotByItemName(key); }

bool InventoryObject::Insert(SceneObject* item) {
    if (!item || !item->IsActive()) return false;
    InventorySlotObject* slot = ForceSlotByItem(item, 1);
    if (!slot) return false;
    // The name has to be set before mounting, because SetItemObject uses it to look up the item's
    // reference in the register.
    if (slot->IsEmpty()) slot->SetItemName(item->Name());
    if (slot->SetItemObject(item)) return true;
    if (slot->FreeCapacity() == 0) return false;

    // The slot could not mount this object, so the item lives on as a number only and the object
    // itself leaves the world.
    slot->SetAmount(slot->Amount() + 1);
    WorldManager::Remove(item);
    return true;
}

int InventoryObject::Insert(std::string name, int amount) {
    if (InventorySlotObject* slot = ForceSlotByItemName(name, amount)) amount = slot->TryUpdateAmount(name, amount);
    // Nothing is left to place, or a removal came up short. Taking 5 from a slot that holds 3
    // answers -2, and no other slot is asked for the rest.
    if (amount <= 0) return amount;
    // Spreads the remainder over the slots. For 5 apples, with 7 of 10 in one slot and an empty
    // slot of size 2, the empty one takes 2 above and the first takes the other 3 here.
    for (const auto& slot : Slots()) amount = slot->TryUpdateAmount(name, amount);
    return amount;
}

void InventoryObject::Insert(InventoryObject* other) {
    // Inserting may append slots, which must not happen to the list that the loop below is
    // walking.
    if (!other || other == this) return;
    // What did not fit becomes the source slot's new amount: if 4 of 10 fit, it keeps 6.
    for (const auto& slot : other->Slots()) slot->SetAmount(Insert(slot->ItemName(), slot->Amount()));
}

void InventoryObject::Drop(int index) {
    if (InventorySlotObject* slot = GetSlotByIndex(index)) slot->DropItem();
}

void InventoryObject::DetachOnDie() {
    for (const auto& slot : Slots()) {
        if (UseDetachOnDie || slot->UseDetachOnDie) slot->ScatterItems();
    }
}

}  // namespace Vorn::Creatures::inline Objects
