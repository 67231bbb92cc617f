/*
 * Plays a reload as a chain of timed steps. OnStart_Reload begins the chain; each step checks its
 * guard, acts on the weapon and only then schedules the next, so a failed guard drops all that
 * follow. The subclasses supply just the table of steps.
 */
#include "game/play/kit/weapons/scripted_reloaders.h"

#include "game/play/kit/weapons/weapon.h"

namespace {

constexpr std::string_view kLoweredPose = "Reload";
constexpr std::string_view kRaisedPose = "Reload2";

bool ReloadGuardHolds(rk_FPScriptedReloader::Guard guard, const rk_Weapon& weapon) {
    using enum rk_FPScriptedReloader::Guard;
    switch (guard) {
        case Lowered: return weapon.StateEnabled(kLoweredPose);
        case ActiveAndLowered: return weapon.Object().IsActive() && weapon.StateEnabled(kLoweredPose);
        case ActiveAndRaised: return weapon.Object().IsActive() && weapon.StateEnabled(kRaisedPose);
        case None: break;
    }
    return true;
}

void PerformReloadAction(rk_FPScriptedReloader::Action action, rk_Weapon& weapon) {
    using enum rk_FPScriptedReloader::Action;
    switch (action) {
        // The forces of Nudge and Push go to the weapon's second pair of springs, so the offsets
        // of the pose itself stay as they are.
        case Nudge: return weapon.AddForce2({0, 0.05f, 0}, {});
        case Push: return weapon.AddForce2({0, 0, -0.05f}, {5, 0, 0});
        case Finish: return weapon.SetState(kRaisedPose, false);
        case Raise:
            weapon.SetState(kLoweredPose, false);
            weapon.SetState(kRaisedPose, true);
            weapon.RotationOffset.z = 0;
            // The springs take up the changed offset only through Refresh.
            return weapon.Refresh();
    }
}

}  // namespace

void rk_FPScriptedReloader::OnStart_Reload() {
    // While the first step is still pending, another start is ignored as a whole, sound and
    // animation included.
    if (!FPWeapon() || m_Timer.Active()) return;
    rk_FPWeaponReloader::OnStart_Reload();
    Schedule(Steps(), &m_Timer);
}

void rk_FPScriptedReloader::Schedule(std::span<const Step> steps, rk_Timer::Handle* handle) {
    if (steps.empty()) return;
    // The lambda copies the span, not the steps, so the table must outlive the timers. The static
    // arrays in the Steps methods do.
    const auto take_step = [this, steps] {
        if (!FPWeapon() || !ReloadGuardHolds(steps.front().Needs, *FPWeapon())) return;
        PerformReloadAction(steps.front().Does, *FPWeapon());
        Schedule(steps.subspan(1), nullptr);
    };
    rk_Timer::In(steps.front().Delay, {*this, take_step}, handle);
}

// Each delay counts from the step before, which puts the nudges at 0.4 and 0.8 seconds, the raise
// at 0.95, the push at 1.3 and the finish at 1.4.
std::span<const rk_FPScriptedReloader::Step> rk_FPRifleReloader::Steps() const {
    static constexpr Step kSteps[] = {
        {0.4f, Guard::ActiveAndLowered, Action::Nudge},   //
        {0.4f, Guard::Lowered, Action::Nudge},            //
        {0.15f, Guard::ActiveAndLowered, Action::Raise},  //
        {0.35f, Guard::ActiveAndRaised, Action::Push},    //
        {0.1f, Guard::None, Action::Finish},
    };
    return kSteps;
}

// The nudges fall at 0.18, 0.4, 0.62 and 0.84 seconds, the raise at 0.99, the push at 1.34 and the
// finish at 1.44.
std::span<const rk_FPScriptedReloader::Step> rk_FPShotgunReloader::Steps() const {
    static constexpr Step kSteps[] = {
        {0.18f, Guard::ActiveAndLowered, Action::Nudge},
        {0.22f, Guard::None, Action::Nudge},
        {0.22f, Guard::None, Action::Nudge},
        {0.22f, Guard::None, Action::Nudge},
        {0.15f, Guard::ActiveAndLowered, Action::Raise},
        {0.35f, Guard::ActiveAndRaised, Action::Push},
        {0.1f, Guard::None, Action::Finish},
    };
    return kSteps;
}
