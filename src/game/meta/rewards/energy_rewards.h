#pragma once

#include <vector>

#include "platform/platform.h"
#include "platform/services/world_clock_rewards.h"

/// The clock of the energy refill: a point falls due every `maxTime`, and those missed while the menu was closed at
/// its start. `EnergyRewardInterface` claims a point that is due, and `EnergyReward` pays it.
class EnergyRewards : public platform::WorldClockRewards {
public:
    static void Describe(platform::Type<EnergyRewards>& type);

    static Event<>& onCanClaim();
    /// With the number of points missed, or 0 for the one that fell due just now.
    static Event<int>& onClaimPrize();

    platform::DateTime lastRewardTime;
    platform::TimeSpan timer;  ///< Left until the next point.
    float maxTime = 3600;      ///< Seconds. Below 1 there is no refill.
    bool canClaim = false;

    /// `timer`, for a countdown on the screen.
    float SecondsLeft() const { return static_cast<float>(timer.TotalSeconds()); }

    void ClaimReward(int rewardIdx);
    /// Makes a point due at once.
    void Reset();

protected:
    void OnStart() override { StartRoutine(ReadClockAndCatchUp()); }
    void OnFrame() override;

private:
    platform::Routine ReadClockAndCatchUp();
    void CatchUp();
    void CountFrom(platform::DateTime time);
    void MakeDue();
    bool HasUsableInterval() const { return maxTime >= 1; }
    platform::TimeSpan Interval() const { return platform::TimeSpan::FromSeconds(maxTime); }
};

/// Claims each energy point as it falls due, and shows its canvas once the clock has been asked.
class EnergyRewardInterface : public platform::Component {
public:
    static void Describe(platform::Type<EnergyRewardInterface>& type);

    Ref<SceneObject> canvas;
    Ref<SceneObject> panelDebug;
    bool isDebug = false;
    std::vector<Ref<SceneObject>> rewardsUI;

    void OnResetClick();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<EnergyRewards> m_Refill;
};

/// Pays the refill into the profile, up to a full bar. It never takes away what drinks have added above that.
class EnergyReward : public platform::Component {
public:
    static void Describe(platform::Type<EnergyReward>& type);

    /// An index of 0 pays one point.
    void OnClaimPrizeTimedRewards(int index);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
