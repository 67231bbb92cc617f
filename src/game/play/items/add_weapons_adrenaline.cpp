/*
 * Runs the adrenaline from its use to the return of normal time. The use pays for the item, raises
 * the look sensitivity and sets isslowmotion; OnFrame then calls SlowDown, which fades the time
 * scale, quickens the reloader and starts the end timer. The end merely clears the flag, whereupon
 * SpeedUp undoes the changes and fades back. m_QuickenedReloader and firing_rate double as marks
 * of what there is to undo.
 */
#include "game/meta/profile.h"
#include "game/play/items/add_weapons.h"
#include "game/play/items/item_display.h"
#include "game/play/kit/core/time_utility.h"
#include "game/play/kit/player/fp_input.h"
#include "game/play/kit/weapons/reloader.h"
#include "game/play/kit/weapons/shooter.h"
#include "game/play/kit/weapons/weapon.h"
#include "game/play/kit/weapons/weapon_handler.h"
#include "game/play/names.h"
#include "platform/render/camera_effects.h"
#include "platform/services/storage/checked_settings.h"

namespace {

constexpr float kSlowTimeScale = 0.33f;
constexpr float kTimeScaleFadeSpeed = 0.3f;
/// A fade never arrives, so from here on it counts as back to normal.
constexpr float kNearlyNormalTimeScale = 0.97f;
constexpr float kLevelEndTimeScale = 0.95f;
constexpr float kEffectTimesPerAdrenaline = 1.6f;

constexpr float kAdrenalineLookFactor = 2.2f;
constexpr float kAdrenalineReloadSpeed = 5;

constexpr float kSwirlHoleSize = 0.65f;
constexpr float kSwirlOpeningTime = 0.22f;

}  // namespace

void AddWeapons::TryAdrenaline() {
    // Refused before Consume, so a press during a fade costs nothing.
    if (isslowmotion || platform::TimeScale() != 1) return;
    Consume(kAdrenalineId);
    ScaleLookSensitivity(kAdrenalineLookFactor);
    isslowmotion = true;
    ShowEffect("ADRENALINE ACTIVE");
}

void AddWeapons::SlowDown() {
    // The physics step shrinks with the time scale, which keeps the steps per real second about
    // the same: 0.02 becomes 0.01 at half speed.
    platform::SetFixedStep(platform::TimeScale() * rk_TimeUtility::InitialFixedTimeStep());
    OpenSwirl();
    // What follows repeats in each frame while the scale is above its target, so the reloader, the
    // firing rate and the timer are each guarded against a second start.
    if (platform::TimeScale() <= kSlowTimeScale) return;

    SwitchFilter<platform::SwirlFilter>(true);
    rk_TimeUtility::FadeTimeScale(kSlowTimeScale, kTimeScaleFadeSpeed);
    QuickenWeapon();
    if (m_SlowMotionEnd.Active()) return;
    // With the default effect_time of 30 this is 18.75 seconds.
    rk_Timer::In(effect_time / kEffectTimesPerAdrenaline, {*this, [this] { EndSlowMotion(); }}, &m_SlowMotionEnd);
}

void AddWeapons::OpenSwirl() {
    if (timee > kSwirlOpeningTime) return;
    timee += platform::FrameTime();
    // The hole grows evenly with time: at a timee of 0.11 its size is 0.325, half of the full
    // 0.65.
    if (auto* swirl = FindFilter<platform::SwirlFilter>()) swirl->HoleSize = timee * kSwirlHoleSize / kSwirlOpeningTime;
}

void AddWeapons::QuickenWeapon() {
    const rk_Weapon* weapon = m_weapon_handler ? m_weapon_handler->CurrentWeapon() : nullptr;
    if (!weapon) return;
    // Only the first reloader met is quickened. Without the second test the shortened duration
    // would be saved as the original and divided again, 3 becoming 0.6 and then 0.12.
    if (auto* reloader = weapon->Object().GetComponent<rk_WeaponReloader>(); reloader && !m_QuickenedReloader) {
        m_QuickenedReloader = reloader;
        reload_duration = reloader->ReloadDuration;
        reloader->ReloadDuration = reload_duration / kAdrenalineReloadSpeed;
    }
    if (const rk_Shooter* shooter = m_weapon_handler->CurrentShooter(); shooter && firing_rate == 0) {
        firing_rate = shooter->ProjectileFiringRate;
    }
}

void AddWeapons::EndSlowMotion() {
    // The level end can call this while the timer is still running.
    m_SlowMotionEnd.Cancel();
    timee = 0;
    isslowmotion = false;
}

void AddWeapons::SpeedUp() {
    if (platform::TimeScale() >= 1) return;  // The fade after a death may have brought it nearly there.
    item_display::HideEffect(kAdrenalineId);
    SwitchFilter<platform::SwirlFilter>(false);
    if (m_QuickenedReloader) m_QuickenedReloader->ReloadDuration = reload_duration;
    m_QuickenedReloader = nullptr;
    reload_duration = 0;
    if (firing_rate != 0) ScaleLookSensitivity(1);
    firing_rate = 0;

    rk_TimeUtility::FadeTimeScale(1, kTimeScaleFadeSpeed);
    // The jump to exactly 1 matters, since TryAdrenaline refuses any other scale and SpeedUp would
    // otherwise go on fading.
    if (platform::TimeScale() >= kNearlyNormalTimeScale) rk_TimeUtility::SetTimeScale(1);
}

void AddWeapons::DisableAdrenalinLevelEnd() {
    EndSlowMotion();
    // Just below 1, because SpeedUp does nothing at 1 and still has to restore the reloader, the
    // filter and the look.
    platform::SetTimeScale(kLevelEndTimeScale);
    item_display::HideEffect(kAdrenalineId);
}

void AddWeapons::ScaleLookSensitivity(float factor) {
    // Starts from the saved setting and not from the current value, so factors do not pile up: a
    // saved 5 gives 11 with a factor of 2.2, and 5 again with 1.
    const float sensitivity = platform::CheckedStore().GetFloat(profile::kLookSensitivity) * factor;
    if (auto* input = Object().GetComponent<rk_FPInput>()) input->MouseLookSensitivity = {sensitivity, sensitivity};
}
