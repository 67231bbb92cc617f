#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/scene/types/value.h"

namespace platform {

class Cloner;
class Component;
class DataReader;
class Json;

/// The name of a C++ type without its namespaces.
std::string ShortTypeName(const std::type_info& type);

/// What the engine can do with a field of one C++ type. See `FieldTraits`.
struct FieldCodec {
    const std::type_info& Id;
    void (*Read)(void* field, const Json& data, DataReader& reader);
    void (*Copy)(void* to, const void* from, Cloner& cloner);
    void (*Bind)(void* field, Component& holder);
};

struct FieldInfo {
    std::string_view Name;  ///< Without a leading "m_".
    const FieldCodec* Codec;
    void* (*Address)(void* object);  ///< Takes an object of the class that lists the field.
};

/// One field of one object.
struct FieldAccess {
    const FieldCodec* Codec = nullptr;
    void* Address = nullptr;

    explicit operator bool() const { return Address != nullptr; }

    /// Null unless the field exists and is exactly a `T`.
    template <class T>
    T* As() const {
        return Codec && Codec->Id == typeid(T) ? static_cast<T*>(Address) : nullptr;
    }
};

struct ParameterInfo {
    const std::type_info* Id;  ///< Without const and reference.
    Fit (*FitOf)(const Value& argument);
};

struct MethodInfo {
    /// A call without boxing; `Args` are the parameter types without const and reference.
    template <class Result, class... Args>
    using Direct = Result (*)(Component&, const Args&...);

    std::string_view Name;
    const std::type_info* Result = nullptr;  ///< Without const and reference.
    std::span<const ParameterInfo> Parameters;
    /// The arguments must fit. A method that returns a `Routine` is started and gives nothing.
    Value (*Call)(Component& target, std::span<const Value> arguments) = nullptr;
    const std::type_info* DirectId = nullptr;
    void (*DirectCall)() = nullptr;

    explicit operator bool() const { return Call != nullptr; }

    /// Null unless the method has exactly this signature.
    template <class R, class... Args>
    Direct<R, Args...> As() const {
        if (!DirectId || *DirectId != typeid(Direct<R, Args...>)) return nullptr;
        return reinterpret_cast<Direct<R, Args...>>(DirectCall);
    }
};

struct PropertyInfo {
    std::string_view Name;
    MethodInfo Get;
    MethodInfo Set;  ///< Empty for a read-only property.
};

/// The table of one class, as its `Describe` filled it. Made once and never changed.
class TypeInfo {
public:
    const std::string& Name() const { return m_Name; }
    const TypeInfo* Base() const { return m_Base; }

    /// The class's own and then its bases'; of those with the same name and parameters only the most derived.
    std::span<const MethodInfo> Methods() const { return m_Methods; }
    /// The class's own and then its bases', each name once.
    std::span<const PropertyInfo> Properties() const { return m_Properties; }

    bool HasMethod(std::string_view name) const;
    /// The overload that suits the arguments best. Failing all others, one without parameters ignores them.
    const MethodInfo* FindMethod(std::string_view name, std::span<const Value> arguments) const;
    const PropertyInfo* FindProperty(std::string_view name) const;

    // In these, `object` points at exactly this class.
    FieldAccess FindField(void* object, std::string_view name) const;
    void ReadFields(void* object, const Json& data, DataReader& reader) const;
    void CopyFields(void* object, const void* source, Cloner& cloner) const;
    void BindFields(void* object, Component& holder) const;

private:
    template <class T>
    friend class Type;

    template <class Visit>
    void ForEachField(void* object, Visit visit) const;
    void Inherit();

    std::string m_Name;
    const TypeInfo* m_Base = nullptr;
    void* (*m_ToBase)(void*) = nullptr;
    std::vector<FieldInfo> m_Fields;
    std::vector<MethodInfo> m_Methods;
    std::vector<PropertyInfo> m_Properties;
};

template <class T>
class Type;

/// The table of `T`: its own `Describe`'s, else the one it inherits, else an empty one.
template <class T>
const TypeInfo& TypeOf();

/// What a class's `static void Describe(platform::Type<T>& type)` fills. The macros are in "platform/scene/describe.h".
template <class T>
class Type {
public:
    using Self = T;

    /// Takes in the table of a base class. Needed for every base that has, or inherits, a `Describe`.
    template <class Base>
    void Extends() {
        static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>);
        m_Info.m_Base = &TypeOf<Base>();
        m_Info.m_ToBase = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
    }

    template <class... Each>
    void Fields(const Each&... fields) {
        m_Info.m_Fields.insert(m_Info.m_Fields.end(), {fields...});
    }
    template <class... Each>
    void Methods(const Each&... methods) {
        m_Info.m_Methods.insert(m_Info.m_Methods.end(), {methods...});
    }
    template <class... Each>
    void Properties(const Each&... properties) {
        m_Info.m_Properties.insert(m_Info.m_Properties.end(), {properties...});
    }

private:
    friend const TypeInfo& TypeOf<T>();

    template <class Describer>
    void Run(void (*describe)(Type<Describer>&)) {
        if constexpr (std::is_same_v<Describer, T>) {
            describe(*this);
        } else {
            Extends<Describer>();
        }
    }

    TypeInfo Build() {
        m_Info.m_Name = ShortTypeName(typeid(T));
        if constexpr (requires { &T::Describe; }) Run(&T::Describe);
        m_Info.Inherit();
        return std::move(m_Info);
    }

    TypeInfo m_Info;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = Type<T>().Build();
    return info;
}

}  // namespace platform
