#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/types/type_info.h"

namespace platform {

class SceneObject;

/// Data that objects share, held as `std::shared_ptr`. Scene data gives its path in the content folder, without the
/// ending ("animators/zombie"), or its fields in place. One path gives one object for the whole run.
class Asset {
public:
    Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    /// Empty for an asset that was written in place or made by code.
    const std::string& Path() const { return m_Path; }
    /// The last part of the path, unless another name was set.
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    /// The fields have been read. May call `reader.Fail`.
    virtual void OnAfterRead(DataReader& /*reader*/) {}

private:
    friend class Content;

    std::string m_Path;
    std::string m_Name;
};

/// An asset with a file format of its own, such as a sound or a picture. One that cannot be opened is reported once
/// and reads as null; the scene that names it still loads.
class MediaAsset : public Asset {
public:
    /// Reads the file that `Path()` names through `Content`. Throws `DataError` if it is missing or corrupt.
    virtual void Open() = 0;
};

/// A class of asset that can be made.
struct AssetClass {
    const TypeInfo& Table;
    std::shared_ptr<Asset> (*New)();

    template <class T>
    static const AssetClass& Of() {
        static const AssetClass of{TypeOf<T>(), []() -> std::shared_ptr<Asset> { return std::make_shared<T>(); }};
        return of;
    }
};

/// As the one below; the error names the place that `naming` is reading, when it is given.
std::shared_ptr<Asset> LoadAsset(const AssetClass& asset_class, std::string_view path,
                                 const DataReader* naming = nullptr);

/// Null, with one error for the whole run, if it is missing or broken.
template <class T>
std::shared_ptr<T> LoadAsset(std::string_view path) {
    return std::static_pointer_cast<T>(LoadAsset(AssetClass::Of<T>(), path));
}

/// The template of that name in the content's templates folder. Null, with an error, if it is missing or broken.
SceneObject* LoadTemplate(std::string_view name);

}  // namespace platform
