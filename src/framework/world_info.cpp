/*
 * Keeps the network role and identity of the run in one state object held by the engine. Queries
 * about the role first look at the multiplayer flag, so stored network values matter only while it
 * is set.
 */
#include "framework/world_info.h"

namespace Vorn::World {

struct VornWorldInfo::State {
    std::string Version = "0.0.0";
    std::string PlayerName = "Player";
    bool IsMultiplayer = false;
    bool IsMasterClient = true;
    bool NetworkConnectedAndReady = true;
    // A run switched to multiplayer thus begins as a connected master whose spawner is not ready.
    bool NetworkSpawnerReady = false;
};

VornWorldInfo::State& VornWorldInfo::Current() { return platform::Engine::State<State>(); }

std::string& VornWorldInfo::Version() { return Current().Version; }
std::string& VornWorldInfo::PlayerName() { return Current().PlayerName; }

bool VornWorldInfo::IsMultiplayer() { return Current().IsMultiplayer; }
void VornWorldInfo::SetIsMultiplayer(bool multiplayer) { Current().IsMultiplayer = multiplayer; }

bool VornWorldInfo::IsMasterClient() { return !IsMultiplayer() || Current().IsMasterClient; }
bool VornWorldInfo::NetworkConnectedAndReady() { return !IsMultiplayer() || Current().NetworkConnectedAndReady; }
bool VornWorldInfo::NetworkSpawnerReady() { return !IsMultiplayer() || Current().NetworkSpawnerReady; }

// Call `SetIsMultiplayer(true)` first, or the role is dropped.
void VornWorldInfo::SetIsMasterClient(bool master) {
    if (IsMultiplayer()) Current().IsMasterClient = master;
}
// Unlike the master role, readiness is stored in single player too, and shows once multiplayer is
// switched on.
void VornWorldInfo::SetNetworkConnectedAndReady(bool ready) { Current().NetworkConnectedAndReady = ready; }
void VornWorldInfo::SetNetworkSpawnerReady(bool ready) { Current().NetworkSpawnerReady = ready; }

bool VornWorldInfo::IsMultiplayerMaster() { return IsMultiplayer() && IsMasterClient(); }
bool VornWorldInfo::IsMultiplayerMasterInRoom() { return IsMultiplayerMaster() && NetworkConnectedAndReady(); }

}  // namespace Vorn::World
