#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/engine.h"
#include "platform/scene/types/value.h"

namespace platform {

class DataReader;
class Json;

/// Named values of state machines: bools, ints, floats, texts, vectors and scene objects.
class Variables {
public:
    /// Declares the variable if need be.
    void Set(std::string_view name, Value value) { m_Values.insert_or_assign(std::string(name), std::move(value)); }
    /// Null for a name that was never declared.
    const Value* Find(std::string_view name) const;

    /// `T()` when there is no such variable or it holds something else. Objects are read as `Get<SceneObject*>`.
    template <class T>
    T Get(std::string_view name) const {
        const Value* value = Find(name);
        return value ? value->As<T>().value_or(T()) : T();
    }

    /// Takes in those of `defaults` that are not declared here yet.
    void Declare(const Variables& defaults) { m_Values.insert(defaults.m_Values.begin(), defaults.m_Values.end()); }

private:
    std::map<std::string, Value, std::less<>> m_Values;
};

void ReadValue(Variables& field, const Json& data, DataReader& reader);

/// Shared by all machines, and kept across scenes.
inline Variables& GlobalVariables() { return Engine::State<Variables>(); }

}  // namespace platform
