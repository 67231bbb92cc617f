#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/services/world_clock_rewards.h"

/// Offers the next reward of a seven-day cycle once 24 hours have passed since the last claim. Missed days keep the
/// streak. Days count from 1.
class DailyRewardsModified : public platform::WorldClockRewards {
public:
    static void Describe(platform::Type<DailyRewardsModified>& type);

    /// With the day that was claimed.
    static Event<int>& onClaimPrize();

    std::vector<std::string> rewards;  ///< Each day's name in the log. Their number is the length of the cycle.
    platform::DateTime lastRewardTime;
    int availableReward = 0;  ///< The day that can be claimed now; 0 for none.
    int lastReward = 0;
    bool keepOpen = true;
    Ref<SceneObject> claimbutton;
    Ref<SceneObject> claim_time_label;  ///< Carries the countdown to the next claim.

    /// Opens the dialog when a reward is due. Without a clock nothing is, and the clock is asked again.
    void CheckRewards();
    void ClaimPrize();
    /// Shows the dialog's claim button or sets its countdown, whose label the dialog's machine must have shown.
    void setClaimButtonStatus();
    /// Schedules a reminder for each of the next six days.
    void DailyRewardNotifications();
    /// Empty for a day outside the cycle.
    std::string GetReward(int day) const;
    /// Forgets the last claim.
    void Reset();
    /// For debugging.
    void OnAdvanceDayClick() { now = now.AddDays(1); }

protected:
    void OnStart() override { StartRoutine(ReadClockAndCheck()); }

private:
    platform::Routine ReadClockAndCheck();
    int CycleLength() const { return static_cast<int>(rewards.size()); }
    int StoredDay() const;
    bool HasDayPassed() const;
    void RecordClaim(int day);
    void ShowWaitForNextReward();
};
