#pragma once

#include <memory>
#include <string>

#include "game/play/kit/core/audio_utility.h"
#include "game/play/kit/core/component.h"

namespace platform {
class Texture;
}

/// Writes the ammunition into the interface's "txt_ammo_count", fades a message out and warns of low health.
/// Sizes and offsets are pixels.
class rk_SimpleHUD : public rk_Component {
public:
    static void Describe(platform::Type<rk_SimpleHUD>& type);

    bool ShowHUD = true;
    // The sizes of the one typeface.
    int BigFont = 48;
    int SmallFont = 28;
    int MessageFont = 24;
    // Above the bottom of the screen.
    float BigFontOffset = 69;
    float SmallFontOffset = 56;
    std::shared_ptr<platform::Texture> Background;

    std::shared_ptr<platform::Texture> HealthIcon;
    float HealthMultiplier = 10;
    Color HealthColor = Color::White();
    float HealthLowLevel = 2.5f;
    Color HealthLowColor{0.75f, 0, 0};
    rk_AudioUtility::Sound HealthLowSound;
    float HealthLowSoundInterval = 1;  ///< Seconds.

    Color AmmoColor = Color::White();
    Color AmmoLowColor = Color::Black();

protected:
    void OnFrame() override;
    void OnOverlay() override;

private:
    // How far the displays have slid towards the screen's edge.
    static constexpr float kShownOffset = 10;
    static constexpr float kHiddenOffset = 200;

    void OnMessage_HUDText(const std::string& text);
    void OnStart_SetWeapon() { m_TargetAmmoOffset = kHiddenOffset; }
    void OnStop_SetWeapon() { m_TargetAmmoOffset = kShownOffset; }
    void OnStop_Dead();

    void Slide();
    void UpdateHealth();
    void DrawAmmo();
    void DrawThrownAmmo(int count);
    void DrawMessage();

    float m_TargetAmmoOffset = kHiddenOffset;
    float m_CurrentAmmoOffset = kHiddenOffset;
    float m_TargetHealthOffset = 0;
    float m_CurrentHealthOffset = 0;
    float m_NextAllowedPlayHealthLowSoundTime = 0;
    std::string m_PickupMessage;
    Color m_MessageColor{1, 1, 1, 2};
    Color m_InvisibleColor = Color::Clear();  ///< What the message fades to.
};
