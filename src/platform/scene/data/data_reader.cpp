/*
 * Turns parsed JSON values into C++ values, object references and assets, and reports data that
 * does not fit as a `DataError`. Whoever walks the data keeps a `Step` alive for each level
 * entered; the steps write to the reader's `m_Field` and `m_Place`, from which the `Fail`
 * overloads later tell where the problem lies. A step puts back what it found when it is
 * destroyed, so steps must end in the reverse of the order they began.
 */
#include "platform/scene/data/data_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/math/format.h"
#include "platform/scene/data/content.h"
#include "platform/scene/engine.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

std::string InQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

/// Cuts the first part off a path.
std::string_view TakePathStep(std::string_view& path) {
    // "./Arm/Hand" gives "." and leaves "Arm/Hand"; "/Root" gives an empty step and leaves "Root".
    // The last step has no slash after it, so the `min` keeps `remove_prefix` from going past the
    // end, which is undefined.
    const std::string_view step = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(path.size(), step.size() + 1));
    return step;
}

}  // namespace

DataError DataError::At(const std::string& placed, std::string_view user) {
    DataError error(user.empty() ? placed : placed + " (" + std::string(user) + ")");
    error.m_IsPlaced = true;
    error.m_NamesUser = !user.empty();
    return error;
}

// An error that rises through several files keeps the first user it was given, since `m_NamesUser`
// stops later ones.
DataError DataError::UsedBy(std::string_view user) const {
    if (!m_IsPlaced || m_NamesUser || user.empty()) return *this;
    return At(what(), user);
}

// The delegated constructor has saved the old place by the time the body replaces it. Data without
// a place leaves the enclosing data's line in use.
DataReader::Step::Step(DataReader& reader, std::string_view field, const Json& data) : Step(reader, field) {
    if (data.GetPlace().IsKnown()) reader.m_Place = data.GetPlace();
}

DataReader::Step::Step(DataReader& reader, std::size_t index, const Json& data) : Step(reader, index) {
    if (data.GetPlace().IsKnown()) reader.m_Place = data.GetPlace();
}

DataReader::Step::Step(DataReader& reader, const Json& data)
    : m_Reader(reader), m_Length(reader.m_Field.size()), m_Place(reader.m_Place) {
    if (data.GetPlace().IsKnown()) reader.m_Place = data.GetPlace();
}

DataReader::Step::Step(DataReader& reader, std::string_view field)
    : m_Reader(reader), m_Length(reader.m_Field.size()), m_Place(reader.m_Place) {
    if (m_Length > 0) reader.m_Field += '.';
    reader.m_Field += field;
}

// An index takes no dot: field "Items", index 2 and field "Name" give "Items[2].Name".
DataReader::Step::Step(DataReader& reader, std::size_t index)
    : m_Reader(reader), m_Length(reader.m_Field.size()), m_Place(reader.m_Place) {
    reader.m_Field.append("[").append(std::to_string(index)).append("]");
}

DataReader::DataReader(std::string file, SceneObject* object, std::span<SceneObject* const> roots)
    : m_File(std::move(file)), m_Object(object), m_Roots(roots) {}

void DataReader::Fail(std::string_view problem) const { throw Error(m_Place, problem); }

void DataReader::Fail(const Json& value, std::string_view problem) const {
    throw Error(value.GetPlace().IsKnown() ? value.GetPlace() : m_Place, problem);
}

void DataReader::Fail(const Json& value, const DataError& error) const { throw Relayed(error, &value); }

DataError DataReader::Relayed(const DataError& error, const Json* value) const {
    if (error.IsPlaced()) return error.UsedBy(User());
    const bool is_value_placed = value && value->GetPlace().IsKnown();
    return Error(is_value_placed ? value->GetPlace() : m_Place, error.what());
}

DataError DataReader::Error(Json::Place place, std::string_view problem) const {
    const std::string field = m_Field.empty() ? "" : m_Field + ": ";
    const std::string& file = Engine::State<Content>().FileNumbered(place.File);
    if (file.empty()) {
        // Code made the data, so only the file and object being read can be named.
        std::string text = m_File + ": ";
        if (m_Object) text += m_Object->Path() + ": ";
        return DataError(text + field + std::string(problem));
    }
    const std::string placed = file + ":" + std::to_string(place.Line) + ": " + field + std::string(problem);
    // An asset with a fault in its own file needs no user, as the text already starts with that
    // file. With an object, or a value that came from another file, the user tells what is
    // affected.
    return DataError::At(placed, m_Object || file != m_File ? User() : "");
}

std::string DataReader::User() const { return m_Object ? m_File + ": " + m_Object->Path() : m_File; }

bool DataReader::ReadBool(const Json& data) const {
    if (!data.IsBool()) Fail(data, "expected true or false");
    return data.Bool();
}

int DataReader::ReadInt(const Json& data) const {
    using Limits = std::numeric_limits<int>;
    const std::int64_t number = ReadInt64(data);
    if (number < Limits::min() || number > Limits::max()) Fail(data, "the number is too large");
    return static_cast<int>(number);
}

std::int64_t DataReader::ReadInt64(const Json& data) const {
    constexpr double kBound = 0x1p63;  ///< The first whole number past the 64-bit range.
    const double number = data.Number();
    // NaN fails here, being unequal to itself. An infinity passes, as `trunc` returns it
    // unchanged, and is caught by the range check.
    if (!data.IsNumber() || std::trunc(number) != number) Fail(data, "expected a whole number");
    // The two bounds differ because -2^63 fits in 64 bits and 2^63 does not. Past them the cast
    // would be undefined.
    if (number < -kBound || number >= kBound) Fail(data, "the number is too large");
    return static_cast<std::int64_t>(number);
}

double DataReader::ReadNumber(const Json& data) const {
    if (!data.IsNumber()) Fail(data, "expected a number");
    return data.Number();
}

const std::string& DataReader::ReadString(const Json& data) const {
    if (!data.IsString()) Fail(data, "expected a text");
    return data.String();
}

const std::vector<Json>& DataReader::ReadList(const Json& data) const {
    if (!data.IsArray()) Fail(data, "expected a list");
    return data.Items();
}

const std::vector<Json::Member>& DataReader::ReadMembers(const Json& data) const {
    if (!data.IsObject()) Fail(data, "expected an object in braces");
    return data.Members();
}

int DataReader::ReadEnumerator(const Json& data, std::span<const EnumEntry> entries) const {
    for (const EnumEntry& entry : entries) {
        // Numbers are compared as doubles, so 1.5 matches no entry instead of being cut to 1.
        if (data.IsNumber() ? data.Number() == entry.Number : data.String() == entry.Name) return entry.Number;
    }
    std::string names;
    for (const EnumEntry& entry : entries) names.append(names.empty() ? "" : ", ").append(entry.Name);
    Fail(data, data.Dump() + " is none of " + names);
}

int DataReader::ReadLayer(const Json& data) const {
    const int layer = data.IsString() ? LayerFromName(data.String()) : ReadInt(data);
    if (LayerBit(layer) == 0) Fail(data, "there is no layer " + data.Dump());
    return layer;
}

SceneObject* DataReader::ReadObject(const Json& data) const {
    return data.IsNull() ? nullptr : Resolve(data, ReadString(data));
}

Component* DataReader::ReadComponent(const Json& data, const ComponentQuery& query) const {
    if (data.IsNull()) return nullptr;
    const std::string_view reference = ReadString(data);
    const std::size_t mark = reference.rfind('#');
    // Without a "#" the first match is wanted. A number that cannot be parsed becomes 0, which
    // selects nothing, so the read fails below.
    int ordinal = mark == std::string_view::npos ? 1 : ParseInt(reference.substr(mark + 1)).value_or(0);
    Component* found = nullptr;
    Resolve(data, reference.substr(0, mark))->ForEachComponent([&](Component& each) {
        // For "./Arm#2" the first match lowers `ordinal` to 1 and the second to 0, which sets
        // `found`; later matches are then passed over.
        if (ordinal > 0 && each.Is(query) && --ordinal == 0) found = &each;
    });
    if (!found) Fail(data, InQuotes(reference) + " has no such component");
    return found;
}

SceneObject* DataReader::Resolve(const Json& data, std::string_view reference) const {
    std::string_view rest = reference;
    const std::string_view start = TakePathStep(rest);
    SceneObject* object = m_Object;
    if (start.starts_with('@')) {
        try {
            // The name is all that follows the "@", slashes included: "@props/Crate" asks for
            // "props/Crate". This comes before the check of `m_Object`, so an asset can name a
            // template too.
            object = &Engine::State<Content>().GetTemplate(reference.substr(1));
        } catch (const DataError& error) {
            Fail(data, error);
        }
        return object;
    }
    if (!object) Fail(data, "only a template can be named here");
    // "/Root" has an empty first step with more after it, and starts at the file. A lone "/" or an
    // empty text has nothing more, and fails below.
    if (start == ".." || (start.empty() && !rest.empty())) {
        object = start.empty() ? nullptr : object->Parent();
    } else if (start != ".") {
        Fail(data, InQuotes(reference) + " does not start with \".\", \"..\", \"/\" or \"@\"");
    }

    // A null `object` stands for the file itself, whose children are its roots.
    while (!rest.empty()) {
        const std::string_view step = TakePathStep(rest);
        if (object && step == "..") {
            object = object->Parent();
            continue;
        }
        const std::span<SceneObject* const> children = object ? object->Children() : m_Roots;
        const auto found = std::ranges::find(children, step, &SceneObject::Name);
        object = found == children.end() ? nullptr : *found;
        // Null must not enter another round, where it would mean the file: "./Missing/Root" would
        // then find the root "Root".
        if (!object) break;
    }
    if (!object) Fail(data, "there is no object " + InQuotes(reference));
    return object;
}

std::shared_ptr<Asset> DataReader::ReadAsset(const Json& data, const AssetClass& asset_class) {
    if (data.IsNull()) return nullptr;
    // An instance is needed to learn whether the class is a `MediaAsset`. It is dropped again
    // unless the fields are read into it below.
    std::shared_ptr<Asset> asset = asset_class.New();
    const bool is_media = dynamic_cast<MediaAsset*>(asset.get()) != nullptr;
    if (data.IsObject() && !is_media) {
        // `ReadFields` gets an untyped pointer. `dynamic_cast<void*>` gives the start of the whole
        // object, which an `Asset*` need not be under multiple inheritance.
        asset_class.Table.ReadFields(dynamic_cast<void*>(asset.get()), data, *this);
        asset->OnAfterRead(*this);
        return asset;
    }

    const std::string& path = ReadString(data);
    if (!Content::IsInside(path)) Fail(data, InQuotes(path) + " is not a path within the content folder");
    if (is_media) return LoadAsset(asset_class, path, this);
    try {
        return Engine::State<Content>().GetAsset(asset_class, path);
    } catch (const DataError& error) {
        Fail(data, error);
    }
}

}  // namespace platform
