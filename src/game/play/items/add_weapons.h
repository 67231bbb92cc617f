#pragma once

#include <string>
#include <string_view>

#include "game/play/kit/core/timer.h"
#include "platform/platform.h"

class rk_FPPlayerEventHandler;
class rk_Inventory;
class rk_UnitBankInstance;
class rk_WeaponHandler;
class rk_WeaponReloader;

/// Arms the player from the saved loadout when a mission starts, and carries out the two item buttons.
/// Times are seconds of game time.
class AddWeapons : public platform::Component {
public:
    static constexpr int kSpareRounds = 300;
    static constexpr int kTryOutSpareRounds = 800;
    static constexpr float kAdrenalineFireRateFactor = 3.5f;

    static void Describe(platform::Type<AddWeapons>& type);

    /// Whether the scene's player is on adrenaline.
    static bool IsSlowMotion();

    // For scene data only.
    int Primary = 1;
    int Secondary = 1;
    int Knife = 1;

    bool isslowmotion = false;
    float effect_time = 30;  ///< Of the ammo box and the epic bullets.

    /// Uses the item on button 1 or 2, if there is one and it is ready.
    void TryItem(int item_no);

    void PauseGame();
    void UnpauseGame();
    /// The time scale is back at 1 a few frames later.
    void DisableAdrenalinLevelEnd();
    /// Turns the view to that yaw. Only a turn of more than 270 degrees to the right is made to the left instead.
    void rotate_camera_angle(float time, float angle) { StartRoutine(TurnView(time, angle)); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void GiveToInventory(const std::string& id);
    void SetReserve(std::string_view unit_name, int count);
    rk_UnitBankInstance* BankOf(std::string_view weapon_id) const;
    std::string CurrentWeaponName() const;
    platform::Routine TurnView(float time, float angle);

    // add_weapons_items.cpp
    float& LastUseTime(int slot) { return slot == 1 ? last_item1_use_time : last_item2_use_time; }
    bool HasCooledDown(float cooldown) { return platform::GameTime() > LastUseTime(item_noo) + cooldown; }
    bool CanStartEffect();
    void RememberWeapon();
    void Consume(std::string_view item_id);
    void ShowEffect(std::string_view caption);
    void TryGrenade();
    void ThrowGrenade(int slot);
    void TryFirstAid();
    void TryAmmoBox();
    void LoadWeapon(const std::string& weapon_id, int clip_size, int reserve, bool unlimited);
    void EndAmmoBox(const std::string& boosted_weapon);
    void TryEpicBullets();
    void SwitchEpicBullets(bool on);

    // add_weapons_adrenaline.cpp
    void TryAdrenaline();
    void SlowDown();
    void OpenSwirl();
    void QuickenWeapon();
    void EndSlowMotion();
    void SpeedUp();
    void ScaleLookSensitivity(float factor);

    /// A colour filter on the weapon camera.
    template <class Filter>
    Filter* FindFilter() const {
        const SceneObject* camera = Object().FindChild("FPSCamera/WeaponCamera");
        return camera ? camera->GetComponent<Filter>() : nullptr;
    }
    template <class Filter>
    void SwitchFilter(bool on) const {
        if (Filter* filter = FindFilter<Filter>()) filter->SetEnabled(on);
    }

    Ref<rk_Inventory> m_Inventory;
    Ref<rk_WeaponHandler> m_weapon_handler;
    Ref<rk_FPPlayerEventHandler> m_player;

    float last_item1_use_time = 0;  ///< 0 for never.
    float last_item2_use_time = 0;
    int item_noo = 0;          ///< The button being answered.
    int last_active_item = 0;  ///< The button that was marked last.
    std::string weaponname_before_grenade;
    // An item is ready again a frame or two before its end is called, so the next use has to make that call first.
    rk_Timer::Handle m_AmmoBoxEnd;
    rk_Timer::Handle m_EpicBulletsEnd;

    float timee = 0;            ///< How long the swirl has been opening.
    float reload_duration = 0;  ///< That of `m_QuickenedReloader` before the adrenaline.
    float firing_rate = 0;  ///< Not 0 once the adrenaline has met a shooter; only then does its end give the look back.
    Ref<rk_WeaponReloader> m_QuickenedReloader;
    rk_Timer::Handle m_SlowMotionEnd;
};
