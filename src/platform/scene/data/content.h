#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/data/asset.h"
#include "platform/scene/data/data_reader.h"

namespace platform {

/// The files of the content folder, and the assets and templates made from them; reached as
/// `Engine::State<Content>()`. Paths are relative to the folder and cannot leave it. Failures throw `DataError`.
class Content {
public:
    static bool IsInside(std::string_view path);
    bool Exists(std::string_view path) const;
    std::string ReadFile(std::string_view path) const;
    /// Where the file lies on disk.
    std::string FullPath(std::string_view path) const;
    /// Lays a file over the folder, in memory.
    void Provide(std::string path, std::string bytes);

    /// The JSON file as it is written. Each value knows its place in it.
    const Json& ReadJson(std::string_view path);
    /// The number that values of the file carry as their place, given on first use; 0, for no place, once there
    /// are too many.
    std::uint16_t NumberOf(std::string_view path);
    /// The file of that number; empty for 0 and for numbers not given.
    const std::string& FileNumbered(std::uint16_t number) const;
    /// The data with every template and "$use" in it written out. `file` is for error texts.
    Json Expand(Json data, std::string_view file);

    std::shared_ptr<Asset> GetAsset(const AssetClass& asset_class, std::string_view path);
    SceneObject& GetTemplate(std::string_view name);

private:
    using AssetKey = std::pair<const AssetClass*, std::string>;

    friend std::shared_ptr<Asset> LoadAsset(const AssetClass& asset_class, std::string_view path,
                                            const DataReader* naming);

    std::vector<std::string> m_NumberedFiles{""};
    std::map<std::string, std::uint16_t, std::less<>> m_FileNumbers;
    std::map<std::string, std::string, std::less<>> m_ProvidedFiles;
    std::map<std::string, Json, std::less<>> m_Documents;
    std::map<AssetKey, std::shared_ptr<Asset>> m_Assets;
    std::set<AssetKey> m_ReportedAssets;
    std::map<std::string, SceneObject*, std::less<>> m_Templates;
};

}  // namespace platform
