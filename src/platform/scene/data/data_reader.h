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
    /// A problem that says nothing of the line it lies on.
    using std::runtime_error::runtime_error;

    /// One that starts with the file and line of the value at fault ("a.json:3: ..."), and ends with what uses the
    /// value ("(scenes/b.json: Object/Child)"), when `user` is not empty.
    static DataError At(const std::string& placed, std::string_view user = {});

    /// Whether it starts with the file and line of the value at fault.
    bool IsPlaced() const { return m_IsPlaced; }
    /// As this, saying that `user` uses the value, unless it says what does already or gives no line.
    DataError UsedBy(std::string_view user) const;

private:
    bool m_IsPlaced = false;
    bool m_NamesUser = false;
};

/// Knows where in which file the reading is, so that an error can say so, and resolves references.
class DataReader {
public:
    /// Adds a field name or list index to the place for as long as it lives. Given the data it steps into, it also
    /// points an error that comes without a value of its own at that data's line.
    class Step {
    public:
        Step(DataReader& reader, std::string_view field, const Json& data);
        Step(DataReader& reader, std::size_t index, const Json& data);
        /// Enters data without naming it: the whole of a file.
        Step(DataReader& reader, const Json& data);
        /// Without the data, an error points where it did before the step.
        Step(DataReader& reader, std::string_view field);
        Step(DataReader& reader, std::size_t index);
        Step(const Step&) = delete;
        ~Step() {
            m_Reader.m_Field.resize(m_Length);
            m_Reader.m_Place = m_Place;
        }

    private:
        DataReader& m_Reader;
        std::size_t m_Length;
        Json::Place m_Place;  ///< The reader's, as it was before.
    };

    /// `object` is the one being read, and `roots` are those of its file; both are absent for an asset.
    explicit DataReader(std::string file, SceneObject* object = nullptr, std::span<SceneObject* const> roots = {});

    /// Ends the load with an error that names the file and line of the data stepped into last, the field, and the
    /// file and object being read: "a.json:3: Component.Field: problem (scenes/b.json: Object/Child)". Without a
    /// line, as "scenes/b.json: Object/Child: Component.Field: problem".
    [[noreturn]] void Fail(std::string_view problem) const;
    /// As above, at the line of `value` if it has one.
    [[noreturn]] void Fail(const Json& value, std::string_view problem) const;
    /// Passes on the error of a file that `value` names, as `Relayed` gives it.
    [[noreturn]] void Fail(const Json& value, const DataError& error) const;
    /// The error of a file that this one uses: as it is if it gives its own line, otherwise as the problem of the
    /// value that names the file (the data stepped into last, unless `value` has a line).
    DataError Relayed(const DataError& error, const Json* value = nullptr) const;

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
    SceneObject* Resolve(const Json& data, std::string_view reference) const;
    DataError Error(Json::Place place, std::string_view problem) const;
    /// The file and the object being read.
    std::string User() const;

    std::string m_File;
    SceneObject* m_Object;
    std::span<SceneObject* const> m_Roots;
    std::string m_Field;
    Json::Place m_Place;
};

}  // namespace platform
