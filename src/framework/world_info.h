#pragma once

#include <string>
#include <string_view>

#include "framework/forward.h"

namespace Vorn::World {

/// The run's version, player name and network role. Left alone, it is a single-player master.
class VornWorldInfo {
public:
    static std::string& Version();
    static std::string& PlayerName();

    static bool IsMultiplayer();
    static void SetIsMultiplayer(bool multiplayer);

    // These three are true unless multiplayer.
    static bool IsMasterClient();
    static bool NetworkConnectedAndReady();
    static bool NetworkSpawnerReady();

    /// Ignored unless multiplayer.
    static void SetIsMasterClient(bool master);
    static void SetNetworkConnectedAndReady(bool ready);
    static void SetNetworkSpawnerReady(bool ready);

    static bool IsMultiplayerMaster();
    static bool IsMultiplayerMasterInRoom();

    /// Has no effect.
    static void Quit(std::string_view /*url*/) {}

private:
    struct State;
    static State& Current();
};

/// The network role, as every data object and component answers it.
class NetworkRole {
public:
    static bool IsMultiplayer() { return VornWorldInfo::IsMultiplayer(); }
    static bool IsMasterClient() { return VornWorldInfo::IsMasterClient(); }
    static bool IsRemoteClient() { return IsMultiplayer() && !IsMasterClient(); }
    static bool NetworkConnectedAndReady() { return VornWorldInfo::NetworkConnectedAndReady(); }
    static bool NetworkSpawnerReady() { return VornWorldInfo::NetworkSpawnerReady(); }
};

}  // namespace Vorn::World
