#pragma once

#include <string_view>

#include "creatures/enum_types.h"

namespace Vorn::Creatures {

inline namespace EnumTypes {

/// What a creature can observe when it chooses a target. Scene data stores these by name.
enum class SelectionExpressionType {
#define EXPRESSION(name, data_type, family, reading) name,
#include "creatures/behaviour/selection/expression_list.inc"
#undef EXPRESSION
};

enum class SelectionExpressionDataType {
    UNDEFINED,
    NUMBER,
    DYNAMICNUMBER,
    STRING,
    BOOLEAN,
    ENUM,
    OBJECT,
    KEYCODE,
    AXIS
};

}  // namespace EnumTypes

inline namespace Utilities {
namespace SelectionTools {

/// The type named `key`. `cache` saves the search while it has that name, and receives the answer.
SelectionExpressionType Type(SelectionExpressionType& cache, std::string_view key);
/// `OwnGameObject` for an unknown name.
SelectionExpressionType StrToType(std::string_view key);
/// Empty for a number that is no expression.
std::string_view TypeToStr(SelectionExpressionType type);
SelectionExpressionDataType DataType(SelectionExpressionType type);

bool IsNumericValue(SelectionExpressionType type);
/// Whether the expression is shown with all six comparison operators.
bool NeedLogicalOperator(SelectionExpressionType type);
bool IsDynamicValue(SelectionExpressionType type);
bool IsEnumValue(SelectionExpressionType type);
bool IsStringValue(SelectionExpressionType type);
bool IsBooleanValue(SelectionExpressionType type);
bool IsObjectValue(SelectionExpressionType type);
bool IsKeyCodeValue(SelectionExpressionType type);
bool IsAxisValue(SelectionExpressionType type);
bool ExpressionContains(std::string_view prefix, SelectionExpressionType expression);

}  // namespace SelectionTools
}  // namespace Utilities

}  // namespace Vorn::Creatures
