#pragma once

#include <span>

#include "game/play/kit/weapons/reloader.h"

/// Acts a reload out by nudging the weapon and switching it from its "Reload" pose to its "Reload2" pose.
/// The motion runs on its own clock, whatever `ReloadDuration` is.
class rk_FPScriptedReloader : public rk_FPWeaponReloader {
public:
    enum class Guard { None, Lowered, ActiveAndLowered, ActiveAndRaised };
    enum class Action { Nudge, Raise, Push, Finish };

    /// The motion ends at the first step whose guard fails.
    struct Step {
        float Delay;  ///< Seconds after the step before.
        Guard Needs;
        Action Does;
    };

protected:
    void OnStart_Reload() override;

private:
    virtual std::span<const Step> Steps() const = 0;

    void Schedule(std::span<const Step> steps, rk_Timer::Handle* handle);

    rk_Timer::Handle m_Timer;  ///< Of the first step only.
};

class rk_FPRifleReloader : public rk_FPScriptedReloader {
    std::span<const Step> Steps() const override;
};

/// One nudge for each shell.
class rk_FPShotgunReloader : public rk_FPScriptedReloader {
    std::span<const Step> Steps() const override;
};
