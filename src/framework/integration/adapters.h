#pragma once

// The seams at which outside systems can be joined to the framework. The game is single player and leaves them empty.

#include <string_view>

#include "framework/components/world_behaviour.h"
#include "world/environment/world_environment.h"

namespace Vorn::Integration {

inline namespace Adapter {

class VornWorldDamageAdapter : public VornWorldBehaviour {};
class VornWorldPathfindingAdapter : public VornWorldBehaviour {};
class VornWorldEnvironmentAdapter : public VornWorldEnvironment {};

}  // namespace Adapter

class VornWorldNetworkSpawner : public VornWorldBehaviour {};
class VornWorldNetworkView : public VornWorldBehaviour {};

class VornWorldNetworkManager : public platform::Component {
public:
    /// Null in a scene without one.
    static VornWorldNetworkManager* Instance() { return VornWorldSingleton::FindInstance<VornWorldNetworkManager>(); }
};

class VornWorldNetworkChat : public platform::Component {
public:
    /// Null in a scene without one.
    static VornWorldNetworkChat* Instance() { return VornWorldSingleton::FindInstance<VornWorldNetworkChat>(); }

    void SendSystemMessage(std::string_view /*text*/) {}
};

/// The front of the scene's chat.
class NetworkChat {
public:
    static void SendSystemMessage(std::string_view text) {
        if (VornWorldNetworkChat* chat = VornWorldNetworkChat::Instance()) chat->SendSystemMessage(text);
    }
};

}  // namespace Vorn::Integration
