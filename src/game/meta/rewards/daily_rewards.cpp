/*
 * Decides which day's reward is due, pays it, and drives the daily dialog. At start the world
 * clock is read, then `CheckRewards` compares it with the stored time of the last claim and opens
 * the dialog if a day is due. `ClaimPrize` records the claim, pays from the table, closes the
 * dialog and checks again. The plain store keeps the day and time of the last claim, while
 * `availableReward` carries the decision from the check to the button and the claim.
 */
#include "game/meta/rewards/daily_rewards.h"

#include "game/meta/count_down_timer.h"
#include "game/meta/menu/menu_helper.h"
#include "game/meta/menu/menu_scene.h"
#include "game/meta/menu/shop.h"
#include "game/meta/profile.h"
#include "game/meta/rewards/stored_time.h"
#include "game/play/names.h"
#include "game/play/weapon_stats.h"
#include "platform/scene/describe.h"
#include "platform/services/analytics.h"
#include "platform/services/notifications.h"
#include "platform/ui/elements/dialog.h"

using menu::ShownReward;
using platform::DateTime;
using platform::PlainStore;
using platform::TimeSpan;

namespace {

constexpr int kDailyReminderIdBase = 15000;
constexpr int kDailyReminderCount = 6;
// One second more than 24 hours, so a reminder comes just after the full day. The second one is
// scheduled 172802 seconds ahead.
constexpr int kDailyReminderInterval = 86401;  ///< Seconds.

struct DailyPayment {
    std::string_view Key;
    int Amount;
    ShownReward Shown;
    // It can differ from `Amount`, since the display may count bundles: 10 gems are shown as 5
    // pairs.
    int ShownMultiplier;
};

constexpr DailyPayment kDailyPayments[] = {
    {profile::kGold, 1500, ShownReward::Gold, 1500}, {profile::kGold, 2000, ShownReward::Gold, 2000},
    {profile::kGem, 10, ShownReward::GemPairs, 5},   {kFirstAidKitId, 1, ShownReward::FirstAidKit, 1},
    {profile::kGold, 2500, ShownReward::Gold, 2500}, {menu::kBronzeCrateId, 1, ShownReward::BronzeCrate, 1},
    {kGrenadeId, 2, ShownReward::Grenade, 2},
};
constexpr int kLastRewardDay = std::ssize(kDailyPayments);
constexpr std::string_view kLastDayWeapon = "2Revolver";

// Drops the ticks since the last whole minute, so 10:15:42 becomes 10:15:00.
DateTime WithoutSeconds(DateTime time) { return DateTime(time.Ticks() - time.Ticks() % platform::kTicksPerMinute); }

MenuObject DailyRewardsDialog() { return menu::Dialog("Daily_Rewards_Dialog"); }

MenuObject DailyRewardHighlight(int day) {
    const MenuObject strip = MenuObject::Named(day == kLastRewardDay ? "scroll_reward_2" : "scroll_reward_1");
    return strip["content_reward_packages"]["day" + std::to_string(day)]["blink"];
}

/// False, with nothing shown, when the profile's entry fails its check.
bool PayAndShow(const DailyPayment& payment) {
    if (!profile::Add(payment.Key, payment.Amount)) return false;
    MenuHelper* helper = MenuHelper::Find();
    const bool is_currency = payment.Key == profile::kGold || payment.Key == profile::kGem;
    if (helper && is_currency) helper->SetCoins();
    menu::ShowReward(payment.Shown, 1, payment.ShownMultiplier);
    return true;
}

/// It is shown even to someone who owns it.
void GrantLastDayWeapon() {
    MenuHelper* helper = MenuHelper::Find();
    if (helper && !helper->IsPurchasedWeapon(kLastDayWeapon)) {
        helper->PurchaseWeapon(kLastDayWeapon, WeaponStats::Silver);
    }
    menu::ShowReward(ShownReward::Revolver, 2, 1);
}

void PayDailyReward(int day) {
    // The cycle's length comes from `rewards` and not from the payment table, so a day may lie
    // past the table. Nothing is paid for it.
    if (day > kLastRewardDay) return;
    const bool is_paid = PayAndShow(kDailyPayments[day - 1]);
    if (day == kLastRewardDay) GrantLastDayWeapon();
    // The last day has two prizes, so the effects play for the weapon even when the grenades could
    // not be paid.
    if (is_paid || day == kLastRewardDay) menu::Dialog("Video_Reward_Dialog").Send("show_daily_reward_effects");
}

struct DailyRewardEvents {
    Event<int> ClaimPrize;
};

}  // namespace

void DailyRewardsModified::Describe(platform::Type<DailyRewardsModified>& type) {
    type.Extends<WorldClockRewards>();
    type.Fields(FIELD(rewards), FIELD(keepOpen), FIELD(claimbutton), FIELD(claim_time_label));
    type.Methods(METHOD(CheckRewards), METHOD(ClaimPrize), METHOD(setClaimButtonStatus),
                 METHOD(DailyRewardNotifications), METHOD(GetReward), METHOD(Reset), METHOD(OnAdvanceDayClick));
}

Event<int>& DailyRewardsModified::onClaimPrize() { return platform::Engine::State<DailyRewardEvents>().ClaimPrize; }

platform::Routine DailyRewardsModified::ReadClockAndCheck() {
    co_await ReadClock();
    if (!isErrorConnect) {
        // The stored claim time is cut to the minute too. A claim at 10:15:42 is kept as 10:15:00,
        // so a clock read at 10:15:10 on the next day is already a full day later.
        now = WithoutSeconds(now);
        CheckRewards();
        PlainStore().SetInt(profile::kDayOfMonth, now.Day());
    }
    Initialized(isErrorConnect, ClockError);
}

void DailyRewardsModified::CheckRewards() {
    const std::optional<DateTime> claimed = StoredTime(profile::kLastDailyRewardTime);
    lastRewardTime = claimed.value_or(DateTime());
    lastReward = StoredDay();
    availableReward = 0;
    // Without a reading of the clock there is nothing to compare with the last claim. The routine
    // calls this method again once it has one.
    if (!isInitialized) {
        StartRoutine(ReadClockAndCheck());
        return;
    }
    if (claimed && !HasDayPassed()) return;

    // With seven rewards, a stored day 3 offers day 4, and a stored day 7 starts over at day 1.
    // Without a readable claim time the stored day is ignored.
    if (!claimed) {
        availableReward = 1;
    } else if (lastReward == CycleLength()) {
        availableReward = 1;
        lastReward = 0;
    } else {
        availableReward = lastReward + 1;
        platform::Log("Player can claim prize " + std::to_string(availableReward));
    }
    DailyRewardsDialog().Show();
}

int DailyRewardsModified::StoredDay() const {
    const int day = PlainStore().GetInt(profile::kLastDailyReward);
    // A stored day outside the cycle, for instance after `rewards` has become shorter, counts as
    // 0, and the next offer is then day 1.
    return day >= 0 && day <= CycleLength() ? day : 0;
}

// Only whole days count: 23 hours and 59 minutes after the claim, the result is still false.
bool DailyRewardsModified::HasDayPassed() const {
    const TimeSpan elapsed = now - lastRewardTime;
    platform::Log("Last claim was " + std::to_string(platform::TruncateToInt(elapsed.TotalHours())) + " hours ago.");
    // A claim that lies a day or more in the future counts too.
    return elapsed.Days() != 0;
}

void DailyRewardsModified::ClaimPrize() {
    const int day = availableReward;
    if (day == 0) platform::Log("Error! The player is trying to claim the same reward twice.");
    if (day > 0) {
        RecordClaim(day);
        PayDailyReward(day);
        if (auto* dialog = DailyRewardsDialog().Component<platform::Dialog>()) dialog->Close();
    }
    // The claim just recorded is less than a day old, so this sets `availableReward` back to 0,
    // and a second call pays nothing.
    CheckRewards();
}

void DailyRewardsModified::RecordClaim(int day) {
    // The listeners run before the stored day and time change, so they still find the previous
    // claim there.
    onClaimPrize()(day);
    platform::Log("Reward [" + GetReward(day) + "] Claimed!");
    PlainStore().SetInt(profile::kLastDailyReward, day);
    StoreTime(profile::kLastDailyRewardTime, WithoutSeconds(now));
    platform::Engine::State<platform::Analytics>().Send("daily_reward", {{"reward_no", day}});
    DailyRewardNotifications();
}

void DailyRewardsModified::DailyRewardNotifications() {
    auto& notifications = platform::Engine::State<platform::Notifications>();
    // Scheduling replaces the reminder that an earlier claim left under the same id.
    for (int days = 1; days <= kDailyReminderCount; ++days) {
        notifications.Schedule(kDailyReminderIdBase + days, days * kDailyReminderInterval,
                               "Come and Claim your daily reward, it is ready waiting for you to collect!",
                               "Your Daily Reward is Ready!");
    }
}

void DailyRewardsModified::setClaimButtonStatus() {
    MenuObject(claimbutton).Show(availableReward > 0);
    if (availableReward <= 0) return ShowWaitForNextReward();
    MenuObject(claim_time_label).Hide();
    // Every highlight is set, not just the one that is due, so that one lit earlier goes out.
    for (int day = 1; day <= kLastRewardDay; ++day) DailyRewardHighlight(day).Show(day == availableReward);
}

void DailyRewardsModified::ShowWaitForNextReward() {
    DailyRewardHighlight(StoredDay()).Show();
    const std::optional<DateTime> claimed = StoredTime(profile::kLastDailyRewardTime);
    auto* countdown = MenuObject(claim_time_label).Component<CountDownTimer>();
    if (!isInitialized || !claimed || !countdown) return;
    const TimeSpan elapsed = now - *claimed;
    // The seconds that remain of a full day: 5 h 30 min 10 s after the claim, 19 * 3600 - 30 * 60
    // - 10 = 66590.
    countdown->myTimer = (24 - elapsed.Hours()) * 3600 - elapsed.Minutes() * 60 - elapsed.Seconds();
}

std::string DailyRewardsModified::GetReward(int day) const {
    return day >= 1 && day <= CycleLength() ? rewards[day - 1] : "";
}

void DailyRewardsModified::Reset() {
    PlainStore().Delete(profile::kLastDailyReward);
    PlainStore().Delete(profile::kLastDailyRewardTime);
}
