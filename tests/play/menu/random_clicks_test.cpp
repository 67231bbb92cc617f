/*
 * Plays the menu at random and checks after each click that the stored profile still makes sense.
 * The test gives a starting wealth that grows with the seed, then repeats a cycle of one click,
 * one step, a return to the menu if the click led out of it, and a check of the profile. The cycle
 * ends at the first failure, so the state that broke a rule is the one reported.
 */
#include <set>

#include "game/meta/profile.h"
#include "game/play/weapon_stats.h"
#include "platform/ui/event_system.h"
#include "play/menu/menu_test.h"

namespace {

using platform::CheckedStore;

class MenuMonkeyTest : public MenuTest, public testing::WithParamInterface<int> {
protected:
    /// Clicks a widget that is shown, and mostly one that is not covered.
    void ClickSomething(platform::Random& dice) {
        // When no try finds an uncovered widget, the last pixel tried is clicked all the same.
        constexpr int kTries = 20;
        const auto widgets = platform::FindComponents<platform::Widget>();
        Vec2 pixel;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            const platform::Widget* widget = widgets[dice.Range(0, static_cast<int>(widgets.size()))];
            // The tabs are always there, and would keep it from finishing anything.
            if (widget->Object().Name().starts_with("tab_") && dice.Range(0, 4) > 0) continue;
            pixel = platform::PlacementOf(widget->Object()).Area.Center();
            if (platform::EventSystem::WidgetAt(pixel) == widget) break;
        }
        ClickAt(pixel);
    }

    static void CheckProfile() {
        for (const char* key : {"Gold", "Silver", "Gem", "Energy"}) ASSERT_GE(Held(key), 0) << key;
        for (const std::string_view item : WeaponStats::ItemNames) ASSERT_GE(Held(item), 0) << item;
        const std::vector<std::string> owned = Stored("PurchasedWeapons");
        const std::set<std::string> distinct(owned.begin(), owned.end());
        // A weapon bought twice would make the set smaller than the list.
        ASSERT_EQ(distinct.size(), owned.size());
        ASSERT_FALSE(distinct.contains("i_grenade"));
        for (const std::string_view kind : profile::kUpgradeKinds) {
            // The level arrays run parallel to the list of owned weapons, so a purchase must
            // lengthen all of them together.
            ASSERT_EQ(CheckedStore().GetIntArray(kind).size(), owned.size()) << kind;
        }
        const profile::Loadout loadout = profile::ReadLoadout();
        ASSERT_TRUE(distinct.contains(loadout[0]));
        // The second slot may be empty, written "0", but may not repeat the first.
        ASSERT_TRUE(loadout[1] == "0" || (distinct.contains(loadout[1]) && loadout[1] != loadout[0]));
    }
};

TEST_P(MenuMonkeyTest, RandomClicksKeepTheProfileSound) {
    constexpr int kClicks = 600;
    platform::Random dice(GetParam());
    Give("Gold", 20'000 * GetParam());
    Give("Gem", 100 * GetParam());
    Give("Last_Mission", 6 * GetParam());
    // A failed ASSERT leaves only CheckProfile, so the loop has to ask for failures itself.
    for (int click = 0; click < kClicks && !HasFailure(); ++click) {
        ClickSomething(dice);
        Step(1, 0.3f);
        if (SceneName() != "Demo1") OpenMenu();
        CheckProfile();
    }
    // A run in which no weapon was bought would have tested little.
    EXPECT_THAT(SentEvents(), testing::Contains(testing::Field(&platform::AnalyticsEvent::Name, "weapon_purchase")));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MenuMonkeyTest, testing::Values(1, 2));

}  // namespace
