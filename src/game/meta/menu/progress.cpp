/*
 * Turns saved profile values into what the menu works with: a capped mission number, the loadout
 * for a scene, an item count as text, and the energy with its notification. Values are read from
 * the store on each call, so nothing here can go stale. Game values use the checked store, while
 * the notification id is kept in the plain one.
 */
#include "game/meta/menu/progress.h"

#include <algorithm>

#include "game/meta/menu/menu_scene.h"
#include "game/play/weapon_stats.h"
#include "platform/services/notifications.h"
#include "platform/services/storage/checked_settings.h"

using platform::CheckedStore;
using platform::PlainStore;

namespace menu {

int SelectedMission() { return std::min(CheckedStore().GetInt(profile::kCurrentMission), WeaponStats::kMissionCount); }

std::optional<profile::Loadout> UsableLoadout() {
    if (CheckedStore().GetStringArray(profile::kEquippedWeapons).empty()) return std::nullopt;
    return profile::VerifiedLoadout();
}

profile::Loadout LoadoutFor(std::string_view scene) {
    if (scene != kChallengeScene && scene != kWeaponTryOutScene) return profile::ReadLoadout();
    profile::Loadout loadout;
    // All slots start empty and only the first is then filled. With no try-out weapon chosen, that
    // one stays empty too.
    loadout.fill(std::string(profile::kEmptySlot));
    loadout.front() =
        scene == kChallengeScene ? profile::kFirstWeapon : WeaponStats::TryOutWeapon().value_or(profile::kEmptySlot);
    return loadout;
}

std::string OwnedCountText(std::string_view item_id) { return "X " + std::to_string(CheckedStore().GetInt(item_id)); }

void StoreEnergy(int energy) {
    constexpr double kNoticeSecondsPerPoint = 370;  // Far quicker than the refill itself.
    CheckedStore().SetInt(profile::kEnergy, energy);

    auto& notifications = platform::Engine::State<platform::Notifications>();
    // The old notification is cancelled before its id is overwritten, as the stored id is the only
    // handle on it. At energy 7 the new one comes after 3 × 370 = 1110 seconds.
    notifications.Cancel(PlainStore().GetInt(profile::kEnergyNotificationId));
    const int id = notifications.NewId();
    PlainStore().SetInt(profile::kEnergyNotificationId, id);
    notifications.Schedule(id, platform::TruncateToInt((kFullEnergy - energy) * kNoticeSecondsPerPoint),
                           "Come and Continue Hunting Zombies, We need your help...",
                           "Your Energy Completely Restored");
}

}  // namespace menu
