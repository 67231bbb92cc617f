#pragma once

#include <memory>
#include <string>

#include "platform/services/bundles/bundle.h"

namespace platform {

class WebRequest;

/// Gets one bundle from `base_url` + its name. Call `Poll` once a frame until it answers true; the fetch has then
/// ended with an error, with a bundle, or with neither when what arrived is not a bundle.
class BundleFetch {
public:
    /// The bundle that holds the manifest: always downloaded, and never a source of scenes.
    static BundleFetch ForManifest(const std::string& base_url, const std::string& name);

    /// A bundle of scenes, from the cache if that holds it with this hash. What does not match the hash is an error.
    /// Its scenes can be loaded by name from the moment the fetch ends well.
    static BundleFetch ForScenes(const std::string& base_url, const std::string& name, const std::string& hash);

    bool Poll();

    const std::string& Url() const { return m_Url; }
    /// 0 to 1.
    float Progress() const;
    /// Empty unless the fetch has failed.
    const std::string& Error() const { return m_Error; }
    const std::shared_ptr<const Bundle>& Result() const { return m_Result; }

private:
    BundleFetch(const std::string& base_url, const std::string& name);

    std::string CachePath() const;
    bool TakeFromCache();
    void TakeDownload(const std::string& bytes);
    void Unpack(const std::string& bytes);

    std::string m_Name;
    std::string m_Url;
    std::string m_Hash;                           ///< Empty for the manifest.
    std::shared_ptr<const WebRequest> m_Request;  ///< Null once the fetch has ended.
    std::string m_Error;
    std::shared_ptr<const Bundle> m_Result;
};

}  // namespace platform
