/*
 * Shows ammunition and short messages, and works out the look of the health display. OnFrame moves
 * the slide offsets and picks colours from the player's state, and OnOverlay then draws with those
 * results. Ammunition goes to a label found by name or, for thrown weapons, straight to the
 * overlay. Without a player, neither does anything.
 */
#include "game/play/kit/player/simple_hud.h"

#include "game/play/kit/events/player_event_handler.h"
#include "game/play/kit/weapons/weapon.h"
#include "game/play/names.h"
#include "platform/render/overlay.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/scene/describe.h"
#include "platform/ui/elements/label.h"

namespace {

constexpr float kHudSlideRate = 10;
constexpr float kHealthBlinkRate = 6;
constexpr float kAmmoBlinkRate = 8;
constexpr float kMessageFadeRate = 0.4f;

Color BlinkTowards(Color color, float rate) {
    // The cosine is mapped to 0 to 1, so the colour swings between white and full tint. A rate of
    // 6 repeats about every 1.05 s, a rate of 8 about every 0.79 s.
    return Lerp(Color::White(), color, 0.5f + 0.5f * std::cos(rate * platform::GameTime()));
}

bool HoldsWeaponOfType(const rk_PlayerEventHandler& player, rk_Weapon::Type type) {
    return player.CurrentWeaponType.Get() == static_cast<int>(type);
}

}  // namespace

void rk_SimpleHUD::Describe(platform::Type<rk_SimpleHUD>& type) {
    type.Extends<rk_Component>();
    type.Fields(FIELD(ShowHUD), FIELD(BigFont), FIELD(SmallFont), FIELD(MessageFont), FIELD(BigFontOffset),
                FIELD(SmallFontOffset), FIELD(Background), FIELD(HealthIcon), FIELD(HealthMultiplier),
                FIELD(HealthLowLevel), FIELD(HealthLowColor), FIELD(HealthLowSound), FIELD(HealthLowSoundInterval),
                FIELD(AmmoLowColor));
    type.Methods(METHOD(OnMessage_HUDText), METHOD(OnStart_SetWeapon), METHOD(OnStop_SetWeapon), METHOD(OnStop_Dead));
}

void rk_SimpleHUD::OnFrame() {
    rk_Component::OnFrame();
    if (!Player()) return;
    Slide();
    UpdateHealth();
    // Thrown weapons never blink, even with none loaded, since their display adds the reserve to
    // the count.
    const bool is_empty =
        Player()->CurrentWeaponAmmoCount.Get() < 1 && !HoldsWeaponOfType(*Player(), rk_Weapon::Type::Thrown);
    AmmoColor = is_empty ? BlinkTowards(AmmoLowColor, kAmmoBlinkRate) : Color::White();
}

void rk_SimpleHUD::Slide() {
    const float step = platform::FrameTime() * kHudSlideRate;
    m_CurrentAmmoOffset = platform::SmoothStep(m_CurrentAmmoOffset, m_TargetAmmoOffset, step);
    m_CurrentHealthOffset = platform::SmoothStep(m_CurrentHealthOffset, m_TargetHealthOffset, step);
    const bool uses_ammo =
        Player()->CurrentWeaponIndex.Get() != 0 && !HoldsWeaponOfType(*Player(), rk_Weapon::Type::Melee);
    // Set after the offsets have moved, so a weapon change starts to slide in the next frame.
    m_TargetAmmoOffset = uses_ammo ? kShownOffset : kHiddenOffset;
}

void rk_SimpleHUD::UpdateHealth() {
    // Death is tested along with good health, so a dead player gets black and neither blinks nor
    // sounds the warning.
    if (Player()->Dead.Active() || Player()->Health.Get() >= HealthLowLevel) {
        HealthColor = Player()->Dead.Active() ? Color::Black() : Color::White();
        return;
    }
    HealthColor = BlinkTowards(HealthLowColor, kHealthBlinkRate);
    // The colour is already set, so a missing sound or audio source silences the warning but keeps
    // the blinking.
    if (!HealthLowSound || !Audio() || platform::GameTime() < m_NextAllowedPlayHealthLowSoundTime) return;
    m_NextAllowedPlayHealthLowSoundTime = platform::GameTime() + HealthLowSoundInterval;
    Audio()->Pitch = 1;
    Audio()->PlayOneShot(HealthLowSound);
}

void rk_SimpleHUD::OnOverlay() {
    if (!ShowHUD || !Player()) return;
    DrawAmmo();
    DrawMessage();
}

void rk_SimpleHUD::DrawAmmo() {
    if (Player()->CurrentWeaponName.Get() == kGrenadeId) return;
    const int loaded = Player()->CurrentWeaponAmmoCount.Get();
    const int reserve = Player()->CurrentWeaponClipCount.Get();
    if (HoldsWeaponOfType(*Player(), rk_Weapon::Type::Thrown)) return DrawThrownAmmo(loaded + reserve);

    auto* label = platform::FindComponentOn<platform::Label>("txt_ammo_count");
    if (!label) return;
    label->Tint = AmmoColor;
    label->Text = std::to_string(loaded) + "/" + std::to_string(reserve);
}

void rk_SimpleHUD::DrawThrownAmmo(int count) {
    auto& overlay = platform::Engine::State<platform::Overlay>();
    // The whole block hangs on this edge, so the offset slides background, icon and count
    // together.
    const float right = platform::ScreenSize().x + m_CurrentAmmoOffset;
    const float top = platform::ScreenSize().y - BigFontOffset;
    // Starts 150 left of the edge and is 200 wide, so at offset 0 the last 50 pixels lie off the
    // screen.
    overlay.DrawTexture({right - 150, top, 200, 60}, Background);
    overlay.DrawTexture({right - 83, top + 14, 32, 32}, Player()->CurrentAmmoIcon.Get());
    overlay.DrawLabel({right - 145, top, 110, 60}, std::to_string(count),
                      {.FontSize = BigFont, .Anchor = platform::TextPlace::Left, .Tint = AmmoColor});
}

void rk_SimpleHUD::DrawMessage() {
    constexpr float kFaintestAlpha = 0.01f;
    if (m_PickupMessage.empty() || m_MessageColor.a < kFaintestAlpha) return;
    // Each draw covers a share of the remaining way, 0.008 for a frame of 0.02 s, so the fade
    // slows down as it goes. The alpha test above ends it.
    m_MessageColor = Lerp(m_MessageColor, m_InvisibleColor, platform::FrameTime() * kMessageFadeRate);
    const auto [width, height] = platform::ScreenSize();
    platform::Engine::State<platform::Overlay>().DrawLabel(
        {200, 150, width - 400, height - 400}, m_PickupMessage,
        {.FontSize = MessageFont, .Anchor = platform::TextPlace::Center, .Tint = m_MessageColor});
}

void rk_SimpleHUD::OnMessage_HUDText(const std::string& text) {
    m_PickupMessage = text;
    // Full white restarts the fade, so a new text replaces one that is still fading.
    m_MessageColor = Color::White();
}

void rk_SimpleHUD::OnStop_Dead() {
    m_TargetHealthOffset = 0;
    // Health starts at the hidden offset with its sign turned, and Slide brings it back to 0 over
    // the next frames.
    m_CurrentHealthOffset = -kHiddenOffset;
    HealthColor = Color::White();
}
