/*
 * Writes health to the named bars of the mission menu as whole numbers, leaving a bar as it was
 * when the object lacks the component that holds its health.
 */
#include "game/play/health_bars.h"

#include <algorithm>
#include <string_view>

#include "game/meta/menu/menu_object.h"
#include "game/play/kit/damage/damage_handler.h"
#include "game/play/kit/events/player_event_handler.h"

namespace {

constexpr std::string_view kPlayerBarName = "healthbar";
constexpr std::string_view kSurvivorBarName = "survivor_bar1";

void SetHealthBar(std::string_view name, float health) {
    // A health of 37.9 shows as 37, and one of -12 as 0.
    MenuObject::Named(name).SetBar(std::max(platform::FloorToInt(health), 0));
}

}  // namespace

void ShowPlayerHealth(const SceneObject& player) {
    if (const auto* hub = player.GetComponent<rk_PlayerEventHandler>()) SetHealthBar(kPlayerBarName, hub->Health.Get());
}

void ShowSurvivorHealth(const SceneObject& survivor) {
    if (const auto* handler = survivor.GetComponent<rk_DamageHandler>()) {
        // The player's bar takes the health as it is; here 15 of 20 becomes 75.
        SetHealthBar(kSurvivorBarName, handler->CurrentHealth * 100 / handler->MaxHealth);
    }
}

void HideSurvivorHealth() { MenuObject::Named(kSurvivorBarName).Hide(); }
