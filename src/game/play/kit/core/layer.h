#pragma once

#include "platform/scene/layers.h"

/// The layers that the kit gives a meaning; content/layers.json names them for scene data.
struct rk_Layer {
    static constexpr int IgnoreRaycast = platform::kIgnoreRaycastLayer;
    static constexpr int Water = platform::kWaterLayer;
    static constexpr int UI = 5;
    static constexpr int MovableObject = 21;
    static constexpr int Ragdoll = 22;
    static constexpr int RemotePlayer = 23;
    static constexpr int IgnoreBullets = 24;
    static constexpr int Enemy = 25;
    static constexpr int Pickup = 26;
    static constexpr int Trigger = 27;
    static constexpr int MovingPlatform = 28;
    static constexpr int Debris = 29;
    static constexpr int LocalPlayer = 30;
    static constexpr int Weapon = 31;

    template <int... Layers>
    static constexpr platform::LayerMask kAllBut = ~(platform::LayerBit(Layers) | ...);

    /// What the player's bullets can hit.
    static constexpr platform::LayerMask BulletBlockers =
        kAllBut<IgnoreRaycast, Water, UI, IgnoreBullets, Pickup, Trigger, Debris, LocalPlayer>;
    /// What other bullets and blasts can hit.
    static constexpr platform::LayerMask IgnoreWalkThru =
        kAllBut<IgnoreRaycast, Water, IgnoreBullets, Pickup, Trigger, Debris>;
    /// What stops the player's body and camera.
    static constexpr platform::LayerMask ExternalBlockers =
        kAllBut<IgnoreRaycast, Water, UI, Ragdoll, RemotePlayer, Trigger, Debris, LocalPlayer>;
};
