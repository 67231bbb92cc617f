/*
 * Turns the chosen kind of play, or the selected mission, into a scene to load. Challenges and the
 * missions in kBundledLevels go through DownloadLevel, and LoadLevel opens the installed level for
 * the other missions. DownloadLevel is a routine that first makes sure that the bundle manager
 * points at the game server and has its manifest, and then asks for the bundle. The manager's URL
 * and manifest are shared by all downloads, so a later one can skip that preparation.
 */
#include "game/meta/level_bundle_manager.h"
#include "game/meta/menu/menu_helper.h"
#include "game/meta/menu/menu_scene.h"
#include "game/meta/menu/progress.h"
#include "game/play/names.h"
#include "platform/scene/scenes.h"
#include "platform/services/analytics.h"
#include "platform/services/storage/checked_settings.h"
#include "platform/services/web/web.h"

namespace {

/// A scene that comes in a bundle, and the missions that are played in it.
struct BundledLevel {
    const char* Bundle;
    const char* Scene;
    int FirstMission;
    int LastMission;
    int LastMissionOnDownload;  ///< The last that "download_level" would start.
};

// Both ends of a range belong to it: mission 10 is played in level6, 11 in level_market, and 5 in
// neither. The ranges must not overlap, since the first match wins.
constexpr BundledLevel kBundledLevels[] = {{"scene_level6", "level6", 6, 10, 10},
                                           {"scene_market", "level_market", 11, 19, 15}};
constexpr const char* kInstalledLevel = "level1";
constexpr const char* kChallengeBundle = "scene_challenge";

// Null for a mission that needs no bundle. The pointer leads into the constant table, so it stays
// valid.
const BundledLevel* BundledLevelOf(int mission) {
    for (const BundledLevel& level : kBundledLevels) {
        if (mission >= level.FirstMission && mission <= level.LastMission) return &level;
    }
    return nullptr;
}

std::string BundleSourceUrl() { return platform::Engine::State<platform::GameServer>().Url("/karvelo2018/"); }

// The analytics call returns at once for both challenge scenes, so no level_load event comes from
// here.
void DownloadChallengeLevel(MenuHelper& helper, std::string_view scene) {
    helper.Analytics_SendLevelData(scene);
    helper.StartRoutine(helper.DownloadLevel(kChallengeBundle, std::string(scene)));
}

void DownloadMissionLevel(MenuHelper& helper) {
    // Sent before the mission is looked up, so the event goes out even if no download follows.
    helper.Analytics_SendLevelData("mission");
    const int mission = menu::SelectedMission();
    const BundledLevel* level = BundledLevelOf(mission);
    if (!level || mission > level->LastMissionOnDownload) return;
    helper.StartRoutine(helper.DownloadLevel(level->Bundle, level->Scene));
}

}  // namespace

void MenuHelper::LoadLevel() {
    Analytics_SendLevelData("mission");
    if (const BundledLevel* level = BundledLevelOf(menu::SelectedMission())) {
        StartRoutine(DownloadLevel(level->Bundle, level->Scene));
    } else {
        platform::Engine::State<platform::Scenes>().LoadAsync(kInstalledLevel);
    }
}

void MenuHelper::LevelDownloadorGetFromCache() {
    switch (menu::ChosenPlay()) {
        case menu::PlayChoice::Mission: return DownloadMissionLevel(*this);
        case menu::PlayChoice::PistolChallenge: return DownloadChallengeLevel(*this, menu::kChallengeScene);
        case menu::PlayChoice::WeaponTryOut: return DownloadChallengeLevel(*this, kWeaponTryOutScene);
        case menu::PlayChoice::None: return;
    }
}

// Works from within the pistol challenge's scene only; the weapon try-out is not restarted.
void MenuHelper::Restart_Level_Challenge() {
    if (menu::IsSceneLoaded(menu::kChallengeScene)) DownloadChallengeLevel(*this, menu::kChallengeScene);
}

void MenuHelper::Analytics_SendLevelData(std::string_view level_name) {
    if (level_name == menu::kChallengeScene || level_name == kWeaponTryOutScene) return;
    const profile::Loadout loadout = profile::ReadLoadout();
    // With fewer stored entries than the loadout's four slots, no event is sent.
    if (platform::CheckedStore().GetStringArray(profile::kEquippedWeapons).size() < loadout.size()) return;
    const auto& [weapon1, weapon2, item1, item2] = loadout;
    // The mission as the profile holds it: one past the last once that is won.
    platform::Engine::State<platform::Analytics>().Send(
        "level_load", {{"level_no", platform::CheckedStore().GetInt(profile::kCurrentMission)},
                       {"weapon1", weapon1},
                       {"weapon2", weapon2},
                       {"weapon1_power", CalculateWeaponcurrentPower(weapon1, "normal")},
                       {"weapon2_power", CalculateWeaponcurrentPower(weapon2, "normal")},
                       {"item1", item1},
                       {"item2", item2}});
}

// The texts are taken by value because the routine goes on after the caller has returned, when
// references to the caller's strings could dangle.
platform::Routine MenuHelper::DownloadLevel(std::string bundle, std::string scene) {
    const bool is_pointed_at_server =
        LevelBundleManager::BaseDownloadingURL() == LevelBundleManager::PlatformUrl(BundleSourceUrl());
    // Preparation is skipped only if the URL matches and the manifest is there; either one missing
    // starts it again.
    if (!is_pointed_at_server || !LevelBundleManager::HasManifest()) co_await InitializeAssetManager();
    // Asked again because the wait ends when the load is done, not when it has succeeded. Without
    // a manifest the routine ends and requests nothing.
    if (LevelBundleManager::HasManifest()) LevelBundleManager::DownloadLevelBundle(bundle, scene, false);
}

platform::Routine MenuHelper::DownloadAsset(std::string bundle, std::string scene) {
    return DownloadLevel(std::move(bundle), std::move(scene));
}

platform::Routine MenuHelper::InitializeAssetManager() {
    LevelBundleManager::SetSourceLevelBundleURL(BundleSourceUrl());
    // Looks once a frame, so the menu keeps running while the manifest loads.
    const auto manifest_load = LevelBundleManager::Initialize();
    while (!manifest_load->IsDone) co_await platform::NextFrame();
}
