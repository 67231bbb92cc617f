/*
 * Follows a JSON plan to write a file for each bundle and then one for the manifest. Pack notes
 * each bundle's hash and dependencies in m_Manifest, which Follow checks and writes at the end.
 * The first failure sets the caller's error text and stops the work, but files written before it
 * stay in the output folder.
 */
#include "platform/services/bundles/bundle_packer.h"

#include <nlohmann/json.hpp>

#include "platform/services/bundles/bundle.h"
#include "platform/services/digest.h"
#include "platform/services/files.h"

namespace platform {
namespace {

// Keeps references to the caller's strings, so it must not outlive the call that made it.
class BundlePacker {
public:
    BundlePacker(const std::string& content_folder, const std::string& output_folder, std::string& error)
        : m_ContentFolder(content_folder), m_OutputFolder(output_folder), m_Error(error) {}

    bool PackAll() {
        const std::string plan_path = m_ContentFolder + "/bundles.json";
        const auto plan = ReadWholeFile(plan_path);
        if (!plan) return Fail("Cannot read " + plan_path);
        try {
            // Exceptions from Follow are caught here too, so a missing "scenes" key is reported
            // with the plan's path.
            return Follow(nlohmann::json::parse(*plan, nullptr, true, /*ignore_comments=*/true));
        } catch (const nlohmann::json::exception& fault) {
            return Fail(plan_path + ": " + fault.what());
        }
    }

private:
    using Names = std::vector<std::string>;

    bool Follow(const nlohmann::json& plan) {
        for (const auto& [name, recipe] : plan.at("bundles").items()) {
            if (!Pack(name, recipe.at("scenes"), recipe.value("dependencies", Names()))) return false;
        }
        // This waits until all bundles are packed, because one may depend on another that comes
        // later in the plan.
        for (const auto& [name, entry] : m_Manifest.Entries) {
            for (const std::string& dependency : entry.Dependencies) {
                if (!m_Manifest.Entries.contains(dependency))
                    return Fail("Bundle " + name + " depends on the unknown bundle " + dependency);
            }
        }
        // Written last, when every hash is known; the manifest's own bundle is not listed in it.
        return Write(plan.at("manifest"), Bundle{{}, m_Manifest}.Encode());
    }

    bool Pack(const std::string& name, const Names& scenes, const Names& dependencies) {
        Bundle bundle;
        for (const std::string& scene : scenes) {
            const std::string path = m_ContentFolder + "/" + BundledSceneFile(scene);
            const auto text = ReadWholeFile(path);
            if (!text) return Fail("Cannot read " + path + " for bundle " + name);
            bundle.Scenes[scene] = *text;
        }
        const std::string bytes = bundle.Encode();
        // The hash covers the whole file, signature included, as BundleFetch hashes all the bytes
        // that it receives.
        m_Manifest.Entries[name] = {Sha256(bytes), dependencies};
        return Write(name, bytes);
    }

    bool Write(const std::string& name, const std::string& bytes) {
        // Checking here covers the manifest's name as well as the bundles'. BundleFetch refuses
        // names by the same rule.
        if (!IsPlainBundleName(name)) return Fail("\"" + name + "\" cannot be the name of a bundle");
        const std::string path = m_OutputFolder + "/" + name;
        return WriteWholeFile(path, bytes) || Fail("Cannot write " + path);
    }

    bool Fail(std::string error) {
        m_Error = std::move(error);
        return false;
    }

    const std::string& m_ContentFolder;
    const std::string& m_OutputFolder;
    std::string& m_Error;
    BundleManifest m_Manifest;
};

}  // namespace

bool PackBundles(const std::string& content_folder, const std::string& output_folder, std::string& error) {
    return BundlePacker(content_folder, output_folder, error).PackAll();
}

}  // namespace platform
