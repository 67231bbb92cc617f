/*
 * Checks the figures, damage and prices that the weapon tables give for the levels saved in the
 * profile, and what they give when the profile cannot be used. Tests write lists to the store and
 * ask again without stepping a frame, so the answers have to come from the store's present
 * content. The last test covers how a new profile is filled and what a later run leaves alone.
 */
#include <gmock/gmock.h>

#include "game/kit/range_test.h"
#include "game/meta/get_last_inventory.h"
#include "platform/services/analytics.h"

namespace {

using platform::CheckedStore;
using testing::ElementsAre;

class WeaponTablesTest : public RangeTest {
protected:
    WeaponTablesTest() { Enter(); }

    // Gathers five figures for one comparison; expected tuples must keep this order: clip,
    // stability, reload, fire rate, zoom.
    auto FiguresOf(std::string_view id) {
        return std::tuple(Stats().GetWeaponClipSize(id), Stats().GetWeaponStability(id),
                          Stats().GetWeaponReloadRate(id), Stats().GetWeaponFireRate(id),
                          Stats().GetWeaponZoomRate(id));
    }
    // Replaces whole lists, so it needs one level for each weapon bought; the new profile has just
    // the pistol.
    static void SetEveryKind(const std::vector<int>& levels) {
        for (const std::string_view kind : profile::kUpgradeKinds) CheckedStore().SetIntArray(kind, levels);
    }
};

TEST_F(WeaponTablesTest, FiguresFollowTheSavedLevels) {
    EXPECT_EQ(FiguresOf("1Pistol"), std::tuple(7, 50, 2.7f, 1.5f, 1.0f));
    EXPECT_EQ(Stats().GetWeaponDamage(), 1);
    SetEveryKind({9});
    EXPECT_EQ(FiguresOf("1Pistol"), std::tuple(16, 140, 1.5f, 2.4f, 10.0f));
    Stats().is_epic_enabled = true;
    // Being epic triples the damage, so the table's own figure at level 9 is 40.
    EXPECT_EQ(Stats().GetWeaponDamage(), 120);
}

TEST_F(WeaponTablesTest, AProfileThatCannotBeUsedGivesTheFallbacks) {
    const std::tuple unverified(1, 1, 10.0f, 10.0f, 0.1f);
    // A known weapon that is not bought has its own fallbacks, which differ from those of an
    // unknown name in stability and fire rate.
    EXPECT_EQ(FiguresOf("8Ak47"), std::tuple(1, 10, 10.0f, 0.1f, 0.1f));
    EXPECT_EQ(FiguresOf("Slingshot"), unverified);

    Stats().is_epic_enabled = true;
    // Levels run from 0 to 9. These lists have no entry for the pistol, one past the top and one
    // below zero, and all end in the same fallbacks.
    for (const std::vector<int>& levels : {std::vector<int>{}, {10}, {-1}}) {
        SetEveryKind(levels);
        EXPECT_EQ(FiguresOf("1Pistol"), unverified);
        EXPECT_EQ(Stats().GetWeaponDamage(), 1);
        EXPECT_EQ(Stats().GetCurrentUpgradeLevel("1Pistol", "Clip"), 0);
        EXPECT_EQ(Stats().GetWeaponUpgradePrice("1Pistol", "Clip", 0), 10'000'000);
    }

    SetEveryKind({0});
    CheckedStore().SetIntArray("Body", {9});
    // Copies the stored text as it is, past the checked store. What verifies under one key must
    // not verify under another, so the fire rate is the fallback of 10 and not the figure for
    // level 9.
    platform::PlainStore().SetString("Muzzle", platform::PlainStore().GetString("Body"));
    EXPECT_EQ(Stats().GetWeaponFireRate("1Pistol"), 10);
}

TEST_F(WeaponTablesTest, AHitWithAGunThatHasNoLevelsDoesOneWhateverTheBullets) {
    Stats().is_epic_enabled = true;
    // The pistol at level 0 does 1, tripled to 3.
    EXPECT_EQ(Stats().GetWeaponDamage(), 3);
    for (const std::string id : {"8Ak47", "i_grenade"}) {
        // Wielding without buying leaves these without levels, and the fallback of 1 is not
        // tripled.
        Wield(id);
        EXPECT_EQ(Stats().GetWeaponDamage(), 1) << id;
    }
    Player().Unwield.Send();
    RunFor(1);
    EXPECT_EQ(Stats().GetWeaponDamage(), 1);
    platform::DestroyNow(&Find("AdvancedPlayer"));
    EXPECT_EQ(Stats().GetWeaponDamage(), 1);
}

TEST_F(WeaponTablesTest, AnUpgradeCostsWhatTheNextLevelDoes) {
    Buy("16M87t", 6);
    Buy("12Scar", 8);
    Buy("14Svd", 9);
    // At level 6 the price is that of level 7, in either currency.
    EXPECT_EQ(Stats().GetWeaponUpgradePrice("16M87t", "Scope", WeaponStats::Gold), 2500);
    EXPECT_EQ(Stats().GetWeaponUpgradePrice("16M87t", "Scope", WeaponStats::Gem), 16);
    EXPECT_EQ(Stats().GetWeaponUpgradePrice("12Scar", "Grip", WeaponStats::Gold), 3300);
    EXPECT_EQ(Stats().GetWeaponUpgradePrice("12Scar", "Damage", WeaponStats::Gem), 0);
    // Level 9 is the last, and -1 says that there is nothing more to buy.
    EXPECT_EQ(Stats().GetWeaponUpgradePrice("14Svd", "Body", WeaponStats::Gold), -1);
    EXPECT_EQ(Stats().GetWeaponUpgradePrice("1Pistol", "Paint", WeaponStats::Gold), 10'000'000);
    EXPECT_EQ(Stats().GetWeaponPrice("12Scar", 3), 10'000'000);
    EXPECT_EQ(Stats().GetItemName("i_nothing"), "");
}

TEST_F(WeaponTablesTest, TheFirstRunMakesTheProfileAndLaterRunsOnlyAMissingName) {
    const std::string run_id = platform::Engine::State<platform::Analytics>().SessionId();
    // Takes the last seven characters of the session id, which must have at least that many or
    // substr throws.
    const std::string default_name = "Player_" + run_id.substr(run_id.size() - 7);
    EXPECT_THAT(profile::VerifiedLoadout().value(), ElementsAre("1Pistol", "0", "0", "0"));
    for (const auto& [key, value] : {std::pair("Gold", 1000),
                                     {"Silver", 10},
                                     {"Gem", 10},
                                     {"Energy", 10},
                                     {"Current_Mission", 1},
                                     {"Last_Mission", 1},
                                     {"i_cannedfish", 0}}) {
        EXPECT_EQ(profile::VerifiedInt(key), value) << key;
    }
    EXPECT_EQ(CheckedStore().GetFloat("look_sensitivty"), 5);

    // Moves the gold away from its starting 1000, so that a later run which filled the profile
    // again would show up at the end.
    profile::Add("Gold", -400);
    for (const auto& [stored, expected] : {std::pair<std::string, std::string>("Ada", "Ada"), {"", default_name}}) {
        CheckedStore().SetString("player_name", stored);
        // Making the component afresh and stepping once acts as another run of the game on the
        // same profile.
        Make<GetLastInventory>();
        Step();
        EXPECT_EQ(CheckedStore().GetString("player_name"), expected);
    }
    EXPECT_EQ(profile::VerifiedInt("Gold"), 600);
}

}  // namespace
