/*
 * Converts between scene data and the values that machines hold, and gives those values their
 * text, truth and equality. The order of the type tests matters, as the first that fits decides
 * how a value is treated. ValueText and AreEqual fall back on JsonFromValue for the types that
 * they do not handle themselves.
 */
#include "platform/machines/values.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/math/color.h"
#include "platform/math/format.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

std::optional<Value> VectorFromJson(const Json& list) {
    // An empty list passes this test too and is turned away by its size below, as are lists of one
    // or of more than four.
    if (!std::ranges::all_of(list.Items(), &Json::IsNumber)) return std::nullopt;
    const auto at = [&](std::size_t index) { return static_cast<float>(list[index].Number()); };
    switch (list.Items().size()) {
        case 2: return Vec2(at(0), at(1));
        case 3: return Vec3(at(0), at(1), at(2));
        case 4: return Color(at(0), at(1), at(2), at(3));
        default: return std::nullopt;
    }
}

Json JsonNumbers(std::initializer_list<float> numbers) {
    Json list(Json::Kind::Array);
    for (const double number : numbers) list.Items().emplace_back(number);
    return list;
}

}  // namespace

std::optional<Value> ValueFromJson(const Json& data) {
    if (data.IsNull()) return Value(nullptr);
    if (data.IsBool()) return data.Bool();
    if (data.IsString()) return data.String();
    if (data.IsArray()) return VectorFromJson(data);
    if (!data.IsNumber()) return std::nullopt;
    // 3.0 truncates to 3 and equals it, so it becomes an int; 2.5 truncates to 2 and keeps its
    // fraction.
    const int whole = TruncateToInt(data.Number());
    return whole == data.Number() ? Value(whole) : Value(data.Number());
}

bool FitsFloats(const Json& data) {
    if (data.IsNumber()) return std::abs(data.Number()) <= std::numeric_limits<float>::max();
    // A text has neither items nor members and passes. The number 1e39 fails above, as the largest
    // float is about 3.4e38.
    return std::ranges::all_of(data.Items(), FitsFloats) &&
           std::ranges::all_of(data.Members(), [](const Json::Member& each) { return FitsFloats(each.Content); });
}

Json JsonFromValue(const Value& value) {
    if (const auto* flag = value.Peek<bool>()) return Json(*flag);
    if (const auto* whole = value.Peek<int>()) return Json(static_cast<double>(*whole));
    if (const auto* number = value.Peek<float>()) return Json(static_cast<double>(*number));
    if (const auto* text = value.Peek<std::string>()) return Json(*text);
    if (const auto* v = value.Peek<Vec2>()) return JsonNumbers({v->x, v->y});
    if (const auto* v = value.Peek<Vec3>()) return JsonNumbers({v->x, v->y, v->z});
    if (const auto* c = value.Peek<Color>()) return JsonNumbers({c->r, c->g, c->b, c->a});
    return {};
}

std::string ValueText(const Value& value) {
    if (const auto* whole = value.Peek<int>()) return FormatInt(*whole);
    if (const auto* number = value.Peek<float>()) return FormatNumber(*number);
    // A null object goes on to the JSON form below, as it has no name to give.
    if (const SceneObject* object = value.As<SceneObject*>().value_or(nullptr)) return object->Name();
    return JsonFromValue(value).Text();
}

bool IsTruthy(const Value& value) {
    if (const auto* flag = value.Peek<bool>()) return *flag;
    if (const auto number = value.As<float>()) return *number != 0;
    if (const auto* text = value.Peek<std::string>()) return !text->empty();
    if (const auto object = value.As<SceneObject*>()) return *object != nullptr;
    // What is left, such as a vector, is true even when its numbers are all 0.
    return !value.IsEmpty();
}

bool AreEqual(const Value& a, const Value& b) {
    // Numbers are compared as floats, so an int 1 equals a float 1. If only a reads as a number,
    // the two differ.
    if (a.As<float>()) return a.As<float>() == b.As<float>();
    if (a.As<SceneObject*>() || b.As<SceneObject*>()) return a.As<SceneObject*>() == b.As<SceneObject*>();
    return JsonFromValue(a).Dump() == JsonFromValue(b).Dump();
}

}  // namespace platform
