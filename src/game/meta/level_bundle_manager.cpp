/*
 * Downloads level bundles over several frames and starts a scene once its bundle and that bundle's
 * dependencies are in memory. Initialize has to come first: it fetches the manifest, which
 * supplies the dependencies and hashes for later requests, and creates the object whose OnFrame
 * drives the work. A request only starts fetches and queues an operation; Update then polls the
 * fetches, files each result as a loaded bundle or an error, and lets the operations react. The
 * base URL must be set before that, because a fetch receives it when it is created.
 */
#include "game/meta/level_bundle_manager.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "game/meta/menu/menu_scene.h"
#include "platform/math/format.h"
#include "platform/scene/scenes.h"
#include "platform/services/bundles/bundle_fetch.h"
#include "platform/ui/elements/bar.h"

namespace {

using BundleOperation = LevelBundleManager::Operation;
using platform::BundleFetch;

const std::string kBundleLogPrefix = "[LevelBundleManager] ";

MenuObject LoadingScreen() { return MenuObject::Named("HalvikManager")["canvas_level_load"]; }
MenuObject DownloadDialog() { return menu::Dialog("Downloading_Dialog"); }

/// The dialog runs a little ahead of the download.
void ShowDownloadProgress(float progress) {
    LoadingScreen().Hide();
    DownloadDialog().Show();
    const MenuObject display = DownloadDialog()["Background/GameObject"];
    // Text and bar use the same factor, the text in percent: a progress of 0.5 shows 55.5 and
    // fills the bar to 0.555, and 0.9 gives 99.9 and 0.999.
    display.SetText(platform::FormatFixed(progress * 111, 2));
    if (auto* bar = display["download_progress"].Component<platform::Bar>()) bar->SetFill(progress * 1.11f);
}

void ShowDownloadError(const std::string& error) {
    platform::LogError(kBundleLogPrefix + error);
    LoadingScreen().Hide();
    DownloadDialog().Hide();
    const MenuObject dialog = menu::Dialog("Download_Error_Dialog");
    dialog["Dialog/txt_error"].SetText(error);
    dialog.Show();
}

/// The manager's state for one run.
class BundleDownloads {
public:
    LevelBundleManager::LogMode m_LogMode = LevelBundleManager::LogMode::All;
    std::string m_BaseDownloadingURL;
    std::vector<std::string> m_ActiveVariants;

    bool HasManifest() const { return m_LevelBundleManifest.has_value(); }
    int ReferenceCount(const std::string& bundle) const;
    std::shared_ptr<const BundleOperation> RequestManifest();
    void RequestLevel(const std::string& bundle, const std::string& scene);
    void Update();

private:
    struct LoadedBundle {
        std::shared_ptr<const platform::Bundle> Content;
        // Starts at 1 for the request that caused the fetch; Fetch adds one for each later request
        // that finds the bundle in memory.
        int References = 1;
    };

    void Fetch(const std::string& bundle);
    /// These two answer whether it has ended.
    bool Advance(const std::string& bundle, BundleFetch& fetch);
    bool Advance(const BundleOperation& operation);
    bool IsAwaited(const std::string& bundle) const;
    /// The bundle and its dependencies.
    std::vector<std::string> Needs(const std::string& bundle) const;

    // The level that was asked for last.
    std::string bundlename;
    std::string levelname;

    Ref<SceneObject> m_Manager;
    std::optional<platform::BundleManifest> m_LevelBundleManifest;
    std::map<std::string, LoadedBundle> m_LoadedLevelBundles;
    std::map<std::string, BundleFetch> m_RunningFetches;
    // An entry outlives its fetch so that the waiting operation can find it, and goes only when
    // the bundle is fetched again.
    std::map<std::string, std::string> m_DownloadingErrors;
    std::map<std::string, std::vector<std::string>> m_Dependencies;
    std::vector<std::shared_ptr<BundleOperation>> m_InProgressOperations;
    std::shared_ptr<const platform::SceneLoad> m_SceneLoad;
};

BundleDownloads& Downloads() { return platform::Engine::State<BundleDownloads>(); }

int BundleDownloads::ReferenceCount(const std::string& bundle) const {
    const auto loaded = m_LoadedLevelBundles.find(bundle);
    return loaded == m_LoadedLevelBundles.end() ? 0 : loaded->second.References;
}

std::shared_ptr<const BundleOperation> BundleDownloads::RequestManifest() {
    if (!m_Manager) {
        m_Manager = &platform::CreateObject("LevelBundleManager");
        m_Manager->AddComponent<LevelBundleManager>();
        // Loading a level replaces the scene, and without this object no frame would reach Update.
        platform::KeepAcrossLoads(*m_Manager);
    }
    const std::string name(LevelBundleManager::kPlatformFolder);
    Fetch(name);
    // Update writes IsDone through the shared pointer, so the caller can watch its copy even after
    // the operation has left the list.
    return m_InProgressOperations.emplace_back(std::make_shared<BundleOperation>(BundleOperation{name}));
}

void BundleDownloads::RequestLevel(const std::string& bundle, const std::string& scene) {
    bundlename = bundle;
    levelname = scene;
    if (!HasManifest()) {
        return platform::LogError(kBundleLogPrefix +
                                  "Please initialize LevelBundleManifest by calling LevelBundleManager.Initialize()");
    }
    // Has to be stored before Needs is called, which would otherwise return the bundle alone. With
    // dependencies x and y, a request for a fetches x, y and a.
    m_Dependencies[bundle] = m_LevelBundleManifest->DependenciesOf(bundle);
    for (const std::string& needed : Needs(bundle)) Fetch(needed);
    // Drops a level that is still waiting but keeps manifest operations, which have no scene. The
    // dropped level's fetches run on and still end up in memory; they just stop showing progress
    // unless the new level needs them too.
    std::erase_if(m_InProgressOperations, [](const auto& operation) { return !operation->Scene.empty(); });
    m_InProgressOperations.push_back(std::make_shared<BundleOperation>(BundleOperation{bundlename, levelname}));
}

void BundleDownloads::Fetch(const std::string& bundle) {
    if (const auto loaded = m_LoadedLevelBundles.find(bundle); loaded != m_LoadedLevelBundles.end()) {
        ++loaded->second.References;
        return;
    }
    // A second request joins the running fetch instead of starting another, and the reference
    // count is left as it is.
    if (m_RunningFetches.contains(bundle)) return;
    if (m_LogMode == LevelBundleManager::LogMode::All) platform::Log(kBundleLogPrefix + "Fetching " + bundle);
    // Operations look for errors before anything else, so an old entry would end a retry on the
    // next frame.
    m_DownloadingErrors.erase(bundle);
    // Without a manifest there is no hash to pass, so the first fetch has to be the manifest's
    // own; RequestLevel refuses to start before that has arrived.
    m_RunningFetches.emplace(bundle, HasManifest() ? BundleFetch::ForScenes(m_BaseDownloadingURL, bundle,
                                                                            m_LevelBundleManifest->HashOf(bundle))
                                                   : BundleFetch::ForManifest(m_BaseDownloadingURL, bundle));
}

// Fetches go before operations, so a level can start in the same frame in which its last bundle
// arrives.
void BundleDownloads::Update() {
    for (auto fetch = m_RunningFetches.begin(); fetch != m_RunningFetches.end();) {
        fetch = Advance(fetch->first, fetch->second) ? m_RunningFetches.erase(fetch) : std::next(fetch);
    }
    // The loop runs over a copy of the list, so a change to the list during Advance could not
    // invalidate it. The copied pointers still lead to the same operations, which is why the erase
    // below sees IsDone.
    for (const auto& operation : std::vector(m_InProgressOperations)) operation->IsDone = Advance(*operation);
    std::erase_if(m_InProgressOperations, [](const auto& operation) { return operation->IsDone; });
    // A bundle that is sound can still hold a scene that is not.
    if (m_SceneLoad && !m_SceneLoad->Error.empty()) ShowDownloadError(std::exchange(m_SceneLoad, nullptr)->Error);
}

// Failures are only recorded here. The operation that needs the bundle shows them, so a fetch that
// nobody waits for fails without a dialog.
bool BundleDownloads::Advance(const std::string& bundle, BundleFetch& fetch) {
    if (!fetch.Poll()) {
        // A fetch whose level has already failed for another reason must not bring the dialog back.
        if (HasManifest() && IsAwaited(bundle)) ShowDownloadProgress(fetch.Progress());
        return false;
    }
    if (!fetch.Error().empty()) {
        m_DownloadingErrors[bundle] =
            platform::FormatText("Failed downloading bundle {0} from {1}: {2}", {bundle, fetch.Url(), fetch.Error()});
    } else if (!fetch.Result()) {
        m_DownloadingErrors[bundle] = platform::FormatText("{0} is not a valid level bundle.", {bundle});
    } else {
        m_LoadedLevelBundles[bundle] = {fetch.Result()};
        // Only a bundle that carries a manifest replaces the known one; from here on HasManifest
        // is true and levels can be requested.
        if (fetch.Result()->Manifest) m_LevelBundleManifest = fetch.Result()->Manifest;
    }
    return true;
}

bool BundleDownloads::Advance(const BundleOperation& operation) {
    const std::vector<std::string> needs = Needs(operation.Bundle);
    // One failed bundle ends the operation at once, even while others are still downloading, and
    // only the first error found is shown.
    for (const std::string& bundle : needs) {
        const auto error = m_DownloadingErrors.find(bundle);
        if (error == m_DownloadingErrors.end()) continue;
        ShowDownloadError(error->second);
        return true;
    }
    const auto is_loaded = [this](const std::string& bundle) { return m_LoadedLevelBundles.contains(bundle); };
    if (!std::ranges::all_of(needs, is_loaded)) return false;
    if (operation.Scene.empty()) return true;

    auto& scenes = platform::Engine::State<platform::Scenes>();
    // Asked only now, since the scene comes with the bundles that have just been found in memory.
    if (!scenes.CanLoad(operation.Scene)) {
        ShowDownloadError(operation.Bundle + " does not hold the scene " + operation.Scene + ".");
        return true;
    }
    LoadingScreen().Show();
    DownloadDialog().Hide();
    // Kept because the load can still fail later; Update watches it for an error.
    m_SceneLoad = scenes.LoadAsync(operation.Scene);
    return true;
}

bool BundleDownloads::IsAwaited(const std::string& bundle) const {
    return std::ranges::any_of(m_InProgressOperations, [&](const auto& operation) {
        return std::ranges::count(Needs(operation->Bundle), bundle) > 0;
    });
}

std::vector<std::string> BundleDownloads::Needs(const std::string& bundle) const {
    const auto listed = m_Dependencies.find(bundle);
    std::vector<std::string> needs = listed == m_Dependencies.end() ? std::vector<std::string>() : listed->second;
    // The bundle itself comes last, after its dependencies. The manifest has no entry in
    // m_Dependencies and so needs only itself.
    needs.push_back(bundle);
    return needs;
}

}  // namespace

std::string LevelBundleManager::PlatformUrl(std::string_view source_url) {
    // No slash is put before the folder, so the source has to end with one: "levels/" becomes
    // "levels/Android/".
    return std::string(source_url).append(kPlatformFolder) + '/';
}

const std::string& LevelBundleManager::BaseDownloadingURL() { return Downloads().m_BaseDownloadingURL; }

void LevelBundleManager::SetSourceLevelBundleURL(std::string_view absolute_url) {
    Downloads().m_BaseDownloadingURL = PlatformUrl(absolute_url);
}

void LevelBundleManager::SetLogMode(LogMode mode) { Downloads().m_LogMode = mode; }

std::vector<std::string>& LevelBundleManager::ActiveVariants() { return Downloads().m_ActiveVariants; }

std::shared_ptr<const BundleOperation> LevelBundleManager::Initialize() { return Downloads().RequestManifest(); }

bool LevelBundleManager::HasManifest() { return Downloads().HasManifest(); }

void LevelBundleManager::DownloadLevelBundle(const std::string& bundle, const std::string& scene, bool /*additive*/) {
    Downloads().RequestLevel(bundle, scene);
}

int LevelBundleManager::ReferenceCount(const std::string& bundle) { return Downloads().ReferenceCount(bundle); }

void LevelBundleManager::OnFrame() { Downloads().Update(); }
