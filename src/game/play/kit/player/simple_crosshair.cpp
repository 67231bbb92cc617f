/*
 * Draws the crosshair picture at its own size in each overlay pass, unless a switch or the
 * player's state hides it.
 */
#include "game/play/kit/player/simple_crosshair.h"

#include "game/play/kit/events/player_event_handler.h"
#include "platform/render/overlay.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/scene/describe.h"

void rk_SimpleCrosshair::Describe(platform::Type<rk_SimpleCrosshair>& type) {
    type.Extends<rk_Component>();
    type.Fields(FIELD(m_ImageCrosshair), FIELD(Hide), FIELD(HideOnFirstPersonZoom), FIELD(HideOnDeath));
    type.Properties(PROPERTY(OnValue_Crosshair));
}

void rk_SimpleCrosshair::OnOverlay() {
    constexpr Color kTint(1, 1, 1, 0.8f);
    // Without a player the picture is still drawn, because only Hide or a lack of picture can then
    // stop it.
    if (!m_ImageCrosshair || Hide || (Player() && IsHiddenBy(*Player()))) return;
    const Vec2 size = m_ImageCrosshair->Size();
    // Halving the leftover space centres the picture: 32 pixels on a 1920 wide screen start at
    // 944.
    const Vec2 corner = (platform::ScreenSize() - size) / 2;
    platform::Engine::State<platform::Overlay>().DrawTexture({corner.x, corner.y, size.x, size.y}, m_ImageCrosshair,
                                                             kTint);
}

bool rk_SimpleCrosshair::IsHiddenBy(const rk_PlayerEventHandler& player) const {
    return (HideOnFirstPersonZoom && player.Zoom.Active() && player.IsFirstPerson.Get()) ||
           (HideOnDeath && player.Dead.Active());
}
