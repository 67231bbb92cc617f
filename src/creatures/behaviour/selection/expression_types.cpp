/*
 * Holds the table that ties each expression's number to its name, data type, family and reading,
 * and answers questions from it. Numbers lead to an entry through `ExpressionInfoOf`, names
 * through a linear search in `StrToType`. The type predicates all rest on the data type of the
 * entry.
 */
#include "creatures/behaviour/selection/expression_types.h"

#include <algorithm>
#include <iterator>

#include "creatures/behaviour/selection/expression_table.h"

namespace Vorn::Creatures::inline Utilities {
namespace {

// The position in the list is the number of the expression, so its order must match
// `SelectionExpressionType`.
constexpr ExpressionInfo kExpressionTable[] = {
#define EXPRESSION(name, data_type, family, reading) \
    {#name, SelectionExpressionDataType::data_type, ExpressionFamily::family, ExpressionReading::reading},
#include "creatures/behaviour/selection/expression_list.inc"
#undef EXPRESSION
};

constexpr ExpressionInfo kNoExpression;

}  // namespace

std::span<const ExpressionInfo> AllExpressions() { return kExpressionTable; }

const ExpressionInfo& ExpressionInfoOf(SelectionExpressionType type) {
    // A negative number becomes a huge one in this cast, so the single comparison below rejects
    // both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kExpressionTable) ? kExpressionTable[index] : kNoExpression;
}

namespace SelectionTools {

using enum SelectionExpressionDataType;

// Searches the table only when the cached expression has another name than the key. An unknown key
// is searched for at each call, as the fallback never bears its name.
SelectionExpressionType Type(SelectionExpressionType& cache, std::string_view key) {
    if (TypeToStr(cache) != key) cache = StrToType(key);
    return cache;
}

SelectionExpressionType StrToType(std::string_view key) {
    const ExpressionInfo* found = std::ranges::find(kExpressionTable, key, &ExpressionInfo::Name);
    // An unknown key cannot be told from a real `OwnGameObject` by the result.
    if (found == std::end(kExpressionTable)) return SelectionExpressionType::OwnGameObject;
    return static_cast<SelectionExpressionType>(found - kExpressionTable);
}

std::string_view TypeToStr(SelectionExpressionType type) { return ExpressionInfoOf(type).Name; }
SelectionExpressionDataType DataType(SelectionExpressionType type) { return ExpressionInfoOf(type).DataType; }

// Dynamic numbers count as numeric too, so test `IsDynamicValue` first where the two must be told
// apart.
bool IsNumericValue(SelectionExpressionType type) { return DataType(type) == NUMBER || IsDynamicValue(type); }
bool NeedLogicalOperator(SelectionExpressionType type) { return IsNumericValue(type); }
bool IsDynamicValue(SelectionExpressionType type) { return DataType(type) == DYNAMICNUMBER; }
bool IsEnumValue(SelectionExpressionType type) { return DataType(type) == ENUM; }
bool IsStringValue(SelectionExpressionType type) { return DataType(type) == STRING; }
bool IsBooleanValue(SelectionExpressionType type) { return DataType(type) == BOOLEAN; }
bool IsObjectValue(SelectionExpressionType type) { return DataType(type) == OBJECT; }
bool IsKeyCodeValue(SelectionExpressionType type) { return DataType(type) == KEYCODE; }
bool IsAxisValue(SelectionExpressionType type) { return DataType(type) == AXIS; }

// Looks only at the beginning of the name: `Own` fits `OwnGameObject`, but `Game` does not. An
// empty prefix fits every expression.
bool ExpressionContains(std::string_view prefix, SelectionExpressionType expression) {
    return TypeToStr(expression).starts_with(prefix);
}

}  // namespace SelectionTools
}  // namespace Vorn::Creatures::inline Utilities
