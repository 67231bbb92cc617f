#pragma once

#include "game/play/kit/core/audio_utility.h"
#include "game/play/kit/core/component.h"

namespace platform {
class AnimationClip;
}

class rk_FPWeapon;

/// Carries out the player's `Reload` for the weapon on its object. The clip is refilled when the activity ends.
class rk_WeaponReloader : public rk_Component {
public:
    static void Describe(platform::Type<rk_WeaponReloader>& type);

    rk_AudioUtility::Sound SoundReload;
    float ReloadDuration = 1;  ///< Seconds.

protected:
    virtual void OnStart_Reload();

private:
    bool CanStart_Reload();
    void OnStop_Reload();
    float OnValue_CurrentWeaponReloadDuration() const { return ReloadDuration; }
};

/// Adds an animation of the weapon's model, whose length stands in for a `ReloadDuration` of 0.
class rk_FPWeaponReloader : public rk_WeaponReloader {
public:
    static void Describe(platform::Type<rk_FPWeaponReloader>& type);

    std::shared_ptr<platform::AnimationClip> AnimationReload;

protected:
    void OnStart_Reload() override;

    rk_FPWeapon* FPWeapon() const;

private:
    rk_Cached<rk_FPWeapon> m_FPWeapon;
};
