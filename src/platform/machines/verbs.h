#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/machines/operands.h"

namespace platform {

/// How a script goes on after an action.
struct ActionOutcome {
    std::optional<bool> Branch{};    ///< Runs the action's "then" or "else".
    std::function<bool()> IsOver{};  ///< Asked once a frame until it agrees.
    bool EndsScript = false;
};

/// A key of an action after its first.
struct ActionKey {
    std::string_view Name;
    Operand Takes;
};

/// One kind of action. Its name is the action's first key.
struct Verb {
    std::string_view Name;
    ActionOutcome (*Perform)(const Operands& operands, const Json& action);
    Operand Takes;  ///< What the first key stands for.
    std::vector<ActionKey> OtherKeys{};

    /// Null for a key that the action does not have.
    const ActionKey* FindKey(std::string_view key) const;
};

/// Null for an unknown name.
const Verb* FindVerb(std::string_view name);

}  // namespace platform
