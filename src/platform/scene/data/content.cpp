/*
 * Serves files, parsed documents, assets and templates by path, and keeps all but the raw disk
 * files after first use. Bytes given to `Provide` take precedence over the content folder.
 * `GetAsset` and `GetTemplate` list a thing before its fields are read, so that circular
 * references end, and take it out again if reading fails. They throw `DataError`, which the free
 * functions at the end log and turn into null.
 */
#include "platform/scene/data/content.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/scene/data/expander.h"
#include "platform/scene/data/scene_loader.h"
#include "platform/scene/engine.h"

namespace platform {

// Judges the text alone, without looking at the disk. "a/../b" is refused though it would stay
// inside, while "a..b" passes, since only a whole part counts.
bool Content::IsInside(std::string_view path) {
    const std::filesystem::path parts(path);
    return !path.empty() && parts.is_relative() && path.find('\0') == std::string_view::npos &&
           std::ranges::none_of(parts, [](const std::filesystem::path& part) { return part == ".."; });
}

bool Content::Exists(std::string_view path) const {
    std::error_code ignored;
    // Provided names need not pass `IsInside`. For the rest it is asked first, because `FullPath`
    // throws on a path outside. Trouble with the file system reads as false.
    return m_ProvidedFiles.contains(path) ||
           (IsInside(path) && std::filesystem::is_regular_file(FullPath(path), ignored));
}

std::string Content::FullPath(std::string_view path) const {
    if (!IsInside(path)) throw DataError(std::string(path) + ": not a path within the content folder");
    return Engine::Current().Options().ContentFolder + "/" + std::string(path);
}

std::string Content::ReadFile(std::string_view path) const {
    if (const auto provided = m_ProvidedFiles.find(path); provided != m_ProvidedFiles.end()) return provided->second;
    const std::string full_path = FullPath(path);
    std::ifstream file(full_path, std::ios::binary);
    if (!Exists(path)) throw DataError(std::string(path) + ": there is no such file");
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(full_path, error);
    // On an error `file_size` answers with the largest possible number, which must not become the
    // length of a string.
    std::string bytes(error ? 0 : size, '\0');
    // At once, not a character at a time.
    if (!file || error || !file.read(bytes.data(), std::ssize(bytes))) {
        throw DataError(std::string(path) + ": the file cannot be read");
    }
    return bytes;
}

void Content::Provide(std::string path, std::string bytes) {
    // Makes the next `ReadJson` parse the new bytes, and ends any reference it gave out for this
    // path. Assets and templates already built from the old bytes stay as they are.
    m_Documents.erase(path);
    m_ProvidedFiles[std::move(path)] = std::move(bytes);
}

const Json& Content::ReadJson(std::string_view path) {
    if (const auto known = m_Documents.find(path); known != m_Documents.end()) return known->second;
    Json::ParseError error;
    std::optional<Json> document = Json::Parse(ReadFile(path), NumberOf(path), error);
    if (!document) throw DataError::At(std::string(path) + ":" + std::to_string(error.Line) + ": " + error.Problem);
    return m_Documents.emplace(path, std::move(*document)).first->second;
}

std::uint16_t Content::NumberOf(std::string_view path) {
    if (const auto known = m_FileNumbers.find(path); known != m_FileNumbers.end()) return known->second;
    // The last number handed out is 65535. Files after that all get 0 and are not listed, so
    // `FileNumbered` names the first entry for them.
    if (m_NumberedFiles.size() > std::numeric_limits<std::uint16_t>::max()) return 0;
    const auto number = static_cast<std::uint16_t>(m_NumberedFiles.size());
    m_NumberedFiles.emplace_back(path);
    m_FileNumbers.emplace(path, number);
    return number;
}

const std::string& Content::FileNumbered(std::uint16_t number) const {
    // An unknown number falls back on the first entry, so the list must not be empty.
    return number < m_NumberedFiles.size() ? m_NumberedFiles[number] : m_NumberedFiles.front();
}

// Works on a copy of its own, which leaves the document cached by `ReadJson` unexpanded.
Json Content::Expand(Json data, std::string_view file) {
    Expander(*this, file).Expand(data);
    return data;
}

std::shared_ptr<Asset> Content::GetAsset(const AssetClass& asset_class, std::string_view path) {
    // The class is part of the key, so one path asked for as two classes gives two objects.
    const AssetKey key(&asset_class, path);
    // Within a circle of references this may hand out an asset whose fields are still being read.
    if (const auto known = m_Assets.find(key); known != m_Assets.end()) return known->second;

    // It is listed before it is read, so that assets which name one another come to an end.
    const std::shared_ptr<Asset> asset = m_Assets[key] = asset_class.New();
    // Set before reading starts, as `Open` finds its file through the path.
    asset->m_Path = path;
    // "animators/zombie" gives "zombie". Without a slash, `rfind` answers `npos`, and adding 1
    // wraps to 0, which keeps the whole path.
    asset->m_Name = path.substr(path.rfind('/') + 1);
    try {
        if (auto* media = dynamic_cast<MediaAsset*>(asset.get())) {
            media->Open();
        } else {
            const std::string file = asset->m_Path + ".json";
            const Json data = Expand(ReadJson(file), file);
            DataReader reader(file);
            const DataReader::Step in_file(reader, data);
            asset_class.Table.ReadFields(dynamic_cast<void*>(asset.get()), data, reader);
            asset->OnAfterRead(reader);
        }
    } catch (const DataError&) {
        // A half-read asset must not be found by later calls; the next `GetAsset` starts afresh.
        m_Assets.erase(key);
        throw;
    }
    return asset;
}

SceneObject& Content::GetTemplate(std::string_view name) {
    if (const auto known = m_Templates.find(name); known != m_Templates.end()) return *known->second;

    Json use;
    // Builds the same data as a use of the template with no changes, so that the expander does all
    // the merging.
    use.Set("template", Json(std::string(name)));
    const std::string file = Expander::TemplateFile(name);
    const Json data = Expand(std::move(use), file);
    try {
        // It is listed before its fields are read, since they may name it.
        return SceneLoader(file).LoadTemplate(data, [&](SceneObject& root) { m_Templates.emplace(name, &root); });
    } catch (const DataError&) {
        // Does nothing if loading failed before the root was listed.
        m_Templates.erase(std::string(name));
        throw;
    }
}

std::shared_ptr<Asset> LoadAsset(const AssetClass& asset_class, std::string_view path, const DataReader* naming) {
    Content& content = Engine::State<Content>();
    const Content::AssetKey key(&asset_class, path);
    // After one failure the answer is null at once, with no second attempt and no second message.
    if (content.m_ReportedAssets.contains(key)) return nullptr;
    try {
        return content.GetAsset(asset_class, path);
    } catch (const DataError& error) {
        content.m_ReportedAssets.insert(key);
        LogError(naming ? naming->Relayed(error).what() : error.what());
        return nullptr;
    }
}

SceneObject* LoadTemplate(std::string_view name) {
    // Failures are not remembered here, unlike those of assets: each call for a broken template
    // tries again and logs again.
    try {
        return &Engine::State<Content>().GetTemplate(name);
    } catch (const DataError& error) {
        LogError(error.what());
        return nullptr;
    }
}

}  // namespace platform
