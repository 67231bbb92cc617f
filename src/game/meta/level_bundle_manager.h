#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

/// Fetches the level bundles, shows how far it has come, and then loads the level. What it knows lasts for the whole
/// run; the component only lends it the frames.
class LevelBundleManager : public platform::Component {
public:
    enum class LogMode { All, JustErrors };

    /// A load that waits for its bundles.
    struct Operation {
        std::string Bundle;
        std::string Scene{};  ///< Empty for the manifest.
        bool IsDone = false;  ///< After an error too.
    };

    /// The host has a folder for each of "Android", "iOS", "WebGL", "Windows" and "OSX", and in it a manifest of the
    /// same name.
    static constexpr std::string_view kPlatformFolder = "Android";

    static std::string PlatformUrl(std::string_view source_url);
    static const std::string& BaseDownloadingURL();
    static void SetSourceLevelBundleURL(std::string_view absolute_url);
    static void SetLogMode(LogMode mode);
    /// The variants to prefer where a bundle has several. None of the game's has.
    static std::vector<std::string>& ActiveVariants();

    /// Makes the manager's object unless it is there, and starts fetching the manifest.
    static std::shared_ptr<const Operation> Initialize();
    static bool HasManifest();

    /// Takes the place of a request that is still waiting. The level always replaces the running scene.
    static void DownloadLevelBundle(const std::string& bundle, const std::string& scene, bool additive);
    /// 0 for a bundle that is not in memory.
    static int ReferenceCount(const std::string& bundle);

private:
    void OnFrame() override;
};
