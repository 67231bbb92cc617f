#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Whether a name is safe at the end of an address or a path: letters, digits, "_", "-", and single dots inside.
bool IsPlainBundleName(std::string_view name);

/// The file of the content folder that a bundled scene is packed from, such as "bundled/level6.json".
std::string BundledSceneFile(std::string_view scene);

/// What a host says about each bundle it offers.
struct BundleManifest {
    struct Entry {
        std::string Hash;  ///< SHA-256 of the bundle's file.
        std::vector<std::string> Dependencies;
    };

    std::map<std::string, Entry> Entries;

    /// Empty for a bundle that is not listed.
    std::string HashOf(const std::string& bundle) const;

    /// Direct and indirect, each once and never the bundle itself.
    std::vector<std::string> DependenciesOf(const std::string& bundle) const;
};

/// A file that is downloaded as a whole. It holds scenes or, in the bundle named after the platform, the manifest.
struct Bundle {
    std::map<std::string, std::string> Scenes;  ///< The text of each scene by its name.
    std::optional<BundleManifest> Manifest;

    std::string Encode() const;

    /// Nothing when the bytes are not a bundle.
    static std::optional<Bundle> Decode(std::string_view bytes);
};

}  // namespace platform
