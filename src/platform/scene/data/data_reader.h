#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/data/json.h"
#include "platform/scene/types/enum_names.h"

namespace platform {

class Asset;
class Component;
class SceneObject;
struct AssetClass;
struct ComponentQuery;

/// Content that cannot be used. It is thrown only while data is being read, and never reaches game code.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Knows where in which file the reading is, so that an error can say so, and resolves references.
class DataReader {
public:
    /// Adds a field name or list index to the place for as long as it lives.
    class Step {
    public:
        Step(DataReader& reader, std::string_view field);
        Step(DataReader& reader, std::size_t index);
        Step(const Step&) = delete;
        ~Step() { m_Reader.m_Field.resize(m_Length); }

    private:
        DataReader& m_Reader;
        std::size_t m_Length;
    };

    /// `object` is the one being read, and `roots` are those of its file; both are absent for an asset.
    explicit DataReader(std::string file, SceneObject* object = nullptr, std::span<SceneObject* const> roots = {});

    /// Ends the load with an error that names the file, the object and the field.
    [[noreturn]] void Fail(std::string_view problem) const;
    /// The problem after the file, the object and the field, as `Fail` gives it.
    std::string Placed(std::string_view problem) const;

    // Each of these fails for data of another kind.
    bool ReadBool(const Json& data) const;
    int ReadInt(const Json& data) const;
    std::int64_t ReadInt64(const Json& data) const;
    double ReadNumber(const Json& data) const;
    const std::string& ReadString(const Json& data) const;
    const std::vector<Json>& ReadList(const Json& data) const;
    const std::vector<Json::Member>& ReadMembers(const Json& data) const;
    int ReadEnumerator(const Json& data, std::span<const EnumEntry> entries) const;
    /// A name or a number.
    int ReadLayer(const Json& data) const;
    /// null, ".", "./child", "../sibling", "/Root/Child" or "@template".
    SceneObject* ReadObject(const Json& data) const;
    /// The first matching component of such an object; "path#2" is the second.
    Component* ReadComponent(const Json& data, const ComponentQuery& query) const;
    std::shared_ptr<Asset> ReadAsset(const Json& data, const AssetClass& asset_class);

private:
    SceneObject* Resolve(std::string_view reference) const;

    std::string m_File;
    SceneObject* m_Object;
    std::span<SceneObject* const> m_Roots;
    std::string m_Field;
};

}  // namespace platform
