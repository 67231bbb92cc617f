#pragma once

#include <string>
#include <string_view>

#include "creatures/forward.h"
#include "framework/objects/settings_objects.h"

namespace Vorn::Creatures::inline Objects {

/// Holds some of one item, which is known by its name. A slot that is bound to a child of its owner keeps one object
/// of the item mounted there; any other is notional, and only counts.
///
/// The setters spawn and remove that object at once, and may clear the item's name: names are taken by value.
class InventorySlotObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<InventorySlotObject>& type);

    InventorySlotObject() = default;
    explicit InventorySlotObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) {}
    InventorySlotObject(VornWorldBehaviour* owner, const InventorySlotObject* source);
    /// An empty slot for that item.
    InventorySlotObject(VornWorldBehaviour* owner, std::string item_name, int max_amount);

    bool IsExclusive = false;  ///< Keeps its item's name while it is empty.
    bool UseDetachOnDie = false;
    float DropRange = 0;         ///< Radius of the scatter around a drop point.
    bool IsTransferable = true;  ///< Has no effect.
    bool UseRandomAmount = false;

    using VornOwnerObject::Copy;
    /// Leaves `DropRange`, `IsTransferable` and the info fields.
    void Copy(const InventorySlotObject* source);
    using VornOwnerObject::Init;
    /// Binds and resets.
    void Init(SceneObject* owner);
    /// Draws a random amount, which never fills the slot. Restores nothing.
    void Reset() override;

    static bool CheckName(std::string_view name);

    const std::string& SlotName() const { return m_SlotName; }
    void SetSlotName(std::string name);
    Transform* SlotTransform() const;
    bool IsNotional() const { return !SlotTransform(); }
    bool IsEquipped();
    bool IsChild() const { return m_IsChild; }

    const std::string& ItemName() const { return m_ItemName; }
    void SetItemName(std::string name);
    bool ItemNameIsValid() const { return CheckName(m_ItemName); }
    bool IsEmpty() const { return m_ItemName.empty(); }

    int Amount() const { return ItemNameIsValid() ? m_Amount : 0; }
    void SetAmount(int amount);
    /// At least 1.
    int MaxAmount() const;
    void SetMaxAmount(int amount);
    int FreeCapacity() const;
    float AmountInPercent() const;
    /// Adds, and answers what did not fit or, negative, what was missing.
    int UpdateAmount(int amount);
    /// The same, unless the slot holds another item.
    int TryUpdateAmount(std::string name, int amount);

    SceneObject* ItemObject() { return UpdateItemObject(); }
    /// Mounts the item and counts it, if the slot is bound, has room and has nothing mounted.
    bool SetItemObject(SceneObject* item);
    /// Mounts or removes an object, so that it matches what the slot holds.
    SceneObject* UpdateItemObject();
    bool ItemUpdateRequired() const;
    /// Mounts the object below the slot that is named like the item, where it is.
    SceneObject* FindItemObject();
    SceneObject* SpawnItemObject(const Vec3& position, const Quat& rotation) const;
    bool AttachToSlot(SceneObject* object) const;
    static bool DetachFromSlot(SceneObject* object);

    /// The item's template in the creature register.
    SceneObject* ItemReferenceObject() const;
    static void SetItemReferenceObject(SceneObject* item);

    // These release the mounted object; null when there is none.
    SceneObject* GiveItem(const Vec3& position, const Quat& rotation);
    SceneObject* GiveItem(Transform* transform, bool attach);
    SceneObject* GiveItem();

    /// Releases the mounted object, or else spawns one above and ahead of the owner.
    void DropItem();
    /// Spawns a copy of the item's template. The amount falls even if there is no template.
    void DropCopy(const Vec3& position, const Quat& rotation);
    /// Drops every item, each near the one before.
    void ScatterItems();
    /// A random yaw in whole degrees.
    static Quat DrawDropRotation();

private:
    bool IsUnderSlot(const SceneObject* object) const;

    std::string m_SlotName;
    mutable Ref<Transform> m_SlotTransform;
    std::string m_ItemName;
    Ref<SceneObject> m_ItemObject;
    int m_Amount = 0;
    int m_MaxAmount = 1;
    bool m_IsChild = false;
};

}  // namespace Vorn::Creatures::inline Objects
