#pragma once

#include <string>

#include "creatures/forward.h"
#include "framework/objects/timers.h"

namespace Vorn::Creatures {

inline namespace EnumTypes {
enum class InventoryActionType { CollectActiveItem, DropItem, ChangeParent };
}

inline namespace Objects {

/// Something that a creature does with its inventory at each impulse.
class InventoryActionDataObject : public VornTimerObject {
public:
    static void Describe(platform::Type<InventoryActionDataObject>& type);

    InventoryActionDataObject() = default;
    explicit InventoryActionDataObject(const InventoryActionDataObject* source) : VornTimerObject(source) {
        Copy(source);
    }

    InventoryActionType Type = InventoryActionType::CollectActiveItem;
    std::string ItemName;
    std::string ParentName;               ///< The owner's child from which the item is dropped, or to which it moves.
    Ref<SceneObject> m_DistributionItem;  ///< Only held: a drop takes the slot's item.
    Vec3 DistributionOffset;
    Quat DistributionRotation{0, 0, 0, 0};  ///< Has no effect: drops take a random yaw.
    RandomOffsetType DistributionOffsetType = RandomOffsetType::EXACT;
    float DistributionOffsetRadius = 0;

    using VornTimerObject::Copy;
    /// Leaves the timer's settings.
    void Copy(const InventoryActionDataObject* source);

    bool CollectActiveItemRequired() const { return Type == InventoryActionType::CollectActiveItem; }
    bool DropItemRequired() const { return Type == InventoryActionType::DropItem; }
    bool ParentUpdateRequired() const { return Type == InventoryActionType::ChangeParent; }
    /// Where a drop lands, in the parent's frame; a random one is drawn at each call.
    Vec3 Offset() const;

    using VornTimerObject::Stop;
    using VornTimerObject::Update;
    void Update(InventoryObject* inventory);
    void Stop(InventoryObject* inventory);
};

/// The inventory actions of a behaviour rule.
class InventoryActionObject : public VornDataObject {
public:
    static void Describe(platform::Type<InventoryActionObject>& type);

    InventoryActionObject() = default;
    explicit InventoryActionObject(const InventoryActionObject* source) { Copy(source); }

    using VornDataObject::Copy;
    void Copy(const InventoryActionObject* source);

    SettingsList<InventoryActionDataObject>& ActionList() { return m_ActionList; }
    const SettingsList<InventoryActionDataObject>& ActionList() const { return m_ActionList; }
    void SetActionList(const SettingsList<InventoryActionDataObject>* actions) { CopyList(m_ActionList, actions); }

    void Start();
    void Update(InventoryObject* inventory);
    /// Performs the end actions on a creature's inventory, even when not `Enabled`.
    void Stop(VornWorldBehaviour* component);

private:
    SettingsList<InventoryActionDataObject> m_ActionList;
};

}  // namespace Objects
}  // namespace Vorn::Creatures
