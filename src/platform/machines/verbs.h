#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

class Json;
class Operands;

/// How a script goes on after an action.
struct ActionOutcome {
    std::optional<bool> Branch{};    ///< Runs the action's "then" or "else".
    std::function<bool()> IsOver{};  ///< Asked once a frame until it agrees.
    bool EndsScript = false;
};

/// One kind of action. Its name is the action's first key.
struct Verb {
    std::string_view Name;
    ActionOutcome (*Perform)(const Operands& operands, const Json& action);
    std::vector<std::string_view> OtherKeys{};
};

/// Null for an unknown name.
const Verb* FindVerb(std::string_view name);

}  // namespace platform
