/*
 * Answers lookups in the table of a class and runs reading, copying and binding over its fields.
 * Methods and properties are merged with those of the base once, when the table is built, so
 * finding one is a search of a single list. Fields stay in the class that lists them, because
 * their address functions need a pointer to that class; field lookups therefore climb from class
 * to base, converting the pointer at each step.
 */
#include "platform/scene/types/type_info.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "platform/scene/data/data_reader.h"

namespace platform {
namespace {

// The result type plays no part, so a method that differs only in its result still replaces the
// inherited one.
bool Overrides(const MethodInfo& own, const MethodInfo& inherited) {
    const auto same_type = [](const ParameterInfo& a, const ParameterInfo& b) { return *a.Id == *b.Id; };
    return own.Name == inherited.Name && std::ranges::equal(own.Parameters, inherited.Parameters, same_type);
}

/// 0 when the method cannot take the arguments.
int Suitability(const MethodInfo& method, std::span<const Value> arguments) {
    // A method without parameters accepts surplus arguments with a score of 1, below the 2 or more
    // of a method with the right count. There each argument adds 1 if converted and 2 if exact:
    // one of each gives 2 + 1 + 2 = 5.
    if (method.Parameters.size() != arguments.size()) return method.Parameters.empty() ? 1 : 0;
    int score = 2;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const Fit fit = method.Parameters[i].FitOf(arguments[i]);
        if (fit == Fit::None) return 0;
        score += static_cast<int>(fit);
    }
    return score;
}

}  // namespace

std::string ShortTypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence `free`. It gives null on failure, and
    // the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> spelt(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                       std::free);
    const std::string name = spelt ? spelt.get() : type.name();
    // Cuts after the last colon before any template arguments: "platform::Ref<platform::Vec2>"
    // becomes "Ref<platform::Vec2>". With no colon, npos + 1 is 0 and the whole name stays.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

void TypeInfo::Inherit() {
    if (!m_Base) return;
    // The base's table is complete by now, so its list already holds what it inherited, and one
    // level is enough.
    for (const MethodInfo& inherited : m_Base->m_Methods) {
        const auto overrides = [&](const MethodInfo& own) { return Overrides(own, inherited); };
        if (std::ranges::none_of(m_Methods, overrides)) m_Methods.push_back(inherited);
    }
    for (const PropertyInfo& inherited : m_Base->m_Properties) {
        if (!FindProperty(inherited.Name)) m_Properties.push_back(inherited);
    }
}

bool TypeInfo::HasMethod(std::string_view name) const {
    return std::ranges::find(m_Methods, name, &MethodInfo::Name) != m_Methods.end();
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name, std::span<const Value> arguments) const {
    const MethodInfo* best = nullptr;
    int best_score = 0;
    for (const MethodInfo& method : m_Methods) {
        const int score = method.Name == name ? Suitability(method, arguments) : 0;
        // Only a higher score replaces the best, so a tie goes to the method listed first, which
        // is the more derived one.
        if (score <= best_score) continue;
        best = &method;
        best_score = score;
    }
    return best;
}

const PropertyInfo* TypeInfo::FindProperty(std::string_view name) const {
    const auto found = std::ranges::find(m_Properties, name, &PropertyInfo::Name);
    return found == m_Properties.end() ? nullptr : &*found;
}

FieldAccess TypeInfo::FindField(void* object, std::string_view name) const {
    const auto found = std::ranges::find(m_Fields, name, &FieldInfo::Name);
    if (found != m_Fields.end()) return {found->Codec, found->Address(object)};
    // The base may lie at another address within the object, so the pointer is converted before
    // the search goes on.
    return m_Base ? m_Base->FindField(m_ToBase(object), name) : FieldAccess();
}

template <class Visit>
void TypeInfo::ForEachField(void* object, Visit visit) const {
    // Fields of the base come first.
    if (m_Base) m_Base->ForEachField(m_ToBase(object), visit);
    for (const FieldInfo& field : m_Fields) visit(*field.Codec, field.Address(object));
}

void TypeInfo::ReadFields(void* object, const Json& data, DataReader& reader) const {
    for (const auto& [name, content] : reader.ReadMembers(data)) {
        const DataReader::Step step(reader, name, content);
        const FieldAccess field = FindField(object, name);
        if (!field) reader.Fail(m_Name + " has no such field");
        field.Codec->Read(field.Address, content, reader);
    }
}

void TypeInfo::CopyFields(void* object, const void* source, Cloner& cloner) const {
    // Both are of this class, so each field lies equally far into either.
    ForEachField(object, [&](const FieldCodec& codec, void* field) {
        // Address functions take a non-const object, so the offset is measured in the target and
        // applied to the source. This holds only for fields stored inside the object itself.
        const std::ptrdiff_t offset = static_cast<char*>(field) - static_cast<char*>(object);
        codec.Copy(field, static_cast<const char*>(source) + offset, cloner);
    });
}

void TypeInfo::BindFields(void* object, Component& holder) const {
    ForEachField(object, [&](const FieldCodec& codec, void* field) { codec.Bind(field, holder); });
}

}  // namespace platform
