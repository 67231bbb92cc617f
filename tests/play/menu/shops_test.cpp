// The first sight of the menu, the shops, the loadout, the crates and the settings.

#include <algorithm>

#include "game/meta/menu/loadout_window.h"
#include "game/meta/menu/menu_scene.h"
#include "game/play/weapon_stats.h"
#include "platform/machines/state_machine.h"
#include "platform/render/screen.h"
#include "platform/ui/elements/image.h"
#include "platform/ui/painter.h"
#include "platform/ui/widgets/button.h"
#include "play/menu/menu_test.h"

namespace {

using platform::AnalyticsEvent;
using platform::CheckedStore;
using testing::ElementsAre;

// Drives the shops through clicks and reads back both what is on screen and what is stored.
class MenuShopTest : public MenuTest {
protected:
    // The tab comes first, because the entry under "content" is looked for in the window which
    // that tab opens.
    void Select(const std::string& tab, const std::string& id) {
        Click(tab);
        Click("content/" + id);
    }
    // Fits purchases that ask for confirmation. Upgrades are charged on the first click, and a
    // purchase without enough money opens another dialog, so the tests click the button directly
    // for those.
    void Buy(std::string_view button) {
        Click(button);
        Click("btn_confirm");
    }
    static std::vector<int> Levels(std::string_view kind) { return CheckedStore().GetIntArray(kind); }
    /// "current_bar upgrade_bar txt_values txt_max" of a row of the open window.
    std::string Row(const std::string& row) {
        // The rows have children of the same names, so the full path of the row is needed to reach
        // the right ones.
        const std::string path = platform::FindObject(row)->Path();
        // The last figure is left out when its text is hidden, so a row without an upgrade to show
        // gives three figures, as in "7 7 1.40", instead of four.
        return std::to_string(BarOf(path + "/current_bar")) + " " + std::to_string(BarOf(path + "/upgrade_bar")) + " " +
               TextOf(path + "/txt_values") + (IsShown(path + "/txt_max") ? " " + TextOf(path + "/txt_max") : "");
    }
    /// The texts of the reward slots that are shown.
    std::vector<std::string> RewardTexts() {
        std::vector<std::string> texts;
        for (const std::string slot : {"rew1", "rew2", "rew3", "rew4"}) {
            // A slot that is not found is passed over, so the result has one text for each reward
            // on show, in slot order.
            if (const SceneObject* shown = platform::FindObject(slot + "/img_reward/txt_reward")) {
                texts.push_back(TextOf(shown->Path()));
            }
        }
        return texts;
    }
};

TEST_F(MenuShopTest, AFirstStartShowsTheNewProfile) {
    EXPECT_THAT((std::array{TextOf("txt_gold"), TextOf("txt_silver"), TextOf("txt_gem")}),
                ElementsAre("1000", "10", "10"));
    EXPECT_EQ(BarOf("bar_energy"), 10);
    EXPECT_EQ(BarOf("bar_exp_level"), 9);
    EXPECT_EQ(menu::ActiveWindowName(), "Windows");

    Click("tab_loadout");
    EXPECT_EQ(SpriteOf("weapon_1/img"), "weapon_1Pistol");
    EXPECT_EQ(TextOf("weapon_1/name"), "9MM BERETTA");
    // An empty slot carries the "additem" picture in place of a weapon or item.
    for (const std::string slot : {"weapon_2", "item_1", "item_2"}) EXPECT_EQ(SpriteOf(slot + "/img"), "additem");
    EXPECT_TRUE(IsShown("AllWeapons/1Pistol"));

    Click("tab_play");
    EXPECT_EQ(TextOf("txt_mission_no"), "MISSION 1/20");
    EXPECT_EQ(TextOf("txt_weapon1_power"), "62");
    // Going back to the play tab must also take away the 3D preview that the loadout had switched
    // on.
    EXPECT_FALSE(IsShown("txt_weapon2_name") || IsShown("AllWeapons/1Pistol") || IsShown("Loadout_Window"));
}

TEST_F(MenuShopTest, TheBackdropCoversAWindowOfAnyShapeInItsOwnProportions) {
    const auto& sprite = Get<platform::Image>("Backdrop").Sprite;
    ASSERT_TRUE(sprite);
    const auto is_backdrop = [&](const platform::PaintedShape& painted) {
        const auto* panel = std::get_if<platform::PanelShape>(&painted.Shape);
        return panel && panel->Picture == sprite;
    };
    for (const auto& [width, height] : {std::pair{2340, 1080}, {700, 700}}) {
        platform::SetScreenSize(width, height);
        // Painting comes after the change of screen size, so the shapes are those of the new size.
        const std::vector<platform::PaintedShape> shapes = platform::PaintCanvases();
        const auto backdrop = std::ranges::find_if(shapes, is_backdrop);
        ASSERT_NE(backdrop, shapes.end()) << width << 'x' << height;
        const platform::Rect& area = std::get<platform::PanelShape>(backdrop->Shape).Area;
        // Multiplying crosswise compares the two aspect ratios without a division: width / height
        // of the area equals width / height of the sprite.
        EXPECT_FLOAT_EQ(area.Width * sprite->Size().y, area.Height * sprite->Size().x) << width << 'x' << height;
        // The backdrop may stick out over the edges of the screen but may not leave a strip
        // uncovered, which is the price of keeping its proportions in a square window as well as
        // in a wide one.
        EXPECT_TRUE(area.X <= 0 && area.Y <= 0 && area.X + area.Width >= width && area.Y + area.Height >= height)
            << width << 'x' << height;
    }
}

TEST_F(MenuShopTest, TheTopBarSkipsWhatFailsItsCheckAndMendsANegativeEnergy) {
    // Writing past the checked store leaves the gold without a matching check, so the bar keeps
    // its old text of 1000 instead of showing 99999.
    platform::PlainStore().SetInt("Gold", 99999);
    Give("Gem", 7);
    Give("Energy", -1);
    // With one text gone, the bar must still go on to fill in the gems and the energy.
    platform::DestroyNow(&Find("txt_silver"));
    Helper().SetCoins();
    EXPECT_EQ(TextOf("txt_gold"), "1000");
    EXPECT_EQ(TextOf("txt_gem"), "7");
    EXPECT_EQ(BarOf("bar_energy"), 0);
    // The negative value is not just drawn as 0, it is also replaced in the store.
    EXPECT_EQ(Held("Energy"), 0);
}

TEST_F(MenuShopTest, AWeaponIsBoughtUpgradedAndEquipped) {
    Select("tab_weapons", "6Mp5ka4");
    EXPECT_EQ(TextOf("buy_with_gold/txt_price"), "1200");
    // The new profile has 1000 gold and the weapon costs 1200, so the click leads to the dialog
    // about missing gold and nothing is added.
    Click("buy_with_gold");
    Click("No_Gold_Dialog/Dialog/btn_close");
    EXPECT_THAT(Stored("PurchasedWeapons"), ElementsAre("1Pistol"));

    // The purchase takes 1200 of these 2500, leaving 1300, and the upgrade further down takes 350
    // more, leaving 950.
    Give("Gold", 2500);
    Buy("buy_with_gold");
    EXPECT_EQ(TextOf("txt_gold"), "1300");
    EXPECT_THAT(Stored("PurchasedWeapons"), ElementsAre("1Pistol", "6Mp5ka4"));
    EXPECT_EQ(SentEvents().back(),
              (AnalyticsEvent{"weapon_purchase", {{"item_name", "6Mp5ka4"}, {"buy_type", 0}, {"item_price", 1200}}}));
    EXPECT_FALSE(IsShown("buy_with_gold") || IsShown("buy_with_gem"));

    Click("btn_equip");
    EXPECT_EQ(TextOf("img_slot1/name"), "9MM BERETTA");
    EXPECT_TRUE(IsShown("img_slot2/txt_item"));
    Click("Dialog/item2");
    // The loadout holds two weapons followed by two items, with "0" for an empty place. The
    // dialog's item2 is therefore index 1 when a weapon is being equipped.
    EXPECT_THAT(Stored("EquippedWeapons"), ElementsAre("1Pistol", "6Mp5ka4", "0", "0"));

    Click("tab_play");
    Click("weapon2_upgrade_btn");
    // A weapon that is not owned has no entry among the upgrades.
    EXPECT_FALSE(IsShown("content/8Ak47"));
    Click("btn_damage");
    EXPECT_EQ(TextOf("buy_with_gold/txt_price"), "350");
    Click("buy_with_gold");
    EXPECT_EQ(TextOf("txt_gold"), "950");
    EXPECT_EQ(TextOf("btn_damage/txt_lvl"), "Level 2");
    // There is one level for each owned weapon, in the order of PurchasedWeapons, so the second
    // number belongs to the new weapon. Levels are stored from zero and shown from one, which
    // makes a stored 1 read "Level 2".
    EXPECT_THAT(Levels("Damage"), ElementsAre(0, 1));

    Click("tab_play");
    EXPECT_EQ(TextOf("txt_weapon2_power"), "146");
}

TEST_F(MenuShopTest, TheShopShowsTheFirstAndTheLastLevel) {
    Click("tab_weapons");
    EXPECT_EQ(TextOf("txt_power"), "62");
    EXPECT_EQ(TextOf("txt_power_max"), "911");
    // The bars show how good a value is and not its size: the reload time falls from 2.70 to 1.50
    // while the bar grows from 27 to 68.
    EXPECT_EQ(Row("img_reloadrate"), "27 68 2.70 1.50");
    EXPECT_EQ(Row("img_firerate"), "22 36 1.50 2.40");
    EXPECT_EQ(Row("img_damage"), "5 40 1.00 40.00");
    EXPECT_EQ(Row("img_ammocapacity"), "12 28 7.00 16.00");
    EXPECT_EQ(Row("img_stability"), "33 92 50.00 140.00");
    EXPECT_EQ(Row("img_zoomrate"), "5 50 1.00 10.00");
}

TEST_F(MenuShopTest, AnUpgradeIsPreviewedUntilTheLastLevel) {
    // Paying in silver hands over the revolver and takes nothing: silver stays at the 10 of a new
    // profile, and the gold is still whole when the clip is paid for below.
    Helper().PurchaseWeapon("2Revolver", WeaponStats::Silver);
    EXPECT_EQ(Held("Silver"), 10);
    CheckedStore().SetIntArray("Muzzle", {0, 2});
    // The revolver is the second weapon owned, so its levels are at index 1. Its clip stands one
    // step short of level 9, the last, so that a single purchase reaches the end.
    CheckedStore().SetIntArray("Clip", {0, 8});
    Select("tab_upgrades", "2Revolver");
    EXPECT_EQ(TextOf("ptxt_power"), "113.0");
    // Before a part is chosen there is nothing to preview, so both bars agree and the fourth
    // figure is missing.
    EXPECT_EQ(Row("img_firerate"), "7 7 1.40");

    // Each entry gives the button, the row it affects, the figures of that row and the gain in
    // power. The fourth figure is a change and not a new value: the clip holds 13 and would gain
    // 1. A small change need not move the bar, as the muzzle shows with 7 and 7.
    const std::array<std::string, 4> previews[] = {{"btn_damage", "img_damage", "7 11 3.00 4.00", "80"},
                                                   {"btn_grip", "img_reloadrate", "23 27 2.80 0.10", "0.2"},
                                                   {"btn_muzzle", "img_firerate", "7 7 1.40 0.10", "0.4"},
                                                   {"btn_body", "img_stability", "33 39 50.00 10.00", "3"},
                                                   {"btn_scope", "img_zoomrate", "1 2 1.00 1.00", "2"},
                                                   {"btn_clip", "img_ammocapacity", "23 24 13.00 1.00", "2"}};
    for (const auto& [button, row, figures, gain] : previews) {
        // Choosing a part only previews it. The levels are not touched until a buy button is
        // clicked.
        Click(button);
        EXPECT_EQ(Row(row), figures);
        EXPECT_EQ(TextOf("ptxt_power_max"), gain) << button;
    }

    // The 10 gems of a new profile do not pay for this upgrade, so it is refused before the gold
    // purchase succeeds.
    Click("buy_with_gem");
    Click("No_Gem_Dialog/Dialog/btn_close");
    Click("buy_with_gold");
    EXPECT_EQ(Held("Gold"), 1000 - 650);
    EXPECT_EQ(TextOf("btn_clip/txt_lvl"), "Maximum Level");
    EXPECT_FALSE(IsShown("buy_with_gold") || IsShown("ptxt_power_max"));
    // At the last level a further purchase is turned down and the stored level stays 9.
    EXPECT_FALSE(Helper().PurchaseWeaponUpgrade("2Revolver", WeaponStats::Gem, "Clip"));
    EXPECT_THAT(Levels("Clip"), ElementsAre(0, 9));
}

TEST_F(MenuShopTest, NothingIsChargedForWhatCannotBeDelivered) {
    // These calls go straight to the helper, past the buttons, with names and kinds of payment
    // that the shop does not offer. Each must be dropped before the gold is touched.
    Helper().PurchaseWeapon("no such", 0);
    Helper().PurchaseWeapon("8Ak47", 3);
    Helper().PurchaseItem("no such", 0);
    Helper().PurchaseItem("i_grenade", -1);
    // Refused in turn for a weapon that is not owned, a kind of payment that upgrades do not take,
    // and a part that does not exist.
    EXPECT_FALSE(Helper().PurchaseWeaponUpgrade("8Ak47", 0, "Grip"));
    EXPECT_FALSE(Helper().PurchaseWeaponUpgrade("1Pistol", 2, "Grip"));
    EXPECT_FALSE(Helper().PurchaseWeaponUpgrade("1Pistol", 0, "Paint"));
    // An empty array has no level for the pistol although the pistol is owned. The upgrade is
    // refused, and the power is given as 0 instead of being worked out from a missing entry.
    CheckedStore().SetIntArray("Body", {});
    EXPECT_FALSE(Helper().PurchaseWeaponUpgrade("1Pistol", 0, "Body"));
    EXPECT_EQ(Helper().CalculateWeaponcurrentPower("1Pistol", "normal"), 0);

    // A list that fails its check cannot be added to or relied on for ownership, so even the
    // pistol's upgrade is refused.
    Tamper("PurchasedWeapons");
    Helper().PurchaseWeapon("6Mp5ka4", 0);
    EXPECT_FALSE(Helper().PurchaseWeaponUpgrade("1Pistol", 0, "Grip"));
    Tamper("i_grenade");
    Helper().PurchaseItem("i_grenade", 0);
    // The attempt is still reported as an event, with a count of 0, although no grenade is added
    // and no gold is taken.
    EXPECT_EQ(std::get<int>(SentEvents().back().Parameters.at("item_count")), 0);

    EXPECT_EQ(Held("Gold"), 1000);
    EXPECT_EQ(Held("i_grenade"), 0);
    EXPECT_THAT(Stored("PurchasedWeapons"), ElementsAre("1Pistol"));
    EXPECT_THAT(Levels("Grip"), ElementsAre(0));
}

TEST_F(MenuShopTest, AnItemIsBoughtEquippedAndDroppedWhenItRunsOut) {
    // Exactly the price of one grenade, so the first purchase empties the gold and the second has
    // to use gems, taking 5 of the 10.
    Give("Gold", 500);
    Click("tab_loadout");
    Click("item_2");
    ASSERT_EQ(menu::ActiveWindowName(), "ItemPurchase_Window");
    EXPECT_FALSE(IsShown("btn_equip") || IsShown("txt_items_counts") || IsShown("i_grenade/txt_count"));

    Buy("buy_with_gold");
    EXPECT_EQ(SentEvents().back(),
              (AnalyticsEvent{"item_purchase",
                              {{"item_name", "i_grenade"}, {"item_count", 1}, {"buy_type", 0}, {"item_price", 500}}}));
    Buy("buy_with_gem");
    EXPECT_EQ(TextOf("txt_gold"), "0");
    EXPECT_EQ(TextOf("txt_gem"), "5");
    EXPECT_EQ(TextOf("i_grenade/txt_count"), "2");

    Click("btn_equip");
    // For an item the dialog's item2 is the last place of the loadout, index 3.
    Click("Dialog/item2");
    EXPECT_EQ(SpriteOf("item_2/img"), "item_i_grenade");
    EXPECT_EQ(TextOf("item_2/count"), "X 2");
    // A filled slot is selected and previewed by a click, whereas the same click on the empty slot
    // opened the shop.
    Click("item_2");
    EXPECT_TRUE(IsShown("AllWeapons/i_grenade") && IsShown("item_2/selected_bg"));
    EXPECT_FALSE(IsShown("AllWeapons/1Pistol") || IsShown("weapon_1/selected_bg"));

    Click("tab_items");
    EXPECT_TRUE(IsShown("txt_equiped"));
    EXPECT_FALSE(IsShown("btn_equip") || IsShown("btn_use"));

    OpenMenu();
    // The first reopening shows that an item still in stock keeps its place. Only after the count
    // has dropped below zero does the next one clear the slot and set the count to 0.
    EXPECT_EQ(Stored("EquippedWeapons")[3], "i_grenade");
    Give("i_grenade", -1);
    OpenMenu();
    EXPECT_THAT(Stored("EquippedWeapons"), ElementsAre("1Pistol", "0", "0", "0"));
    EXPECT_EQ(Held("i_grenade"), 0);
}

TEST_F(MenuShopTest, AnEmptySlotAsksForItsShopAndShowsNoPreview) {
    Click("tab_loadout");
    // The pistol is previewed and selected at first, otherwise the empty list at the end would
    // prove nothing.
    ASSERT_TRUE(Find("AllWeapons/1Pistol").IsActiveSelf() && Find("weapon_1/selected_bg").IsActiveSelf());
    // What is shown when the slot asks, before its shop opens.
    std::vector<std::string> received, shown;
    platform::Referable listener;
    // The callback takes its picture while the event is being handled. Looking after the call
    // would be too late, as the opening shop could have hidden the preview by itself.
    Get<platform::StateMachine>("weapon_2").Received.Subscribe(listener, [&](const std::string& event) {
        received.push_back(event);
        for (const std::string slot : {"weapon_1", "weapon_2", "item_1", "item_2"})
            if (Find(slot + "/selected_bg").IsActiveSelf()) shown.push_back(slot);
        for (const SceneObject* preview : Find("AllWeapons").Children())
            if (preview->IsActiveSelf()) shown.push_back(preview->Name());
    });
    // The slot is matched as text, so "01" does not count as "1" and no shop is asked for.
    Get<MenuHelper>("Loadout_Window").Activate3DWeaponObject("01");
    EXPECT_THAT(received, testing::IsEmpty());
    // Slots count from zero here, so "1" is weapon_2, which is empty.
    Get<MenuHelper>("Loadout_Window").Activate3DWeaponObject("1");
    EXPECT_THAT(received, ElementsAre("show_weapon_window"));
    EXPECT_THAT(shown, testing::IsEmpty());
}

TEST_F(MenuShopTest, EveryFilledSlotCanBeClicked) {
    const std::array<std::string, 4> slots = {"weapon_1", "weapon_2", "item_1", "item_2"};
    // The buttons start out disabled so that the test sees the loadout window enable them.
    for (const std::string& slot : slots) Get<platform::Button>(slot).Interactable = false;
    CheckedStore().SetStringArray("PurchasedWeapons", {"1Pistol", "8Ak47"});
    CheckedStore().SetStringArray("EquippedWeapons", {"1Pistol", "8Ak47", "i_grenade", "i_ammobox"});
    Give("i_ammobox", 2);
    Click("tab_loadout");
    EXPECT_EQ(TextOf("item_2/name"), "AMMO BOX");
    EXPECT_EQ(TextOf("item_2/count"), "X 2");
    for (const std::string& slot : slots) EXPECT_TRUE(Get<platform::Button>(slot).Interactable) << slot;
}

TEST_F(MenuShopTest, AShortLoadoutIsLengthenedAndASpoiltOneLeftAlone) {
    CheckedStore().SetStringArray("EquippedWeapons", {"1Pistol"});
    Click("tab_loadout");
    auto& window = Get<MenuItemsWindowGetWeaponList>("Loadout_Window");
    // Setting the first item slot leaves the list of one entry as it is, while setting the second
    // fills the gap with "0" and writes index 3.
    window.SetEquipmentItemSlot1("i_ammobox");
    EXPECT_THAT(Stored("EquippedWeapons"), ElementsAre("1Pistol"));
    window.SetEquipmentItemSlot2("i_grenade");
    Tamper("EquippedWeapons");
    // Once the loadout fails its check the setter writes nothing, so index 0 keeps the pistol.
    window.SetEquipmentWeaponSlot1("8Ak47");
    EXPECT_THAT(Stored("EquippedWeapons"), ElementsAre("1Pistol", "0", "0", "i_grenade"));
}

TEST_F(MenuShopTest, AnItemThatRanOutLeavesAShortLoadoutAsLong) {
    CheckedStore().SetStringArray("EquippedWeapons", {"1Pistol", "0", "i_ammobox"});
    Give("i_ammobox", 0);
    Helper().RefreshEquippedItems();
    // The spent item is replaced by "0" in its place, and the list stays at three entries instead
    // of growing to four.
    EXPECT_THAT(Stored("EquippedWeapons"), ElementsAre("1Pistol", "0", "0"));
}

TEST_F(MenuShopTest, DrinksAndFishRestoreEnergy) {
    // A drink adds 1 and may go past 10, so 10 becomes 11. Fish sets the energy to 10, which fills
    // up 3 but also brings 12 down. A negative energy counts as 0 before the drink is added, so -2
    // becomes 1.
    const std::tuple<std::string, std::string, int, int> meals[] = {{"i_energydrink", "Drink", 10, 11},
                                                                    {"i_cannedfish", "Eat", 12, 10},
                                                                    {"i_cannedfish", "Eat", 3, 10},
                                                                    {"i_energydrink", "Drink", -2, 1}};
    for (const auto& [item, caption, before, after] : meals) {
        Give(item, 1);
        Select("tab_items", item);
        Give("Energy", before);
        EXPECT_EQ(TextOf("btn_use/img/txt"), caption);
        Click("btn_use");
        EXPECT_EQ(BarOf("bar_energy"), after);
        EXPECT_EQ(Held(item), 0);
        EXPECT_FALSE(IsShown("btn_use"));
    }
    // If either the energy or the count of drinks fails its check, neither may change: the drink
    // is not used up and the energy is not raised.
    for (const std::string spoilt : {"Energy", "i_energydrink"}) {
        Give("Energy", 4);
        Give("i_energydrink", 1);
        Tamper(spoilt);
        Helper().UseEquippedItem("i_energydrink");
        EXPECT_EQ(Held("Energy"), 4);
        EXPECT_EQ(Held("i_energydrink"), 1);
    }
}

TEST_F(MenuShopTest, ACratePaysWhatItShows) {
    const struct {
        std::string Crate;
        std::vector<float> Draws;
        std::vector<std::string> Shown;
    } openings[] = {
        {"i_goldbox", {3, 0, 4, 2, 3, 8, 5, 10}, {"12 Gems", "2 Grenade", "3 Canned Fish", "1 Silver Crate"}},
        {"i_silverbox", {3, 1, 1, 3, 2, 4, 4, 5}, {"1000 Gold", "2 First Aid Kit", "1 Ammo Box", "2 Adrenalin"}},
        {"i_bronzebox", {2, 1, 3, 6, 3, 7}, {"1000 Gold", "1 Epic Bullet", "1 Energy Drink"}},
        {"i_bronzebox", {3, 0, 2, 2, 4}, {"2 Gems", "2 Grenade"}}};
    for (const auto& [crate, draws, shown] : openings) {
        Give(crate, 1);
        Select("tab_items", crate);
        EXPECT_TRUE(IsShown("Camera/HolyEffect5"));
        ScriptDraws(draws);
        Click("btn_use");
        // The button is out of reach until the dialog appears, so impatient clicks cannot open a
        // second crate.
        EXPECT_FALSE(CanReach("btn_use"));
        ASSERT_TRUE(RunUntil([&] { return IsShown("Crate_Dialog"); }, 3, 0.1f));
        EXPECT_EQ(RewardTexts(), shown);
        Click("Crate_Dialog/Dialog/btn_close");
        EXPECT_EQ(Held(crate), 0);
        EXPECT_FALSE(IsShown("btn_use"));
    }
    Select("tab_items", "i_goldbox");
    ASSERT_TRUE(IsShown("Camera/HolyEffect5"));
    // The glow belongs to crates, so showing the definition of a drink must switch it off.
    Helper().SetItemDefinitions("i_energydrink");
    EXPECT_FALSE(IsShown("Camera/HolyEffect5"));
    // The totals add up the dialogs: 1000 at the start and twice 1000 from crates make 3000 gold,
    // and 10 + 12 + 2 make 24 gems.
    EXPECT_EQ(TextOf("txt_gold"), "3000");
    EXPECT_EQ(TextOf("txt_gem"), "24");
    EXPECT_EQ(TextOf("i_grenade/txt_count"), "4");
    EXPECT_EQ(Held("i_cannedfish"), 3);
}

TEST_F(MenuShopTest, CratesPayByTheirOdds) {
    constexpr int kOpenings = 4000;
    const struct {
        std::string Crate;
        double Gold, Gems, Bronze, Silver;  ///< The means of one opening.
    } odds[] = {{"i_bronzebox", 250 * 14 / 12.0, 14 / 12.0 + 4 * 2 / 11.0, 0, 0},
                {"i_silverbox", 250 * 2.4, 2.4 + 8 * 3 / 13.0, 2 / 13.0 / 8, 0},
                {"i_goldbox", 250 * 3.75, 3.75 + 12 * 0.3, 0.2 / 9, 0.2 / 9}};
    for (const auto& [crate, gold, gems, bronze, silver] : odds) {
        // Each row starts from zero, so the amounts held afterwards are the sums of its own
        // openings. The helper pays out without a crate being held.
        for (const char* key : {"Gold", "Gem", "i_bronzebox", "i_silverbox"}) Give(key, 0);
        for (int i = 0; i < kOpenings; ++i) Helper().OpenMilitaryCrate(crate);
        EXPECT_NEAR(Held("Gold"), gold * kOpenings, gold * kOpenings * 0.06) << crate;
        EXPECT_NEAR(Held("Gem"), gems * kOpenings, gems * kOpenings * 0.06) << crate;
        // Crates are rare rewards, so their count scatters more and gets a wider margin: a gold
        // crate yields about 0.2 / 9 * 4000 = 89 bronze ones. Where the mean is 0 the margin is 0
        // too, and a single crate would fail the test.
        EXPECT_NEAR(Held("i_bronzebox"), bronze * kOpenings, bronze * kOpenings * 0.35) << crate;
        EXPECT_NEAR(Held("i_silverbox"), silver * kOpenings, silver * kOpenings * 0.35) << crate;
    }
}

TEST_F(MenuShopTest, TheRewardDialogsShowAndPayNothing) {
    menu::ShowReward(menu::ShownReward::Grenade, 1, 2);
    menu::ShowReward(menu::ShownReward::Revolver, 2, 1);
    EXPECT_THAT(RewardTexts(), ElementsAre("2 X GRENADE", "1 X MAGNUM REVOLVER"));
    // Showing a reward in the first slot clears the second, so only one text is left. Gems are
    // counted in pairs here, and 5 pairs read "10 Gems".
    menu::ShowReward(menu::ShownReward::GemPairs, 1, 5);
    EXPECT_THAT(RewardTexts(), ElementsAre("10 Gems"));

    menu::Dialog("Purchase_Reward_Dialog").Show();
    Helper().GiveReward(2, 1, 40);
    // The second call uses the same slot, so the gems take the place of the gold shown before.
    Helper().GiveReward(3, 1, 75);
    EXPECT_EQ(TextOf("gem1/img_reward/txt_reward"), "75 Gem");
    EXPECT_TRUE(IsShown("gem1") && !IsShown("gold1"));
    EXPECT_EQ(Held("Gem"), 10);
}

TEST_F(MenuShopTest, APreviewComesBackAfterARewardOnlyInAWindowThatShowsOne) {
    for (const auto& [tab, comes_back] : {std::pair("tab_home", false), {"tab_play", false}, {"tab_items", true}}) {
        Click(tab);
        // The helper is called in the same way under each tab, so the open window alone decides
        // whether the preview returns.
        Helper().Activate3dWeaponObjectAfterReward(&Find("AllWeapons/8Ak47"));
        EXPECT_EQ(IsShown("AllWeapons/8Ak47"), comes_back) << tab;
    }
}

TEST_F(MenuShopTest, TheSettingsAreStoredAsTheyAreChanged) {
    const std::string first_name = CheckedStore().GetString("player_name");
    Click("tab_settings");
    EXPECT_EQ(TextOf("txt_sensitivty"), "5.00");
    Click("btn_rename");
    TypeText(" & co");
    // Leaving the settings is enough to keep the typed name; no button confirms it.
    Click("tab_play");
    EXPECT_EQ(CheckedStore().GetString("player_name"), first_name + " & co");

    Click("tab_settings");
    ClickAt(PointOn("slider_sensitivty", {0.71f, 0.5f}));
    EXPECT_EQ(TextOf("txt_sensitivty"), "7.50");
    // A click on the slider stores the value at once, without leaving the window. The exact
    // comparison is sound because a float holds 7.5 without rounding.
    EXPECT_EQ(CheckedStore().GetFloat("look_sensitivty"), 7.5f);
}

}  // namespace
