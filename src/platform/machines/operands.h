#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/data/json.h"
#include "platform/scene/types/value.h"

namespace platform {

class StateMachine;
class Variables;

/// What a key of an action stands for, which settles the literals that scene data may write for it.
enum class Operand {
    Anything,   ///< Not read.
    Value,      ///< As `Operands::Evaluate` reads it.
    Arguments,  ///< A list of values.
    Number,     ///< As `Operands::Number` reads it.
    Flag,       ///< Null and 0 are false.
    Name,       ///< A text taken as written, such as a member or a state.
    Text,       ///< As `Operands::Text` reads it.
    Object,     ///< As `Operands::Object` reads it.
    Objects,    ///< As `Operands::Objects` reads it.
    Place,      ///< An object, or a position of three numbers.
    Variable,   ///< As `Operands::Assign` takes it.
    Script,     ///< Read as actions of its own.
};

/// False for a literal that could never be read as such an operand, whatever the machine holds when it runs.
bool CanTake(Operand kind, const Json& data);
/// What such an operand takes, as an error says it.
std::string_view Expectation(Operand kind);

/// Reads what an action names, as its machine sees it now. Whatever cannot be found is reported, and reads as nothing.
class Operands {
public:
    explicit Operands(StateMachine& machine) : m_Machine(machine) {}

    StateMachine& Machine() const { return m_Machine; }
    void Report(std::string_view problem) const;

    /// "$name" is a variable, "{$name}" inside a text the variable's text, and `{ "object": path }` an object.
    std::optional<Value> Evaluate(const Json& data) const;
    std::string Text(const Json& data) const;
    float Number(const Json& data) const;
    /// The machine's own object when `data` is absent. A variable that holds no object gives null without a report.
    SceneObject* Object(const Json& data) const;
    /// One or a list.
    std::vector<SceneObject*> Objects(const Json& data) const;
    /// Sees inactive objects too, and reports nothing.
    SceneObject* Locate(std::string_view path) const;

    /// Writes the variable that `name` gives as "$name"; an absent name writes nothing.
    void Assign(const Json& name, Value value) const;

private:
    Variables* HolderOf(std::string_view name) const;
    std::optional<Value> Read(std::string_view name) const;
    std::optional<Value> Interpolate(std::string text) const;
    SceneObject* ObjectInVariable(std::string_view name_and_path) const;
    SceneObject* Checked(SceneObject* found, std::string_view path) const;

    StateMachine& m_Machine;
};

}  // namespace platform
