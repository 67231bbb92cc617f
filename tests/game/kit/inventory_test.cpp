/*
 * Exercises an inventory's bookkeeping: loading a bank of units from a reserve, refusing or
 * trimming gifts by cap and by space, and restoring a saved state. The types are shared objects
 * that a test can alter while the inventory already holds them, so a new capacity counts at the
 * next reload. Gifts and deductions come as direct calls or as events sent to the inventory's
 * object.
 */
#include "game/play/kit/inventory/inventory.h"

#include "support/scene_test.h"

namespace {

class KitInventoryTest : public SceneTest {
protected:
    KitInventoryTest() {
        m_Rifle->Unit = m_Rounds;
        m_Rifle->Capacity = 30;
    }

    // Reads through the result of GetItem without a check, so the rifle has to be held when this
    // is called.
    int Loaded() { return static_cast<rk_UnitBankInstance*>(m_Inventory.GetItem(m_Rifle))->Count; }

    rk_Inventory& m_Inventory = Make<rk_Inventory>();
    rk_Inventory::UnitType m_Rounds = std::make_shared<rk_UnitType>();
    rk_Inventory::BankType m_Rifle = std::make_shared<rk_UnitBankType>();
    rk_Inventory::ItemType m_Key = std::make_shared<rk_ItemType>();
};

TEST_F(KitInventoryTest, AReloadTakesOnlyWhatTheBankHoldsAtItsPresentCapacity) {
    m_Inventory.TryGiveUnitBank(m_Rifle, 28, 0);
    m_Inventory.TryGiveUnits(m_Rounds, 5);
    // From 28 rounds to 30 takes 2 of the 5 in reserve and leaves 3; the second call finds the
    // bank full.
    EXPECT_TRUE(m_Inventory.TryReload(m_Rifle, 0));
    EXPECT_FALSE(m_Inventory.TryReload(m_Rifle, 0));
    EXPECT_EQ(Loaded(), 30);
    EXPECT_EQ(m_Inventory.GetUnitCount(m_Rounds), 3);

    // Without a limit the whole reserve goes in: 30 + 3 = 33.
    m_Rifle->Capacity = rk_Inventory::kUnlimited;
    EXPECT_TRUE(m_Inventory.TryReload(m_Rifle, 0));
    EXPECT_EQ(Loaded(), 33);
    EXPECT_FALSE(m_Inventory.TryReload(&m_Inventory.GetInternalUnitBank(m_Rounds)));
    EXPECT_EQ(CountLogged("could not identify a target item"), 1);
}

TEST_F(KitInventoryTest, ADisposableBankArrivesFullAndGoesWhenEmpty) {
    m_Rifle->Reloadable = false;
    m_Rifle->RemoveWhenDepleted = true;
    m_Inventory.TryGiveItem(m_Rifle, 0);
    m_Inventory.TryGiveUnits(m_Rounds, 5);
    // The gift named no count, so the bank came with its capacity of 30, and one less is 29.
    EXPECT_TRUE(m_Inventory.TryDeduct(m_Rifle, 0, 1));
    EXPECT_FALSE(m_Inventory.TryReload(m_Rifle, 0));
    EXPECT_EQ(Loaded(), 29);
    EXPECT_TRUE(m_Inventory.TryDeduct(m_Rifle, 0, 29));
    EXPECT_FALSE(m_Inventory.HaveItem(m_Rifle));
}

TEST_F(KitInventoryTest, CapsLimitGiftsButNotSetCounts) {
    m_Inventory.CapsEnabled = m_Inventory.AllowOnlyListed = true;
    // An item with no cap of its own counts as unlisted and is refused.
    EXPECT_FALSE(m_Inventory.TryGiveItem(m_Key, 0));
    m_Inventory.SetItemCap(m_Key, 2);
    m_Inventory.TryGiveItems(m_Key, 5);
    EXPECT_EQ(m_Inventory.GetItemCount(m_Key), 2);

    m_Inventory.SetItemCount(m_Key, 4);
    m_Inventory.SetItemCount(m_Rounds, 300);
    EXPECT_EQ(m_Inventory.GetItemCount(m_Key), 4);
    EXPECT_EQ(m_Inventory.GetItemCount(m_Rounds), 300);
    EXPECT_FALSE(m_Inventory.TryGiveUnits(m_Rounds, 1));
    // The third argument applies the new cap to what is already held, so 4 keys become 1.
    m_Inventory.SetItemCap(m_Key, 1, true);
    EXPECT_EQ(m_Inventory.GetItemCount(m_Key), 1);
}

TEST_F(KitInventoryTest, SpaceCutsUnitsThatTakeRoom) {
    struct Case {
        rk_Inventory::Mode Mode;
        float Total, UnitSpace;
        int Reserve;
    };
    using enum rk_Inventory::Mode;
    m_Rifle->Space = 10;
    m_Inventory.SpaceEnabled = true;
    // By weight the 30 loaded rounds count too: 10 + 30 * 2 = 70 of 75, with room for 2 more. By
    // volume only the rifle's 10 counts, and 65 / 2 gives 32. Units of no size fit even when the
    // rifle fills the space, and a total of -1 sets no limit.
    for (const Case& each : {Case{Weight, 75, 2, 2}, {Volume, 75, 2, 32}, {Weight, 10, 0, 500}, {Weight, -1, 2, 500}}) {
        m_Inventory.Clear();
        m_Inventory.SpaceMode = each.Mode;
        m_Inventory.SetTotalSpace(each.Total);
        m_Rounds->Space = each.UnitSpace;
        EXPECT_TRUE(m_Inventory.TryGiveItem(m_Rifle, 0));
        m_Inventory.TryGiveUnits(m_Rounds, 500);
        EXPECT_EQ(m_Inventory.GetUnitCount(m_Rounds), each.Reserve);
    }
}

TEST_F(KitInventoryTest, PickupsReachAnEnabledInventoryAndAResetUndoesThem) {
    m_Inventory.TryGiveUnitBank(m_Rifle, 12, 0);
    m_Inventory.SaveInitialState();
    EXPECT_TRUE(target_events::kTryDeduct.Send(m_Inventory.Object(), m_Rifle, 0, 5));
    EXPECT_TRUE(target_events::kTryGiveItem.Send(m_Inventory.Object(), m_Key, 0));
    m_Inventory.SetEnabled(false);
    EXPECT_FALSE(target_events::kTryGiveItem.Send(m_Inventory.Object(), m_Key, 0));

    // The reset works although the inventory is still disabled.
    m_Inventory.Reset();
    EXPECT_EQ(Loaded(), 12);
    EXPECT_FALSE(m_Inventory.HaveItem(m_Key));
}

}  // namespace
