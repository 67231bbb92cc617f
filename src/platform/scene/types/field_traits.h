/*
 * Defines, for each kind of field, how it is read from JSON, copied into a clone and bound to the
 * component that holds it. The engine handles fields as untyped pointers: a FieldCodec casts the
 * pointer back and calls FieldTraits of the type. Containers and wrappers pass each call on to the
 * traits of what they contain, and records pass it to their TypeInfo, which comes back here for
 * each field, so nesting can go to any depth. Ranges add a check to reading alone.
 */
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/curve.h"
#include "platform/scene/data/asset.h"
#include "platform/scene/data/cloner.h"
#include "platform/scene/data/data_reader.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/settings.h"

namespace platform {

/// How a field of type `T` is read, cloned and bound. For a plain value of your own, declare
/// `void ReadValue(T&, const Json&, DataReader&)` beside it; for a record, give it a `Describe`.
template <class T>
struct FieldTraits {
    static void Read(T& field, const Json& data, DataReader& reader) {
        if constexpr (std::is_enum_v<T>) {
            field = static_cast<T>(reader.ReadEnumerator(data, EnumEntries<T>()));
        } else {
            // Looked up when the template is instantiated, through the namespaces of the
            // arguments. That is how the overloads declared below are found, and why one for your
            // own type belongs in that type's namespace.
            ReadValue(field, data, reader);
        }
    }
    static void Copy(T& to, const T& from, Cloner&) { to = from; }
    static void Bind(T&, Component&) {}
};

void ReadValue(bool& field, const Json& data, DataReader& reader);
void ReadValue(int& field, const Json& data, DataReader& reader);
void ReadValue(std::int64_t& field, const Json& data, DataReader& reader);
void ReadValue(float& field, const Json& data, DataReader& reader);
void ReadValue(double& field, const Json& data, DataReader& reader);
void ReadValue(std::string& field, const Json& data, DataReader& reader);
void ReadValue(Vec2& field, const Json& data, DataReader& reader);
void ReadValue(Vec3& field, const Json& data, DataReader& reader);
void ReadValue(Vec4& field, const Json& data, DataReader& reader);
/// Euler angles.
void ReadValue(Quat& field, const Json& data, DataReader& reader);
/// "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a].
void ReadValue(Color& field, const Json& data, DataReader& reader);
/// A list of [time, value] or [time, value, in tangent, out tangent].
void ReadValue(Curve& field, const Json& data, DataReader& reader);
void ReadValue(LayerMask& field, const Json& data, DataReader& reader);
void ReadValue(Json& field, const Json& data, DataReader& reader);

/// A settings object or a plain record, field by field.
template <class T>
requires std::derived_from<T, Settings> || requires { &T::Describe; }
struct FieldTraits<T> {
    static void Read(T& field, const Json& data, DataReader& reader) { TypeOf<T>().ReadFields(&field, data, reader); }
    static void Copy(T& to, const T& from, Cloner& cloner) { TypeOf<T>().CopyFields(&to, &from, cloner); }
    static void Bind(T& field, Component& holder) {
        // The fields are bound before the two hooks run, so settings nested inside have already
        // had theirs. OnBind comes before OnAfterRead.
        TypeOf<T>().BindFields(&field, holder);
        if constexpr (std::derived_from<T, Settings>) {
            // Through the base, names are looked up and access is checked in Settings, so `T` may
            // keep its own versions private.
            Settings& settings = field;
            settings.OnBind(holder);
            settings.OnAfterRead();
        }
    }
};

template <class T>
struct FieldTraits<Ref<T>> {
    static void Read(Ref<T>& field, const Json& data, DataReader& reader) {
        if constexpr (std::same_as<T, SceneObject>) {
            field = reader.ReadObject(data);
        } else if constexpr (std::same_as<T, Transform>) {
            // Data names the object, not the transform. Without an object the reference becomes
            // null.
            const SceneObject* object = reader.ReadObject(data);
            field = object ? &object->GetTransform() : nullptr;
        } else {
            // The cast is unchecked and relies on the query for `T` yielding nothing but a `T` or
            // null.
            field = static_cast<T*>(reader.ReadComponent(data, ComponentQuery::Of<T>()));
        }
    }
    // The cloner decides what the copy refers to. The cast relies on it answering a `Ref<T>` with
    // a `T` or null.
    static void Copy(Ref<T>& to, const Ref<T>& from, Cloner& cloner) { to = static_cast<T*>(cloner.Redirect(from)); }
    static void Bind(Ref<T>&, Component&) {}
};

template <class T>
struct FieldTraits<Lazy<T>> {
    static void Read(Lazy<T>& field, const Json& data, DataReader& reader) {
        FieldTraits<T>::Read(*field, data, reader);
    }
    static void Copy(Lazy<T>& to, const Lazy<T>& from, Cloner& cloner) {
        // Peek tests for content without dereferencing the field. With nothing in the source, `to`
        // is left as it is.
        if (from.Peek()) FieldTraits<T>::Copy(*to, *from, cloner);
    }
    static void Bind(Lazy<T>& field, Component& holder) {
        if (field.Peek()) FieldTraits<T>::Bind(*field, holder);
    }
};

/// An object of the holder's own, which a clone gets a copy of.
template <class T>
struct FieldTraits<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& field, const Json& data, DataReader& reader) {
        // An object already there is read into, not replaced, so fields that the data leaves out
        // keep their values, and other holders of the pointer see the change.
        if (!field) field = std::make_shared<T>();
        FieldTraits<T>::Read(*field, data, reader);
    }
    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, Cloner& cloner) {
        // A fresh object even when `to` had one, so that the clone and the source never write to
        // the same one. A null source gives null.
        to = from ? std::make_shared<T>() : nullptr;
        if (from) FieldTraits<T>::Copy(*to, *from, cloner);
    }
    static void Bind(std::shared_ptr<T>& field, Component& holder) {
        if (field) FieldTraits<T>::Bind(*field, holder);
    }
};

/// An asset, which a clone shares.
template <std::derived_from<Asset> T>
struct FieldTraits<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& field, const Json& data, DataReader& reader) {
        // Only the pointer is replaced; the asset itself is not read into. The cast relies on the
        // reader returning an asset of the class asked for. For assets this specialisation wins
        // over the one above because its constraint is stricter.
        field = std::static_pointer_cast<T>(reader.ReadAsset(data, AssetClass::Of<T>()));
    }
    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, Cloner&) { to = from; }
    static void Bind(std::shared_ptr<T>&, Component&) {}
};

template <class T>
struct FieldTraits<std::optional<T>> {
    static void Read(std::optional<T>& field, const Json& data, DataReader& reader) {
        // Reading starts from a new `T`, so nothing of an earlier value shows through where the
        // data is silent. A JSON null leaves the field empty.
        field.reset();
        if (!data.IsNull()) FieldTraits<T>::Read(field.emplace(), data, reader);
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, Cloner& cloner) {
        to.reset();
        if (from) FieldTraits<T>::Copy(to.emplace(), *from, cloner);
    }
    static void Bind(std::optional<T>& field, Component& holder) {
        if (field) FieldTraits<T>::Bind(*field, holder);
    }
};

namespace detail {

// Shared by vectors, which take the length of the data, and arrays, whose length is fixed.
template <class List, class T = typename List::value_type>
struct ListTraits {
    static void Renew(List& list, std::size_t size) {
        // A vector is replaced by one of fresh elements. An array has no resize, so it stays as it
        // is, and its elements keep their values until they are read over.
        if constexpr (requires { list.resize(size); }) list = List(size);
    }
    static void Read(List& field, const Json& data, DataReader& reader) {
        const std::vector<Json>& items = reader.ReadList(data);
        Renew(field, items.size());
        // Only an array can fail here: three entries for a `std::array<T, 4>` are refused, as are
        // five.
        if (field.size() != items.size()) reader.Fail(data, "expected " + std::to_string(field.size()) + " entries");
        for (std::size_t i = 0; i < items.size(); ++i) {
            const DataReader::Step step(reader, i, items[i]);
            FieldTraits<T>::Read(field[i], items[i], reader);
        }
    }
    static void Copy(List& to, const List& from, Cloner& cloner) {
        Renew(to, from.size());
        for (std::size_t i = 0; i < from.size(); ++i) FieldTraits<T>::Copy(to[i], from[i], cloner);
    }
    static void Bind(List& field, Component& holder) {
        for (T& each : field) FieldTraits<T>::Bind(each, holder);
    }
};

}  // namespace detail

// Not for `std::vector<bool>`, whose elements cannot be passed as the `T&` that the traits take.
template <class T>
struct FieldTraits<std::vector<T>> : detail::ListTraits<std::vector<T>> {};
template <class T, std::size_t Size>
struct FieldTraits<std::array<T, Size>> : detail::ListTraits<std::array<T, Size>> {};

// Reading merges and copying replaces. With {a: 1, b: 2} in the field, the data {b: 3} gives {a:
// 1, b: 3}, while a clone ends up with the keys of its source and no others.
template <class T, class Compare>
struct FieldTraits<std::map<std::string, T, Compare>> {
    using Map = std::map<std::string, T, Compare>;

    static void Read(Map& field, const Json& data, DataReader& reader) {
        for (const auto& [key, content] : reader.ReadMembers(data)) {
            const DataReader::Step step(reader, key, content);
            FieldTraits<T>::Read(field[key], content, reader);
        }
    }
    static void Copy(Map& to, const Map& from, Cloner& cloner) {
        to.clear();
        for (const auto& [key, each] : from) FieldTraits<T>::Copy(to[key], each, cloner);
    }
    static void Bind(Map& field, Component& holder) {
        for (auto& [key, each] : field) FieldTraits<T>::Bind(each, holder);
    }
};

// One constant for each type, so that a FieldInfo can point at it. The untyped pointers must point
// at exactly a `T`, because the casts check nothing.
template <class T>
inline constexpr FieldCodec kFieldCodec{
    typeid(T),
    [](void* field, const Json& data, DataReader& reader) {
        FieldTraits<T>::Read(*static_cast<T*>(field), data, reader);
    },
    [](void* to, const void* from, Cloner& cloner) {
        FieldTraits<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), cloner);
    },
    [](void* field, Component& holder) { FieldTraits<T>::Bind(*static_cast<T*>(field), holder); }};

// Ranges that a field's numbers can be held to, each with the problem that names a number outside it.
/// A size, radius or height.
struct SizeRange {
    static constexpr std::string_view kProblem = "a size cannot be below zero";
    // Comparing with NaN is false, so NaN is refused too. The same goes for the ranges below.
    static constexpr bool Holds(double number) { return number >= 0; }
};
/// A count, a time, a distance or a rate of loss.
struct AmountRange {
    static constexpr std::string_view kProblem = "expected a number of 0 or more";
    static constexpr bool Holds(double number) { return number >= 0; }
};
/// A share, such as a volume.
struct FractionRange {
    static constexpr std::string_view kProblem = "expected a number from 0 to 1";
    // Both ends belong to the range.
    static constexpr bool Holds(double number) { return number >= 0 && number <= 1; }
};

/// When every number of `value` is in `Range`.
template <class Range, class T>
bool IsWithin(const T& value) {
    if constexpr (std::same_as<T, Vec2>) {
        return Range::Holds(value.x) && Range::Holds(value.y);
    } else if constexpr (std::same_as<T, Vec3>) {
        return Range::Holds(value.x) && Range::Holds(value.y) && Range::Holds(value.z);
    } else {
        // Stops the build for other types, such as a colour or a list, instead of letting their
        // numbers go unchecked.
        static_assert(std::is_arithmetic_v<T>, "a range holds numbers and vectors of them");
        return Range::Holds(static_cast<double>(value));
    }
}

/// The number of a list written over several lines that lies outside `Range`, so that an error can point at its line.
template <class Range>
const Json& FirstOutside(const Json& data) {
    // For [1, -2, 3] held to SizeRange this returns the -2. Without such an item the data itself
    // is returned. Either way the result refers into `data` and lives no longer than it.
    for (const Json& item : data.Items()) {
        if (item.IsNumber() && !Range::Holds(item.Number())) return item;
    }
    return data;
}

/// Reads a value and refuses one outside `Range`, leaving the field as it was.
template <class T, class Range>
void ReadWithin(void* field, const Json& data, DataReader& reader) {
    T value = *static_cast<const T*>(field);
    FieldTraits<T>::Read(value, data, reader);
    // The check is on the converted value: 1.00000001 becomes 1.0f and passes FractionRange. When
    // it fails, the item to blame is looked for among the numbers as written.
    if (!IsWithin<Range>(value)) reader.Fail(FirstOutside<Range>(data), Range::kProblem);
    *static_cast<T*>(field) = value;
}

/// As `kFieldCodec`, for a value held to `Range`.
template <class T, class Range>
inline constexpr FieldCodec kRangeCodec{typeid(T), &ReadWithin<T, Range>, kFieldCodec<T>.Copy, kFieldCodec<T>.Bind};

}  // namespace platform
