/*
 * Checks how items move between inventories, slots and the world, from single slot writes up to
 * creatures that collect, steal and die. Most tests load a walker from JSON and call its inventory
 * directly; the later ones let interactors and behaviour rules do the work over several frames. A
 * slot may be a mere count or be bound to a child of the same name, where it also shows a real
 * object. Picked-up and dropped axes usually pass through the axe's reference group, so the counts
 * of active and suspended objects tell whether anything was lost or doubled.
 */
#include "creatures/core/inventory/inventory.h"

#include <set>

#include "creatures/core/core_fixture.h"
#include "creatures/core/inventory/inventory_action.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace Vorn::Creatures {
namespace {

class CreatureInventoryTest : public CreatureCoreTest {
protected:
    // Slots are bound to limbs by name, so a SlotName of Hand refers to this child. Its offset of
    // (1, 1, 0) makes a shown item's place easy to recognise.
    static constexpr const char* kLimbs =
        R"(, "children": [{"name": "Hand", "position": [1, 1, 0]}, {"name": "Back"}])";
    static constexpr const char* kAxeGroup = R"("ReferenceGroupObjects": [{"EntityGameObject": "@axe"}])";

    // Loads the axe's reference group along with the walker, since dropping an item given only by
    // name needs something to make the object from.
    InventoryObject& LoadInventory(const std::string& settings) {
        LoadWorld(Walker(R"("Status": {"Inventory": {)" + settings + "}}", kLimbs), kAxeGroup);
        return Zombie().Status().Inventory();
    }
    static std::vector<int> Amounts(const InventoryObject& inventory) {
        std::vector<int> amounts;
        for (const auto& slot : inventory.Slots()) amounts.push_back(slot->Amount());
        return amounts;
    }
};

TEST_F(CreatureInventoryTest, InsertingByNameFillsSlotsAndAnswersTheRest) {
    const std::string half_full = R"("Slots": [{"ItemName": "Axe", "Amount": 1, "MaxAmount": 2})";
    // Rest is what could not be stored or removed. In the second case the half-full slot has room
    // for one of three, so all three go to the slot that can take them whole. In the third no slot
    // can, so one goes to each and one is left. Removing 5 from a slot that holds 1 empties it and
    // answers -4.
    const struct {
        std::string Settings;
        int Amount, Rest;
        std::vector<int> After;
    } cases[] = {{"", 5, 0, {5}},
                 {half_full + R"(, {"MaxAmount": 5}])", 3, 0, {1, 3}},
                 {half_full + ", {}]", 3, 1, {2, 1}},
                 {half_full + R"(], "UseStaticSlots": true)", 3, 2, {2}},
                 {half_full + "]", -5, -4, {0}}};
    for (const auto& each : cases) {
        InventoryObject& inventory = LoadInventory(each.Settings);
        EXPECT_EQ(inventory.Insert("Axe", each.Amount), each.Rest) << each.Settings;
        EXPECT_EQ(Amounts(inventory), each.After) << each.Settings;
        // An emptied slot must not count as having the item, which is what the negative case
        // checks.
        EXPECT_EQ(inventory.ItemExists("Axe"), each.Amount > 0);
    }
}

TEST_F(CreatureInventoryTest, AnotherInventoryKeepsWhatDoesNotFitAndItselfChangesNothing) {
    InventoryObject& inventory =
        LoadInventory(R"("UseStaticSlots": true, "Slots": [{"ItemName": "Axe", "Amount": 1, "MaxAmount": 4}])");
    // Handing an inventory to itself must be caught, because clearing the target before reading
    // the source would wipe both.
    inventory.Insert(&inventory);
    inventory.Copy(&inventory);
    inventory.SetSlots(&inventory.Slots());
    EXPECT_EQ(Amounts(inventory), std::vector{1});

    InventoryObject chest;
    chest.Insert("Axe", 5);
    // The slot holds 1 of 4 and static slots forbid a new one, so 3 of the chest's 5 axes move and
    // 2 stay. Nothing is lost or doubled.
    inventory.Insert(&chest);
    EXPECT_EQ(inventory.SlotItemAmount(0, "Axe"), 4);
    EXPECT_EQ(chest.SlotItemAmount("Axe"), 2);
    chest.Drop(0);
    EXPECT_EQ(chest.SlotItemAmount("Axe"), 2) << "without an owner there is nowhere to drop";
}

TEST_F(CreatureInventoryTest, EachPickUpTakesASlotAndLeavesTheWorld) {
    InventoryObject& inventory = LoadInventory("");
    std::vector<SceneObject*> axes;
    for (int i = 0; i < 3; ++i) axes.push_back(WorldManager::Spawn(Group("Axe").ReferenceGameObject(), {}, {}));
    // Unlike insertion by name, each object picked up gets a slot of its own. The objects are
    // suspended in their group and not destroyed, so inserting the first one again is refused.
    for (SceneObject* axe : axes) EXPECT_TRUE(inventory.Insert(axe));
    EXPECT_EQ(Amounts(inventory), std::vector({1, 1, 1}));
    EXPECT_EQ(Group("Axe").SuspendedObjectsCount(), 3);
    EXPECT_FALSE(inventory.Insert(axes[0]));

    // The slot remembers a name and an amount, not which object went in. Dropping from the second
    // slot therefore brings back the axe that was suspended first.
    inventory.Drop(1);
    EXPECT_EQ(PositionOf(*axes[0]), Vec3(0, 5, 3));
    EXPECT_EQ(inventory.SlotItemName(1), "");
}

TEST_F(CreatureInventoryTest, NamesAndCapacitiesAreCheckedOnEveryWrite) {
    InventorySlotObject slot;
    // The capacity never falls below 1, which also keeps the percentage from dividing by zero.
    slot.SetMaxAmount(-4);
    EXPECT_EQ(slot.MaxAmount(), 1);
    slot.SetMaxAmount(4);
    slot.SetItemName("  ");
    slot.SetAmount(3);
    EXPECT_EQ(slot.Amount(), 0) << "a blank name holds nothing";
    EXPECT_EQ(slot.ItemName(), "");
    slot.SetItemName("Axe");
    // The amount is set again after the name because the earlier 3 was refused, not stored for
    // later. One of four gives 25 percent.
    slot.SetAmount(1);
    EXPECT_EQ(slot.AmountInPercent(), 25);

    LoadWorld(R"({"name": "Crate", "components": {"VornCreatureEntity": {}}})");
    EXPECT_EQ(InventoryObject::GetInventory(&Find("Crate")), nullptr) << "a plain entity carries nothing";
}

TEST_F(CreatureInventoryTest, RandomAmountsNeverFillTheSlot) {
    std::set<int> amounts;
    // The upper bound is exclusive: a maximum of 3 yields 0, 1 or 2. If the draws are even, 30
    // loads miss one of these values about once in 60,000 runs.
    for (int i = 0; i < 30; ++i) {
        amounts.insert(LoadInventory(R"("Slots": [{"ItemName": "Axe", "MaxAmount": 3, "UseRandomAmount": true}])")
                           .SlotItemAmount(0));
    }
    EXPECT_EQ(amounts, std::set({0, 1, 2}));
}

TEST_F(CreatureInventoryTest, TheDeadScatterTheirItemsEachNearTheOneBefore) {
    InventoryObject& inventory =
        LoadInventory(R"("Slots": [{"ItemName": "Axe", "Amount": 4, "MaxAmount": 4, "DropRange": 1}],
                         "UseDetachOnDie": true)");
    Place("Zombie", {5, 0, 0});
    inventory.DetachOnDie();
    EXPECT_EQ(inventory.SlotItemAmount(0), 0);
    ASSERT_EQ(Group("Axe").ActiveObjectsCount(), 4);
    // Each axe is measured from the one before, and the first from the body, so four axes may
    // spread up to 4 away although DropRange is 1. Height is left out, and the small excess over 1
    // allows for rounding.
    Vec3 previous(5, 0, 0);
    for (const SceneObject* axe : Group("Axe").ActiveObjects()) {
        const Vec3 position = PositionOf(*axe);
        EXPECT_LE(Distance(position.WithY(0), previous.WithY(0)), 1.0001f);
        EXPECT_EQ(axe->Name(), "Axe");
        previous = position;
    }
}

TEST_F(CreatureInventoryTest, ABoundSlotShowsOneObjectWhileItHoldsAny) {
    InventoryObject& inventory =
        LoadInventory(R"("Slots": [{"SlotName": "Hand", "ItemName": "Axe", "MaxAmount": 2, "IsExclusive": true}])");
    InventorySlotObject& slot = *inventory.GetSlotByIndex(0);
    // The 7 is cut to the capacity of 2, yet the hand shows a single object: the count and the
    // shown object are separate.
    slot.SetAmount(7);
    EXPECT_EQ(slot.Amount(), 2);
    ASSERT_EQ(Find("Hand").Children().size(), 1u);

    SceneObject* first = Find("Hand").Children()[0];
    // Giving hands over the very object that was shown, freed from the hand but still at its place
    // in the world. One item remains, so the slot stays equipped.
    EXPECT_EQ(slot.GiveItem(), first);
    EXPECT_EQ(first->Parent(), nullptr);
    EXPECT_EQ(PositionOf(*first), Vec3(1, 1, 0));
    EXPECT_TRUE(slot.IsEquipped());

    slot.SetAmount(0);
    EXPECT_TRUE(Find("Hand").Children().empty());
    // An exclusive slot keeps its item name when empty, so it stays reserved for axes.
    EXPECT_EQ(slot.ItemName(), "Axe");
}

TEST_F(CreatureInventoryTest, RulesCollectMoveAndDropAnItem) {
    // Builds a behaviour mode with one rule that runs a single inventory action on the axe.
    // Switching the mode is then enough to trigger it in the next frame.
    const auto mode = [](const std::string& key, const std::string& action) {
        return R"({"Key": ")" + key +
               R"(", "Rules": [{"Inventory": {"Enabled": true, "ActionList": [{"Enabled": true, "ItemName": "Axe", )" +
               action + "}]}}]}";
    };
    LoadWorld(Walker(R"("Status": {"Inventory": {"Slots": [{"SlotName": "Hand"}]}},
        "Interaction": {"Interactors": [{"Enabled": true, "TargetName": "Axe", "Selectors": {"Priority": 50}, "Behaviour": {"BehaviourModeKey": "TAKE"}}]},
        "Behaviour": {"BehaviourModes": [)" +
                         mode("TAKE", R"("Type": "CollectActiveItem")") + "," +
                         mode("STOW", R"("Type": "ChangeParent", "ParentName": "Back")") + "," +
                         mode("DROP", R"("Type": "DropItem", "DistributionOffset": [0, 1, 2])") + "]}",
                     kLimbs) +
              R"(, {"template": "axe", "position": [0, 0, 9]})");
    const InventoryObject& inventory = Zombie().Status().Inventory();
    // The reference is used again after the drop, so this relies on the same axe being carried and
    // released, not replaced by a copy.
    const auto& collider = Get<platform::BoxCollider>("Axe");

    ASSERT_TRUE(RunUntil([&] { return inventory.SlotItemAmount("Axe") == 1; }, 2));
    EXPECT_EQ(Find("Axe").Path(), "Zombie/Hand/Axe");
    // The collider is off while the axe is carried and must come back when it is dropped, or the
    // axe could not be touched again.
    EXPECT_FALSE(collider.IsEnabled());
    EXPECT_EQ(Zombie().ActiveTargetGameObject(), nullptr);

    Zombie().SetBehaviourModeKey("STOW");
    Step();
    EXPECT_EQ(Find("Axe").Path(), "Zombie/Back/Axe");

    Zombie().SetBehaviourModeKey("DROP");
    Step();
    EXPECT_EQ(Find("Axe").Path(), "Axe");
    EXPECT_TRUE(IsNear(PositionOf(Find("Axe")), {0, 1, 2}));
    EXPECT_TRUE(collider.IsEnabled());
    EXPECT_EQ(inventory.SlotItemName(0), "");
}

TEST_F(CreatureInventoryTest, CollectingACarriedItemTakesItOutOfItsHoldersSlot) {
    // The action names no type and no item, so the default has to collect the current target. Only
    // the holder has a Hand, which keeps the lookup by that name clear.
    const std::string thief = Walker(R"("Interaction": {"Interactors": [
            {"Enabled": true, "TargetName": "Axe", "Selectors": {"Priority": 50}, "Behaviour": {"BehaviourModeKey": "HUNT"}}]},
        "Behaviour": {"BehaviourModes": {"1": {"Rules": [{"Inventory": {"Enabled": true, "ActionList": [{"Enabled": true}]}}]}}})");
    const std::string holder =
        Walker(R"("Status": {"Inventory": {"Slots": [{"SlotName": "Hand", "ItemName": "Axe"}]}})",
               R"(, "name": "Holder", "position": [9, 0, 0])" + std::string(kLimbs));
    LoadWorld(thief + "," + holder, kAxeGroup);
    InventorySlotObject& held = *InventoryObject::GetInventorySlot(&Find("Holder"), "Axe");
    // Filling the bound slot puts a real axe into the holder's hand, which gives the thief
    // something to find.
    held.SetAmount(1);

    ASSERT_TRUE(RunUntil([&] { return Zombie().Status().Inventory().SlotItemAmount("Axe") == 1; }, 2));
    EXPECT_TRUE(held.IsEmpty());
    EXPECT_TRUE(Find("Hand").Children().empty());
}

TEST_F(CreatureInventoryTest, ACarriedEntityOfAnyKindLeavesItsHoldersSlot) {
    const std::string thief = Walker(R"("Interaction": {"Interactors": [{"Enabled": true, "AccessType": "OBJECT",
            "EntityGameObject": "/Holder/Hand/Axe", "Selectors": {"Priority": 50}, "Behaviour": {"BehaviourModeKey": "HUNT"}}]},
        "Behaviour": {"BehaviourModes": {"1": {"Rules": [{"Inventory": {"Enabled": true, "ActionList": [{"Enabled": true}]}}]}}})");
    const std::string holder =
        Walker(R"("Status": {"Inventory": {"Slots": [{"SlotName": "Hand", "ItemName": "Axe"}]}})",
               R"(, "name": "Holder", "position": [9, 0, 0], "children": [{"name": "Hand",
            "children": [{"name": "Axe", "components": {"VornWorldEntity": {}}}]}])");
    LoadWorld(thief + "," + holder, kAxeGroup);
    InventorySlotObject& held = *InventoryObject::GetInventorySlot(&Find("Holder"), "Axe");
    held.SetAmount(1);
    // The slot must adopt the axe already lying in the hand. If it made its own, the thief would
    // take one and the holder would keep the other.
    ASSERT_EQ(held.ItemObject(), &Find("Axe"));

    ASSERT_TRUE(RunUntil([&] { return Zombie().Status().Inventory().SlotItemAmount("Axe") == 1; }, 2));
    EXPECT_TRUE(held.IsEmpty()) << "the holder keeps no copy of what was taken";
    EXPECT_TRUE(Find("Hand").Children().empty());
}

TEST_F(CreatureInventoryTest, ADisabledActionListStillActsAtItsEnd) {
    InventoryObject& inventory = LoadInventory(R"("Slots": [{"ItemName": "Axe", "Amount": 2, "MaxAmount": 2}])");
    InventoryActionObject actions;
    auto& drop = *actions.ActionList().emplace_back(std::make_shared<InventoryActionDataObject>());
    drop.Enabled = drop.UseEnd = true;
    drop.Type = InventoryActionType::DropItem;
    drop.ItemName = "Axe";
    // Copying from itself or from null has to leave the list alone; otherwise the drop entry would
    // be gone before Stop could run it.
    actions.Copy(&actions);
    actions.Copy(static_cast<const InventoryActionObject*>(nullptr));

    // The registry carries no inventory, so stopping there changes nothing. On the creature the
    // UseEnd entry drops one axe, though the list itself was never enabled.
    actions.Stop(&Registry());
    EXPECT_EQ(inventory.SlotItemAmount(0), 2);
    actions.Stop(&Zombie());
    EXPECT_EQ(inventory.SlotItemAmount(0), 1);
    EXPECT_EQ(Group("Axe").ActiveObjectsCount(), 1);
}

TEST_F(CreatureInventoryTest, TheDeadDropTheirItemsLeaveACorpseAndComeBackEmptyHanded) {
    ProvideFile("templates/corpse.json", R"({"name": "Corpse"})");
    LoadWorld(
        Walker(
            R"("Status": {"InitialDurabilityMin": 200, "InitialDurabilityMax": 200, "RemovingDelayMin": 2, "RemovingDelayMax": 2,
        "Corpse": {"Enabled": true, "CorpseReferencePrefab": "@corpse"},
        "Inventory": {"Slots": [{"ItemName": "Axe", "Amount": 3, "MaxAmount": 3, "UseDetachOnDie": true}]}})",
            R"(, "position": [5, 0, 0], "rotation": [0, 40, 0])"),
        kAxeGroup);
    SceneObject& zombie = Find("Zombie");
    Step(5);
    // Each hit of 100 takes half of the 200 durability, so the second one kills.
    zombie.SendMessage("ApplyDamage", 100.0f);
    EXPECT_EQ(Zombie().StatusFitnessInPercent(), 50);
    zombie.SendMessage("ApplyDamage", 100.0f);
    Step(1, 0.02f);
    EXPECT_EQ(Zombie().BehaviourModeKey(), "DEAD");

    // With the step before, 99 steps of 0.02 make 1.98 seconds, just short of the removal delay of
    // 2. The creature must still be there and then vanish within the next 0.07.
    Step(98, 0.02f);
    ASSERT_TRUE(zombie.IsActive());
    ASSERT_TRUE(RunUntil([&] { return !zombie.IsActive(); }, 0.07f, 0.02f));
    // Removal resets the place and the turn of 40 degrees, so nothing of the old life reaches the
    // next spawn.
    EXPECT_EQ(PositionOf(zombie), Vec3::Zero());
    EXPECT_EQ(zombie.GetTransform().Rotation(), Quat::Identity());
    EXPECT_NE(platform::FindObject("Corpse"), nullptr);
    ASSERT_EQ(Group("Axe").ActiveObjectsCount(), 3);
    for (const SceneObject* axe : Group("Axe").ActiveObjects())
        EXPECT_TRUE(axe->GetComponent<platform::RigidBody>()->UseGravity);

    // The pool hands out the same object again. Its health is back to full, but the axes lie in
    // the world, so a refilled slot would double them.
    EXPECT_EQ(WorldManager::Spawn(Group("Zombie").ReferenceGameObject(), {}, {}), &zombie);
    EXPECT_EQ(Zombie().StatusFitnessInPercent(), 100);
    EXPECT_TRUE(Zombie().Status().Inventory().GetSlotByIndex(0)->IsEmpty());
}

}  // namespace
}  // namespace Vorn::Creatures
