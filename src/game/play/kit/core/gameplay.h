#pragma once

#include "platform/platform.h"

/// What a network layer would set and listen to. The game is single player, and leaves it all alone.
struct rk_Gameplay {
    static rk_Gameplay& Get() { return platform::Engine::State<rk_Gameplay>(); }

    bool IsMultiplayer = false;
    Event<Transform& /*victim*/, Transform& /*original_source*/, float /*damage*/> TransmitDamage;
    Event<Transform& /*victim*/> TransmitKill;
};
