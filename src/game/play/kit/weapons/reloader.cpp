/*
 * Runs a weapon's reload as an activity of the player. CanStart_Reload decides whether it may
 * begin, OnStart_Reload sets how long it lasts and plays the sound, and OnStop_Reload asks for the
 * refill once it is over. The derived reloader adds a clip to the start.
 */
#include "game/play/kit/weapons/reloader.h"

#include "game/play/kit/events/player_event_handler.h"
#include "game/play/kit/weapons/weapon.h"
#include "platform/animation/animation_clip.h"
#include "platform/scene/describe.h"

void rk_WeaponReloader::Describe(platform::Type<rk_WeaponReloader>& type) {
    type.Extends<rk_Component>();
    type.Fields(FIELD(SoundReload), FIELD(ReloadDuration));
    type.Methods(METHOD(CanStart_Reload), METHOD(OnStart_Reload), METHOD(OnStop_Reload));
    type.Properties(GETTER(OnValue_CurrentWeaponReloadDuration));
}

bool rk_WeaponReloader::CanStart_Reload() {
    if (!Player()) return false;
    const rk_PlayerEventHandler& player = *Player();
    const int capacity = player.CurrentWeaponMaxAmmoCount.Get();
    // A capacity of 0 never counts as full; otherwise a weapon with 0 of 0 rounds could not be
    // reloaded.
    const bool is_full = capacity != 0 && player.CurrentWeaponAmmoCount.Get() == capacity;
    return player.CurrentWeaponWielded.Get() && !is_full && player.CurrentWeaponClipCount.Get() > 0;
}

void rk_WeaponReloader::OnStart_Reload() {
    if (Player()) Player()->Reload.SetAutoDuration(Player()->CurrentWeaponReloadDuration.Get());
    rk_AudioUtility::PlaySound(Audio(), SoundReload);
}

void rk_WeaponReloader::OnStop_Reload() {
    if (Player()) Player()->RefillCurrentWeapon.Try();
}

void rk_FPWeaponReloader::Describe(platform::Type<rk_FPWeaponReloader>& type) {
    type.Extends<rk_WeaponReloader>();
    type.Fields(FIELD(AnimationReload));
}

rk_FPWeapon* rk_FPWeaponReloader::FPWeapon() const { return m_FPWeapon.On(Object()); }

void rk_FPWeaponReloader::OnStart_Reload() {
    constexpr float kFadeSeconds = 0.3f;
    rk_WeaponReloader::OnStart_Reload();
    if (!AnimationReload) return;
    // This has to follow the base call, which sets a duration of its own that the clip's length
    // replaces.
    if (ReloadDuration == 0 && Player()) Player()->Reload.SetAutoDuration(AnimationReload->Length);
    if (FPWeapon()) FPWeapon()->PlayClip(*AnimationReload, kFadeSeconds, *this);
}
