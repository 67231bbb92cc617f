/*
 * Turns a bundle into the bytes of one file and back, and looks things up in its manifest. The
 * scenes and the optional manifest share one JSON object behind a signature line. Decoding leans
 * on the JSON library's exceptions for missing or mistyped parts and turns them into an empty
 * result.
 */
#include "platform/services/bundles/bundle.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

/// A bundle's file is this line and then one JSON object.
constexpr std::string_view kBundleSignature = "bundle 1\n";

// Throws when the entries are not an object or a field is missing; Decode catches it.
BundleManifest DecodeManifest(const nlohmann::json& entries) {
    BundleManifest manifest;
    for (const auto& [name, entry] : entries.get_ref<const nlohmann::json::object_t&>()) {
        entry.at("hash").get_to(manifest.Entries[name].Hash);
        entry.at("dependencies").get_to(manifest.Entries[name].Dependencies);
    }
    return manifest;
}

}  // namespace

bool IsPlainBundleName(std::string_view name) {
    constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.";
    return !name.empty() && !name.starts_with('.') && name.find("..") == name.npos &&
           name.find_first_not_of(kAllowed) == name.npos;
}

std::string BundledSceneFile(std::string_view scene) { return "bundled/" + std::string(scene) + ".json"; }

std::string BundleManifest::HashOf(const std::string& bundle) const {
    const auto entry = Entries.find(bundle);
    return entry == Entries.end() ? "" : entry->second.Hash;
}

std::vector<std::string> BundleManifest::DependenciesOf(const std::string& bundle) const {
    std::vector<std::string> reached = {bundle};
    // The list grows while it is walked, so it goes by index: iterators would not outlive
    // push_back. If A needs B and C, and B needs A, then A, B, C are reached and B, C returned.
    for (size_t next = 0; next < reached.size(); ++next) {
        const auto entry = Entries.find(reached[next]);
        if (entry == Entries.end()) continue;
        for (const std::string& dependency : entry->second.Dependencies) {
            if (std::ranges::find(reached, dependency) == reached.end()) reached.push_back(dependency);
        }
    }
    // The bundle was put in first so that a cycle could not add it again.
    reached.erase(reached.begin());
    return reached;
}

std::string Bundle::Encode() const {
    nlohmann::json body = {{"scenes", Scenes}};
    if (Manifest) {
        nlohmann::json& entries = body["manifest"] = nlohmann::json::object();
        for (const auto& [name, entry] : Manifest->Entries)
            entries[name] = {{"hash", entry.Hash}, {"dependencies", entry.Dependencies}};
    }
    // Text that is not valid UTF-8 gets replacement characters here, where dump would otherwise
    // throw.
    return std::string(kBundleSignature) + body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<Bundle> Bundle::Decode(std::string_view bytes) {
    if (!bytes.starts_with(kBundleSignature)) return std::nullopt;
    try {
        const auto body = nlohmann::json::parse(bytes.substr(kBundleSignature.size()));
        Bundle bundle;
        body.at("scenes").get_to(bundle.Scenes);
        if (body.contains("manifest")) bundle.Manifest = DecodeManifest(body["manifest"]);
        return bundle;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace platform
