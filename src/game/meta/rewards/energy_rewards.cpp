/*
 * Counts down to the next energy point and pays points as they fall due. At start `CatchUp` claims
 * those missed since the stored time; after that `OnFrame` runs the countdown and `MakeDue`
 * announces a point. The interface component answers with `ClaimReward`, which restarts the count
 * unless energy is above full, and raises the event on which `EnergyReward` pays. `canClaim` stays
 * set from the announcement to the claim, so that a point is not announced again in between.
 */
#include "game/meta/rewards/energy_rewards.h"

#include <algorithm>
#include <cmath>

#include "game/meta/menu/menu_object.h"
#include "game/meta/menu/progress.h"
#include "game/meta/rewards/stored_time.h"
#include "platform/scene/describe.h"
#include "platform/services/storage/checked_settings.h"

using platform::CheckedStore;
using platform::DateTime;
using platform::TimeSpan;

namespace {

struct EnergyRefillEvents {
    Event<> CanClaim;
    Event<int> ClaimPrize;
};

}  // namespace

void EnergyRewards::Describe(platform::Type<EnergyRewards>& type) {
    type.Extends<WorldClockRewards>();
    type.Fields(FIELD(maxTime));
    type.Properties(GETTER(SecondsLeft));
    type.Methods(METHOD(ClaimReward), METHOD(Reset));
}

Event<>& EnergyRewards::onCanClaim() { return platform::Engine::State<EnergyRefillEvents>().CanClaim; }

Event<int>& EnergyRewards::onClaimPrize() { return platform::Engine::State<EnergyRefillEvents>().ClaimPrize; }

platform::Routine EnergyRewards::ReadClockAndCatchUp() {
    co_await ReadClock();
    // An interval below one second is kept out because `CatchUp` divides by its whole seconds: 0.5
    // would become 0.
    if (!isErrorConnect && HasUsableInterval()) CatchUp();
    Initialized(isErrorConnect, ClockError);
}

void EnergyRewards::CatchUp() {
    const std::optional<DateTime> stored = StoredTime(profile::kEnergyRefillTime);
    // With no readable time to measure from, the count starts now and nothing is paid.
    if (!stored) return CountFrom(now);
    lastRewardTime = *stored;
    const TimeSpan elapsed = now - lastRewardTime;
    if (elapsed < Interval()) {
        timer = Interval() - elapsed;
        return;
    }
    // The claim carries over what `timer` holds beyond whole intervals.
    timer = elapsed;
    // After 9000 seconds with a `maxTime` of 3600 this claims 2 points, and the other 1800 seconds
    // count towards the next one.
    ClaimReward(platform::TruncateToInt(std::trunc(elapsed.TotalSeconds()) / std::trunc(maxTime)));
}

void EnergyRewards::OnFrame() {
    // Taken before the base class's step, so that the timer loses exactly the time by which `now`
    // moves in it.
    const DateTime before = now;
    WorldClockRewards::OnFrame();
    if (!isInitialized || canClaim || !HasUsableInterval()) return;
    timer -= now - before;
    if (timer <= TimeSpan()) MakeDue();
}

void EnergyRewards::MakeDue() {
    canClaim = true;
    onCanClaim()();
}

void EnergyRewards::ClaimReward(int rewardIdx) {
    if (HasUsableInterval() && CheckedStore().GetInt(profile::kEnergy) <= menu::kFullEnergy) {
        // The remainder keeps its sign: a countdown that has just passed zero leaves a whole interval, not none.
        CountFrom(now - TimeSpan(timer.Ticks() % Interval().Ticks()));
    }
    canClaim = false;
    onClaimPrize()(rewardIdx);
}

void EnergyRewards::CountFrom(DateTime time) {
    StoreTime(profile::kEnergyRefillTime, time);
    lastRewardTime = time;
    timer = Interval() - (now - time);
}

void EnergyRewards::Reset() {
    platform::PlainStore().Delete(profile::kEnergyRefillTime);
    // A timer of zero leaves no remainder, so a claim that restarts the count gives it a whole
    // interval from now.
    timer = TimeSpan();
    MakeDue();
}

void EnergyRewardInterface::Describe(platform::Type<EnergyRewardInterface>& type) {
    type.Fields(FIELD(canvas), FIELD(panelDebug), FIELD(isDebug), FIELD(rewardsUI));
    type.Methods(METHOD(OnResetClick));
}

void EnergyRewardInterface::OnCreate() {
    MenuObject(canvas).Hide();
    MenuObject(panelDebug).Hide();
}

void EnergyRewardInterface::OnEnable() {
    m_Refill = platform::FindComponent<EnergyRewards>();
    if (!m_Refill) return;
    m_Refill->Initialized.Subscribe(*this, [this](bool, const std::string&) { MenuObject(canvas).Show(); });
    EnergyRewards::onCanClaim().Subscribe(*this, [this] {
        if (m_Refill) m_Refill->ClaimReward(0);
    });
}

void EnergyRewardInterface::OnDisable() {
    if (m_Refill) m_Refill->Initialized.Unsubscribe(*this);
    EnergyRewards::onCanClaim().Unsubscribe(*this);
}

void EnergyRewardInterface::OnResetClick() {
    if (m_Refill) m_Refill->Reset();
}

void EnergyReward::Describe(platform::Type<EnergyReward>& type) { type.Methods(METHOD(OnClaimPrizeTimedRewards)); }

void EnergyReward::OnEnable() {
    EnergyRewards::onClaimPrize().Subscribe(*this, &EnergyReward::OnClaimPrizeTimedRewards);
}

void EnergyReward::OnDisable() { EnergyRewards::onClaimPrize().Unsubscribe(*this); }

void EnergyReward::OnClaimPrizeTimedRewards(int index) {
    const std::optional<int> energy = profile::VerifiedInt(profile::kEnergy);
    if (!energy) return;
    if (*energy < menu::kFullEnergy) {
        // An index of 3 adds 3 points, and 0 adds 1. The cap below ends at a full bar: with 2
        // points to go, 3 missed points add only 2.
        const double refilled = static_cast<double>(*energy) + std::max(index, 1);
        CheckedStore().SetInt(profile::kEnergy, std::min(platform::TruncateToInt(refilled), menu::kFullEnergy));
    }
    MenuObject::Named("bar_energy").SetBar(CheckedStore().GetInt(profile::kEnergy));
}
