/*
 * Gets one bundle from the cache or the web, checks it and hands its scenes to the engine. The
 * factories either note an error, finish from the cache or start a request, which Poll later turns
 * into a result. An empty m_Hash stands for the manifest throughout: it switches off the hash
 * check and the cache and decides which kind of bundle is accepted.
 */
#include "platform/services/bundles/bundle_fetch.h"

#include "platform/scene/data/content.h"
#include "platform/scene/scenes.h"
#include "platform/services/digest.h"
#include "platform/services/files.h"
#include "platform/services/web/web.h"

namespace platform {
namespace {

/// Makes all of the bundle's scenes loadable, or none. Gives the error text, if any.
std::string ProvideBundledScenes(const Bundle& bundle) {
    // All scenes are parsed before the first is provided, so one bad text leaves the engine's
    // scenes as they were.
    std::map<std::string, Json> scenes;
    for (const auto& [name, text] : bundle.Scenes) {
        Json::ParseError error;
        // Its values are placed in the file that it was packed from, where an author would mend them.
        auto data = Json::Parse(text, Engine::State<Content>().NumberOf(BundledSceneFile(name)), error);
        if (!data) return "The scene " + name + " is not JSON: " + error.Problem;
        scenes[name] = std::move(*data);
    }
    for (auto& [name, data] : scenes) Engine::State<Scenes>().Provide(name, std::move(data));
    return "";
}

}  // namespace

BundleFetch::BundleFetch(const std::string& base_url, const std::string& name) : m_Name(name), m_Url(base_url + name) {
    // The factories look at this error before they use the name for a request or a cache path.
    if (!IsPlainBundleName(name)) m_Error = "That is not a plain bundle name";
}

BundleFetch BundleFetch::ForManifest(const std::string& base_url, const std::string& name) {
    BundleFetch fetch(base_url, name);
    if (fetch.m_Error.empty()) fetch.m_Request = HttpGet(fetch.m_Url);
    return fetch;
}

BundleFetch BundleFetch::ForScenes(const std::string& base_url, const std::string& name, const std::string& hash) {
    BundleFetch fetch(base_url, name);
    fetch.m_Hash = hash;
    // An empty hash must stop here, as the later steps would take this fetch for a manifest's.
    if (hash.empty()) fetch.m_Error = "The manifest does not list this bundle";
    if (fetch.m_Error.empty() && !fetch.TakeFromCache()) fetch.m_Request = HttpGet(fetch.m_Url);
    return fetch;
}

bool BundleFetch::Poll() {
    if (!m_Request) return true;
    if (!m_Request->IsDone()) return false;

    // Clearing the member marks the fetch as ended, while the local pointer keeps the request
    // alive until its text is used.
    const auto request = std::exchange(m_Request, nullptr);
    m_Error = request->Error();
    if (!request->Failed()) TakeDownload(request->Text());
    return true;
}

float BundleFetch::Progress() const { return m_Request ? m_Request->Progress() : 1; }

/// One file for each name, so that a new version takes the place of the old. Empty when nothing is to be cached.
std::string BundleFetch::CachePath() const {
    const std::string& folder = Engine::Current().Options().DataFolder;
    return folder.empty() || m_Hash.empty() ? "" : folder + "/bundle_cache/" + m_Name;
}

bool BundleFetch::TakeFromCache() {
    const auto bytes = ReadWholeFile(CachePath());
    // A file of an older version fails this comparison, and the caller then downloads the new one.
    if (!bytes || Sha256(*bytes) != m_Hash) return false;
    Unpack(*bytes);
    return true;
}

void BundleFetch::TakeDownload(const std::string& bytes) {
    if (!m_Hash.empty() && Sha256(bytes) != m_Hash) {
        m_Error = "What arrived does not match the manifest's hash";
        return;
    }
    Unpack(bytes);
    const std::string path = CachePath();
    // Only bytes that gave a result are cached. A failed write costs no more than a warning, since
    // the scenes are already provided.
    if (m_Result && !path.empty() && !WriteWholeFile(path, bytes)) LogWarning("Cannot write " + path);
}

void BundleFetch::Unpack(const std::string& bytes) {
    auto bundle = Bundle::Decode(bytes);
    const bool wants_manifest = m_Hash.empty();
    // The wrong kind of bundle ends the fetch with neither a result nor an error.
    if (!bundle || bundle->Manifest.has_value() != wants_manifest) return;
    if (!wants_manifest) m_Error = ProvideBundledScenes(*bundle);
    if (m_Error.empty()) m_Result = std::make_shared<const Bundle>(std::move(*bundle));
}

}  // namespace platform
