#pragma once

#include <optional>
#include <string>

#include "platform/scene/data/json.h"
#include "platform/scene/types/value.h"

// The values that machines work with, to and from scene data.

namespace platform {

/// A whole number gives an int, null no object, and two, three or four numbers a vector or a colour.
std::optional<Value> ValueFromJson(const Json& data);
/// Whether each number in it, nested ones too, fits a float, as every number of scene data must.
bool FitsFloats(const Json& data);
/// Null for what has no written form.
Json JsonFromValue(const Value& value);
/// A scene object gives its name.
std::string ValueText(const Value& value);
/// False, 0, an empty text and a missing object are not.
bool IsTruthy(const Value& value);
bool AreEqual(const Value& a, const Value& b);

}  // namespace platform
