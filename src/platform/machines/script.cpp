/*
 * Turns scene data into the scripts and states that a machine runs, and refuses keys and literals
 * that no verb could take before any action runs. ReadValue for a Script builds a flat list
 * through ReadActions, which hands each object to ReadAction; that finds the verb by the first key
 * and checks every key with ReadKey. The branches of an action go back through ReadValue, which is
 * how scripts nest.
 */
#include "platform/machines/script.h"

#include <optional>

#include "platform/machines/values.h"
#include "platform/machines/verbs.h"
#include "platform/scene/types/field_traits.h"

namespace platform {
namespace {

/// Refuses a literal that the key could never take, as every field of scene data is refused.
void ReadKey(Action& action, const Json::Member& member, const std::optional<Operand>& kind, DataReader& reader) {
    const DataReader::Step step(reader, member.Key, member.Content);
    if (!kind) reader.Fail("the action has no such key");
    if (*kind == Operand::Script) {
        // The verb table gives this kind to "then" and "else" alone, so what is not "then" belongs
        // to Else.
        ReadValue(member.Key == "then" ? action.Then : action.Else, member.Content, reader);
        return;
    }
    if (!CanTake(*kind, member.Content)) reader.Fail(Expectation(*kind));
    if (!FitsFloats(member.Content)) reader.Fail("the number is too large");
}

// The order of members matters: in { "send": "open", "to": "../Door" }, "send" picks the verb and
// "to" is looked up among its other keys.
Action ReadAction(const Json& data, DataReader& reader) {
    const std::vector<Json::Member>& members = reader.ReadMembers(data);
    if (members.empty()) reader.Fail("an action cannot be empty");
    Action action{FindVerb(members.front().Key), data, {}, {}};
    if (!action.Kind) reader.Fail("unknown action \"" + members.front().Key + '"');

    ReadKey(action, members.front(), action.Kind->Takes, reader);
    for (const Json::Member& member : std::span(members).subspan(1)) {
        const ActionKey* key = action.Kind->FindKey(member.Key);
        ReadKey(action, member, key ? std::optional(key->Takes) : std::nullopt, reader);
    }
    return action;
}

/// Lists within lists are flattened, so that a template's parameter can stand for several actions.
void ReadActions(std::vector<Action>& actions, const Json& data, DataReader& reader) {
    // A bare text "Open" is read as { "goto": "Open" } and so passes the same checks as a written
    // action.
    if (data.IsString()) {
        Json go;
        go.Set("goto", data);
        actions.push_back(ReadAction(go, reader));
    } else if (data.IsArray()) {
        for (std::size_t i = 0; i < data.Items().size(); ++i) {
            const DataReader::Step step(reader, i, data[i]);
            ReadActions(actions, data[i], reader);
        }
    } else if (!data.IsNull()) {
        actions.push_back(ReadAction(data, reader));
    }
}

void ReadMachineState(MachineState& state, const Json& data, DataReader& reader) {
    // A single action is an object as well, so for a state it has to stand under "Do".
    if (!data.IsObject()) return ReadValue(state.Do, data, reader);
    for (const auto& [key, content] : data.Members()) {
        const DataReader::Step step(reader, key, content);
        if (key == "Do") {
            ReadValue(state.Do, content, reader);
        } else if (key == "On") {
            FieldTraits<EventScripts>::Read(state.On, content, reader);
        } else {
            reader.Fail("a state has only \"Do\" and \"On\"");
        }
    }
}

}  // namespace

void ReadValue(Script& field, const Json& data, DataReader& reader) {
    // A new list each time leaves clones that share the old one untouched. Null data gives an
    // empty list, not a null pointer.
    auto actions = std::make_shared<std::vector<Action>>();
    ReadActions(*actions, data, reader);
    field.Actions = std::move(actions);
}

void ReadValue(MachineStates& field, const Json& data, DataReader& reader) {
    field.All.clear();
    for (const auto& [name, content] : reader.ReadMembers(data)) {
        const DataReader::Step step(reader, name, content);
        ReadMachineState(field.All.emplace_back(MachineState{name, {}, {}}), content, reader);
    }
}

}  // namespace platform
