/*
 * Spoils saved entries of a well-stocked player and checks that the game can still be used and
 * that no currency is lost for nothing. Each case takes one group of entries and runs twice: first
 * with values written past the check, then with values written through the checked store. After
 * the spoiling, the test shops and plays like a player. Around these actions it compares the
 * currencies that still pass their check with the goods held.
 */
#include <limits>
#include <map>

#include "game/meta/profile.h"
#include "game/play/names.h"
#include "game/play/weapon_stats.h"
#include "mutation.h"
#include "platform/services/storage/checked_settings.h"
#include "play/reward_steps.h"

namespace {

using platform::CheckedStore;
using platform::PlainStore;
using StoredValue = platform::StoredSettings::Value;
using namespace profile;

constexpr std::string_view kCurrencies[] = {kGold, kGem, kSilver};

/// Each case spoils one group of entries of a player who has been playing for a while.
const std::vector<std::string_view> kEntryGroups[] = {
    {kEquippedWeapons},
    {kPurchasedWeapons},
    {kDamage, kGrip, kBody, kMuzzle, kScope, kClip},
    {kGold, kSilver},
    {kGem, kEnergy, kEnergyNotificationId},
    {kCurrentMission, kLastMission, kLevelType, kLastCheckpointName, kCheckpointActiveEnemyCount},
    {kGrenadeId, kFirstAidKitId, "i_bronzebox", "i_energydrink", kLookSensitivity, kLastAdShowTime, kPlayerName},
    {kDailyLastPlayTime, kDailyWeaponTryLastPlayTime, kDayOfMonth, "DailyLastReward", "DailyLastRewardTime",
     "TimedRewardsTime", kLastMissionFailed, kReturnFromMissionComplete}};

class MutatedProfileTest : public RewardSteps, public testing::WithParamInterface<int> {
protected:
    void MakeSeasonedProfile() {
        StartGame();
        // Claimed now, so that the profile already has a daily reward behind it when its entries
        // are spoilt.
        ClaimDailyReward();
        for (const std::string_view key : kCurrencies) CheckedStore().SetInt(key, 500'000);
        for (const std::string_view item : WeaponStats::ItemNames) CheckedStore().SetInt(item, 2);
        // Each array has two numbers, as many as there are purchased weapons.
        for (const std::string_view kind : kUpgradeKinds) CheckedStore().SetIntArray(kind, {3, 1});
        CheckedStore().SetStringArray(kPurchasedWeapons, {"1Pistol", "5M10"});
        WriteLoadout({"5M10", "1Pistol", std::string(kGrenadeId), std::string(kFirstAidKitId)});
        CheckedStore().SetInt(kLastMission, 3);
    }

    // A missing entry comes as null, for which get_if gives null too, so it gets an odd value. So
    // does every number. Text is altered three times out of four, and otherwise replaced by an odd
    // value, often of another type.
    StoredValue Mutate(const StoredValue* value) {
        using Ints = std::numeric_limits<int>;
        const StoredValue odd[] = {-1, 0, 99, Ints::max(), Ints::min(), std::nanf(""), -1e30f, "", "[]", "[-1,99]"};
        const auto* text = std::get_if<std::string>(value);
        return text && !m_Dice.OneIn(4) ? MutateText(*text, m_Dice) : m_Dice.Pick(odd);
    }

    /// With `signs`, as by someone who has found the keys.
    void Spoil(std::string_view key, bool signs) {
        const StoredValue value = Mutate(PlainStore().Find(key));
        // Written past the checked store. One time in four the entry is deleted instead.
        if (!signs) return m_Dice.OneIn(4) ? PlainStore().Delete(key) : PlainStore().Set(key, value);
        // The checked store has a setter for each type, and only the one that matches the type
        // held by the value is called.
        if (const auto* number = std::get_if<int>(&value)) CheckedStore().SetInt(key, *number);
        if (const auto* real = std::get_if<float>(&value)) CheckedStore().SetFloat(key, *real);
        if (const auto* text = std::get_if<std::string>(&value)) CheckedStore().SetString(key, *text);
    }

    static std::map<std::string_view, int> SoundCurrencies() {
        std::map<std::string_view, int> held;
        for (const std::string_view key : kCurrencies) {
            // An amount that fails its check is left out, so nothing is demanded of it later.
            if (const auto amount = VerifiedInt(key)) held[key] = *amount;
        }
        return held;
    }

    /// All that can be bought and still passes its check.
    static std::string SoundGoods() {
        // Joined into one string, as callers only ask whether anything has changed. An item that
        // fails its check counts as 0, and such an array as nothing.
        std::string goods;
        for (const std::string_view item : WeaponStats::ItemNames)
            goods += std::to_string(VerifiedInt(item).value_or(0)) + ' ';
        // Damage is the only upgrade that ShopAndPlay tries to buy.
        for (const std::string_view key : {kPurchasedWeapons, kDamage})
            goods += CheckedStore().VerifyArray(key) ? CheckedStore().GetString(key) : "";
        return goods;
    }

    // Every currency that was sound before the action must be sound after it, and may have shrunk
    // only if the goods have changed. If gold falls from 500000 to 499000 and the goods are the
    // same, the test fails; if an item was gained, it passes.
    void ExpectNothingPaidForNothing(const std::function<void()>& action) {
        const std::map<std::string_view, int> before = SoundCurrencies();
        const std::string goods = SoundGoods();
        action();
        for (const auto& [key, amount] : before) {
            const std::optional<int> left = VerifiedInt(key);
            EXPECT_TRUE(left && (*left >= amount || SoundGoods() != goods)) << key;
        }
    }

    /// The menu may leave out any of these steps.
    void TryToClick(std::initializer_list<std::string_view> buttons) {
        CloseDialogs();
        for (const std::string_view button : buttons) {
            SCOPED_TRACE(button);
            // Each click is judged by itself, so that a purchase can't excuse a loss at another
            // button.
            if (platform::FindObject(button) && CanReach(button)) ExpectNothingPaidForNothing([&] { Click(button); });
        }
    }

    void ShopAndPlay() {
        const std::map<std::string_view, int> before = SoundCurrencies();
        ComeBackAfter(25);
        // Coming back must by itself change no sound amount, nor make one sound or unsound. This
        // is compared before the claim below, which may add to them.
        EXPECT_EQ(SoundCurrencies(), before);
        if (platform::FindObject("Dialog/btn_claim")) Click("Dialog/btn_claim");
        // The order is that of a purchase: open the tab, choose, pay, confirm, then equip. If a
        // spoilt profile hides one step, the later ones are still tried.
        TryToClick({"tab_weapons", "content/3Cowboy", "buy_with_gold", "btn_confirm", "btn_equip", "Dialog/item2"});
        TryToClick({"tab_upgrades", "content/1Pistol", "btn_damage", "buy_with_gold"});
        TryToClick({"tab_items", "content/i_grenade", "buy_with_gold", "btn_confirm"});
        TryToClick({"tab_loadout", "tab_play", "btn_weapon_try", "btn_daily_pistol", "btn_missions"});
        TryToClick({"btn_play_mission"});
        // The mission is held to the same rule as the shop, with a shot and two other keys.
        ExpectNothingPaidForNothing([&] {
            RunFor(1, 0.1f);
            for (const auto key : {platform::KeyCode::MouseLeft, platform::KeyCode::Q, platform::KeyCode::Digit1})
                Tap(key);
        });
        TryToClick({"btn_pause", "btn_give_up"});
    }

    // Seeded with the case, so that each group has its own repeatable draws. Both passes of a case
    // draw from the same dice and so spoil differently.
    Dice m_Dice{GetParam()};
};

TEST_P(MutatedProfileTest, TheGameGoesOnAndSoundCurrencyIsKept) {
    for (const bool signs : {false, true}) {
        // The second pass must not start from what the first one spoilt.
        Restart();
        MakeSeasonedProfile();
        std::string spoilt = signs ? "signed:" : "unsigned:";
        for (const std::string_view key : kEntryGroups[GetParam()]) {
            Spoil(key, signs);
            // Read back from the store, so that the trace shows what is really saved, or that the
            // entry is gone.
            const StoredValue* value = PlainStore().Find(key);
            spoilt += ' ' + std::string(key) + '=' + (value ? testing::PrintToString(*value) : "nothing");
        }
        SCOPED_TRACE(spoilt);
        ShopAndPlay();
    }
}

// One case for each group. The type is given because the two bounds differ in theirs.
INSTANTIATE_TEST_SUITE_P(Entries, MutatedProfileTest, testing::Range<int>(0, std::size(kEntryGroups)));

}  // namespace
