/*
 * Keeps the run's list of damage handlers and puts each hit to them in order.
 */
#include "framework/damage_converter.h"

namespace Vorn::World {
namespace {

struct DamageHook {
    std::vector<HandleDamageEvent> Handlers{&EntityDamageConverter::DoHandleDamage};
};

}  // namespace

std::vector<HandleDamageEvent>& EntityDamageConverter::HandleDamage() {
    return platform::Engine::State<DamageHook>().Handlers;
}

bool EntityDamageConverter::Offer(const DamageDelivery& delivery) {
    bool handled = false;
    // Loops over a copy, so a handler may change the list meanwhile.
    for (const HandleDamageEvent& handler : std::vector(HandleDamage())) handled = handler(delivery);
    return handled;
}

}  // namespace Vorn::World
