#pragma once

#include <string>

#include "dice.h"
#include "platform/scene/data/json.h"

/// Cuts the bytes short, or drops, repeats or overwrites a few.
std::string MutateBytes(std::string bytes, Dice& dice);

/// Removes or replaces one value anywhere in the data, mostly by one of the same kind, so that the data often still
/// loads. Says what it did.
std::string MutateJson(platform::Json& data, Dice& dice);

/// Flips a truth value or sets a number to an extreme, which nearly always still loads. Says what it did.
std::string MutateSetting(platform::Json& data, Dice& dice);

/// JSON mostly by one of its values, and anything else by its bytes.
std::string MutateText(const std::string& text, Dice& dice);
