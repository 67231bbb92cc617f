/*
 * Runs timed inventory actions for a behaviour rule and carries them out on an inventory.
 * InventoryActionObject passes start, update and stop to its list of actions; when an action's
 * timer reports an impulse, the action hands itself to InventoryObject::Action, which picks the
 * handler by type. The handlers work through the slots, so amounts and mounted objects change
 * together.
 */
#include "creatures/core/inventory/inventory_action.h"

#include "creatures/behaviour/targets/target.h"
#include "creatures/core/components/creature_control.h"
#include "creatures/core/inventory/inventory.h"
#include "framework/tools/position_tools.h"
#include "framework/tools/system_tools.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {
namespace {

/// The target's object, taken out of the inventory of whoever carries it.
SceneObject* TakeTargetItem(TargetObject& target) {
    const VornWorldEntity* entity = target.EntityComponent();
    if (entity && entity->IsChildEntity()) {
        // The carrier is the root of the hierarchy in which the target hangs. Going through its
        // slot lowers its amount along with the object. Without a matching slot the object is
        // taken as it is.
        InventorySlotObject* slot =
            InventoryObject::GetInventorySlot(&entity->RootEntity().Object(), target.TargetName());
        if (slot) return slot->GiveItem();
    }
    return target.TargetGameObject();
}

}  // namespace

void InventoryActionDataObject::Describe(platform::Type<InventoryActionDataObject>& type) {
    type.Extends<VornTimerObject>();
    type.Fields(FIELD(Type), FIELD(ItemName), FIELD(ParentName), FIELD(m_DistributionItem), FIELD(DistributionOffset),
                FIELD(DistributionRotation), FIELD(DistributionOffsetType), FIELD(DistributionOffsetRadius));
}

void InventoryActionDataObject::Copy(const InventoryActionDataObject* source) {
    if (!source) return;
    VornDataObject::Copy(source);
    Type = source->Type;
    ItemName = source->ItemName;
    ParentName = source->ParentName;
    DistributionOffset = source->DistributionOffset;
    DistributionRotation = source->DistributionRotation;
    DistributionOffsetType = source->DistributionOffsetType;
    DistributionOffsetRadius = source->DistributionOffsetRadius;
}

// DistributionOffset counts only for EXACT. The other types draw around the parent's origin, and a
// radius of 0 or less puts the drop right on it.
Vec3 InventoryActionDataObject::Offset() const {
    if (DistributionOffsetType == RandomOffsetType::EXACT) return DistributionOffset;
    const float radius = DistributionOffsetRadius;
    if (radius <= 0) return Vec3::Zero();

    const Vec2 on_ground = platform::Rng().PointInDisc() * radius;
    if (DistributionOffsetType == RandomOffsetType::CIRCLE) return {on_ground.x, 0, on_ground.y};
    // Height is drawn apart from the disc point, so the volume is a cylinder. With radius 2 and a
    // disc point of (0.5, -0.25), x is 1 and z is -0.5, while y lies between -2 and 2 for SPHERE
    // and between 0 and 2 for the remaining types.
    const float lowest = DistributionOffsetType == RandomOffsetType::SPHERE ? -radius : 0;
    return {on_ground.x, platform::Rng().Range(lowest, radius), on_ground.y};
}

void InventoryActionDataObject::Update(InventoryObject* inventory) {
    // The inventory is tested first, so without one the timer does not advance.
    if (inventory && Update()) inventory->Action(this);
}

void InventoryActionDataObject::Stop(InventoryObject* inventory) {
    // Here the timer is stopped first, so it ends even when there is no inventory to act on.
    if (Stop() && inventory) inventory->Action(this);
}

void InventoryActionObject::Describe(platform::Type<InventoryActionObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(m_ActionList));
}

void InventoryActionObject::Copy(const InventoryActionObject* source) {
    if (!source) return;
    VornDataObject::Copy(source);
    SetActionList(&source->m_ActionList);
}

void InventoryActionObject::Start() {
    if (!Enabled) return;
    for (const auto& action : m_ActionList) action->Start();
}

void InventoryActionObject::Update(InventoryObject* inventory) {
    if (!Enabled) return;
    for (const auto& action : m_ActionList) action->Update(inventory);
}

void InventoryActionObject::Stop(VornWorldBehaviour* component) {
    const VornCreatureControl* creature = component ? component->As<VornCreatureControl>() : nullptr;
    // For a component that is not a creature, the actions get null: their timers stop but no end
    // action is performed.
    for (const auto& action : m_ActionList) action->Stop(creature ? &creature->Status().Inventory() : nullptr);
}

void InventoryObject::Action(const InventoryActionDataObject* action) {
    // The handlers use the owner without testing it again.
    if (!action || !action->Enabled || !Owner()) return;
    switch (action->Type) {
        case InventoryActionType::CollectActiveItem: return CollectActiveItem();
        case InventoryActionType::DropItem: return DropItem(*action);
        case InventoryActionType::ChangeParent: return ChangeParent(*action);
    }
}

void InventoryObject::CollectActiveItem() {
    const auto* collector = Owner()->GetComponent<VornCreatureControl>();
    TargetObject* target = collector ? collector->Creature().ActiveTarget() : nullptr;
    if (!target || !target->Selectors().TotalCheckIsValid) return;
    // The target is reset only after a successful pickup, because Insert may have removed its
    // object from the world.
    if (Insert(TakeTargetItem(*target))) target->ResetTargetGameObject();
}

void InventoryObject::DropItem(const InventoryActionDataObject& action) {
    InventorySlotObject* slot = GetSlotByItemName(action.ItemName);
    if (!slot || slot->Amount() == 0) return;

    // Without a child of that name the item drops relative to the owner itself.
    const Transform* parent = SystemTools::FindChildByName(action.ParentName, OwnerTransform());
    const Quat rotation = InventorySlotObject::DrawDropRotation();
    const Vec3 position = PositionTools::FixTransformPoint(parent ? parent : OwnerTransform(), action.Offset());
    // A mounted object is handed out as it is. If the slot has none to give, GiveItem leaves the
    // amount alone and DropCopy spawns one from the register, so one path or the other takes the
    // item off.
    if (!slot->GiveItem(position, rotation)) slot->DropCopy(position, rotation);
}

void InventoryObject::ChangeParent(const InventoryActionDataObject& action) {
    InventorySlotObject* slot = GetSlotByItemName(action.ItemName);
    // The object is not moved across. SetSlotName refreshes the slot, which removes an object
    // lying outside the new parent, then adopts a child of the item's name there or spawns a new
    // copy. The amount stays the same.
    if (slot && slot->Amount() > 0 && slot->ItemObject()) slot->SetSlotName(action.ParentName);
}

}  // namespace Vorn::Creatures::inline Objects
