/*
 * Keeps the amount of one kind of item and, where the slot has a place in the owner's hierarchy,
 * one visible object standing for it. Changes to slot name, item name or amount end in
 * UpdateItemObject, which removes an object that no longer fits and finds or spawns the right one.
 * Copies are made from a reference that the creature register keeps under the item's name. Items
 * leave either as the mounted object, through GiveItem, or as fresh copies, through DropCopy and
 * ScatterItems.
 */
#include "creatures/core/inventory/inventory_slot.h"

#include <algorithm>
#include <utility>

#include "creatures/core/register/register_facade.h"
#include "framework/tools/position_tools.h"
#include "framework/tools/system_tools.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {
namespace {

// In the owner's frame, before any spread by DropRange.
constexpr Vec3 kLocalDropPoint{0, 5, 3};

}  // namespace

void InventorySlotObject::Describe(platform::Type<InventorySlotObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(IsExclusive), FIELD(UseDetachOnDie), FIELD(DropRange), FIELD(IsTransferable),
                FIELD(UseRandomAmount));
    type.Fields(FIELD(m_SlotName), FIELD(m_ItemName), FIELD(m_Amount), FIELD(m_MaxAmount), FIELD(m_IsChild));
}

InventorySlotObject::InventorySlotObject(VornWorldBehaviour* owner, const InventorySlotObject* source)
    : VornOwnerObject(owner) {
    Copy(source);
}

// Sets the fields directly, so no object is looked for or spawned yet.
InventorySlotObject::InventorySlotObject(VornWorldBehaviour* owner, std::string item_name, int max_amount)
    : VornOwnerObject(owner), m_ItemName(std::move(item_name)), m_MaxAmount(max_amount) {}

void InventorySlotObject::Copy(const InventorySlotObject* source) {
    if (!source || source == this) return;
    SetSlotName(source->SlotName());
    IsExclusive = source->IsExclusive;
    SetItemName(source->ItemName());
    SetMaxAmount(source->MaxAmount());
    // Comes after the exclusive flag, name and maximum, since SetAmount depends on all three: with
    // the maximum still at 1, an amount of 8 would be cut to 1.
    SetAmount(source->Amount());
    UseRandomAmount = source->UseRandomAmount;
    UseDetachOnDie = source->UseDetachOnDie;
}

void InventorySlotObject::Init(SceneObject* owner) {
    SetOwner(owner);
    Reset();
}

void InventorySlotObject::Reset() {
    // A draw of 0 also clears the item name, unless the slot is exclusive.
    if (UseRandomAmount && platform::IsPlaying()) SetAmount(platform::Rng().Range(0, MaxAmount()));
}

bool InventorySlotObject::CheckName(std::string_view name) { return SystemTools::IsValid(name); }

void InventorySlotObject::SetSlotName(std::string name) {
    m_SlotName = std::move(name);
    UpdateItemObject();
}

Transform* InventorySlotObject::SlotTransform() const {
    if (!Owner() || !CheckName(m_SlotName)) return nullptr;
    // The cached transform is trusted only during play and while its name still matches, so a new
    // slot name needs no explicit invalidation. Outside play each call searches again.
    const bool is_current = m_SlotTransform && m_SlotTransform->Object().Name() == m_SlotName && platform::IsPlaying();
    if (!is_current) m_SlotTransform = SystemTools::FindChildByName(m_SlotName, OwnerTransform());
    return m_SlotTransform;
}

bool InventorySlotObject::IsUnderSlot(const SceneObject* object) const {
    const Transform* slot = SlotTransform();
    return object && slot && object->IsWithin(slot->Object());
}

// More than a query: the refresh may remove, adopt or spawn the item's object.
bool InventorySlotObject::IsEquipped() { return !IsNotional() && IsUnderSlot(UpdateItemObject()); }

void InventorySlotObject::SetItemName(std::string name) {
    m_ItemName = std::move(name);
    UpdateItemObject();
}

void InventorySlotObject::SetAmount(int amount) {
    // With a maximum of 10, 14 becomes 10 and -2 becomes 0. Without a valid item name the amount
    // is 0 whatever was asked.
    m_Amount = ItemNameIsValid() ? platform::Clamp(amount, 0, MaxAmount()) : 0;
    // Frees the slot for another item; an exclusive slot stays reserved for its own.
    if (m_Amount == 0 && !IsExclusive) m_ItemName.clear();
    UpdateItemObject();
}

// Limits on reading too, because the constructor stores its value unchecked and AmountInPercent
// divides by this.
int InventorySlotObject::MaxAmount() const { return std::max(1, m_MaxAmount); }
void InventorySlotObject::SetMaxAmount(int amount) { m_MaxAmount = std::max(1, amount); }
int InventorySlotObject::FreeCapacity() const { return std::max(0, MaxAmount() - Amount()); }
float InventorySlotObject::AmountInPercent() const { return 100.0f / MaxAmount() * Amount(); }

// Answers the part that was not applied. With 7 of 10 held, adding 5 accepts 3 and answers 2, and
// taking 9 accepts -7 and answers -2.
int InventorySlotObject::UpdateAmount(int amount) {
    const int accepted = platform::Clamp(amount, -Amount(), MaxAmount() - Amount());
    SetAmount(Amount() + accepted);
    return amount - accepted;
}

int InventorySlotObject::TryUpdateAmount(std::string name, int amount) {
    if (!CheckName(name) || (ItemNameIsValid() && m_ItemName != name)) return amount;
    // Written directly, so the object is refreshed once, by SetAmount, when name and amount agree.
    // If nothing is accepted into an empty slot, SetAmount clears the name again unless the slot
    // is exclusive.
    m_ItemName = std::move(name);
    return UpdateAmount(amount);
}

bool InventorySlotObject::SetItemObject(SceneObject* item) {
    if (!item || IsNotional() || m_ItemObject || FreeCapacity() == 0) return false;
    m_ItemObject = item;
    // The first object of its kind becomes the reference from which later copies are spawned.
    if (!ItemReferenceObject()) SetItemReferenceObject(item);
    AttachToSlot(item);
    // Raised without SetAmount, so no refresh runs on the object just attached. The capacity test
    // above keeps it within the maximum.
    ++m_Amount;
    return true;
}

bool InventorySlotObject::ItemUpdateRequired() const {
    return m_ItemObject && SystemTools::Trim(m_ItemObject->Name()) != SystemTools::Trim(m_ItemName);
}

SceneObject* InventorySlotObject::UpdateItemObject() {
    const bool shows_item = Amount() > 0 && !IsNotional();
    // An object is dropped from the slot when nothing is to be shown, when its name differs from
    // the item's, or when it has left the slot's place. Code that hands the object out must
    // therefore clear m_ItemObject first.
    if (m_ItemObject && (!shows_item || ItemUpdateRequired() || !IsUnderSlot(m_ItemObject))) {
        WorldManager::Remove(std::exchange(m_ItemObject, nullptr));
    }
    // A child that already has the item's name is adopted before anything is spawned, so the item
    // does not appear twice.
    if (shows_item && !m_ItemObject && !FindItemObject()) {
        // Relies on a slot that is not notional having a transform.
        const Transform& slot = *SlotTransform();
        m_ItemObject = SpawnItemObject(slot.Position(), slot.Rotation());
        AttachToSlot(m_ItemObject);
    }
    return m_ItemObject;
}

SceneObject* InventorySlotObject::FindItemObject() {
    const Transform* found = SystemTools::FindChildByName(m_ItemName, SlotTransform());
    if (found) m_ItemObject = &found->Object();
    return found ? m_ItemObject.Get() : nullptr;
}

SceneObject* InventorySlotObject::SpawnItemObject(const Vec3& position, const Quat& rotation) const {
    SceneObject* reference = ItemReferenceObject();
    SceneObject* item = WorldManager::Spawn(reference, position, rotation);
    if (!item) return nullptr;
    // ItemUpdateRequired and FindItemObject go by name, so a copy under another name would be
    // removed at the next refresh.
    item->SetName(reference->Name());
    item->SetActive(true);
    return item;
}

bool InventorySlotObject::AttachToSlot(SceneObject* object) const {
    return object && (IsUnderSlot(object) || WorldManager::AttachToTransform(object, SlotTransform()));
}

bool InventorySlotObject::DetachFromSlot(SceneObject* object) { return WorldManager::DetachFromTransform(object); }

SceneObject* InventorySlotObject::ItemReferenceObject() const {
    return CreatureRegister::GetReferenceGameObjectByName(m_ItemName);
}

void InventorySlotObject::SetItemReferenceObject(SceneObject* item) { CreatureRegister::AddReference(item); }

SceneObject* InventorySlotObject::GiveItem(const Vec3& position, const Quat& rotation) {
    // Refreshing first gives a slot with an amount the chance to produce its object. If there is
    // still none, the amount is left untouched.
    SceneObject* item = UpdateItemObject();
    if (!item) return nullptr;
    // Forgetting and detaching the item must precede SetAmount, whose refresh would otherwise
    // remove it or find it under the slot and adopt it again. With 3 held, the item leaves, the
    // amount becomes 2 and the refresh mounts the next one.
    m_ItemObject = nullptr;
    DetachFromSlot(item);
    SetAmount(Amount() - 1);
    item->GetTransform().SetPose(position, rotation);
    return item;
}

SceneObject* InventorySlotObject::GiveItem(Transform* transform, bool attach) {
    if (!transform) return nullptr;
    SceneObject* item = GiveItem(transform->Position(), transform->Rotation());
    if (attach) WorldManager::AttachToTransform(item, transform);
    return item;
}

SceneObject* InventorySlotObject::GiveItem() {
    // A notional slot shows no object, so the result is null there and the amount stays.
    return GiveItem(IsNotional() ? OwnerTransform() : SlotTransform(), false);
}

Quat InventorySlotObject::DrawDropRotation() {
    return Quat::Euler(0, static_cast<float>(platform::Rng().Range(0, 360)), 0);
}

void InventorySlotObject::DropItem() {
    // A mounted object is let go where it hangs; only when there is none does a copy appear at the
    // drop point.
    if (!Owner() || Amount() == 0 || GiveItem()) return;
    const Quat rotation = DrawDropRotation();
    const Vec3 position = PositionTools::FixTransformPoint(OwnerTransform(), kLocalDropPoint);
    DropCopy(DropRange > 0 ? PositionTools::GetRandomPosition(position, DropRange) : position, rotation);
}

void InventorySlotObject::DropCopy(const Vec3& position, const Quat& rotation) {
    WorldManager::Spawn(ItemReferenceObject(), position, rotation);
    SetAmount(Amount() - 1);
}

void InventorySlotObject::ScatterItems() {
    if (!Owner() || Amount() == 0) return;
    // Fetched once, before SetAmount can clear the name it is looked up by. Without a reference
    // the slot keeps its amount.
    const Ref<SceneObject> reference = ItemReferenceObject();
    if (!reference) return;

    Vec3 position = OwnerTransform()->Position();
    const Quat rotation = OwnerTransform()->Rotation();
    while (Amount() > 0) {
        // Each position is drawn around the previous one, so the items wander away from the owner
        // instead of ringing it.
        if (DropRange > 0) position = PositionTools::GetRandomPosition(position, DropRange);
        if (SceneObject* item = WorldManager::Spawn(reference, position, rotation)) {
            item->SetName(reference->Name());
            SystemTools::FreezeBody(*item, false);
        }
        // Lowered even if the spawn failed, so the loop ends. At 0 the refresh also removes the
        // mounted object, for which a copy has been spawned like for the rest.
        SetAmount(Amount() - 1);
    }
}

}  // namespace Vorn::Creatures::inline Objects
