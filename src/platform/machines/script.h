#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/data/json.h"

namespace platform {

class DataReader;
struct Action;
struct Verb;

/// Actions that run in order. Scene data gives a list, one action, or the name of a state to go to.
struct Script {
    std::shared_ptr<const std::vector<Action>> Actions;  ///< Null for none. Clones share them.
};

/// One step of a script, such as `{ "send": "open", "to": "../Door" }`.
struct Action {
    const Verb* Kind = nullptr;
    Json Data;
    Script Then;
    Script Else;
};

/// What to do for each event.
using EventScripts = std::map<std::string, Script, std::less<>>;

struct MachineState {
    std::string Name;
    Script Do;
    EventScripts On;
};

/// In the order written.
struct MachineStates {
    std::vector<MachineState> All;
};

void ReadValue(Script& field, const Json& data, DataReader& reader);
void ReadValue(MachineStates& field, const Json& data, DataReader& reader);

}  // namespace platform
