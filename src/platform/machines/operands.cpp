/*
 * Reads the operands of a state machine's actions from JSON. `CanTake` and `Expectation` judge an
 * operand's form without running anything; the methods of `Operands` later turn it into a value,
 * text, number or object. They share the variable lookup in `HolderOf` and the path search in
 * `Locate`, and report what cannot be found to the machine.
 */
#include "platform/machines/operands.h"

#include <algorithm>

#include "platform/machines/state_machine.h"
#include "platform/machines/values.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

std::pair<std::string_view, std::string_view> SplitFirstStep(std::string_view path) {
    // "Hall/Door/Key" gives "Hall" and "Door/Key"; a path without a slash has an empty rest.
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

SceneObject* WalkPath(SceneObject* from, std::string_view path) {
    // Also ends the recursion: an empty rest means arrival, and null means that ".." went above a
    // root.
    if (!from || path.empty()) return from;
    const auto [step, rest] = SplitFirstStep(path);
    if (step == ".") return WalkPath(from, rest);
    // The whole remaining path goes to `FindChild`, so "." and ".." are handled here only ahead of
    // the first name.
    if (step != "..") return from->FindChild(path);
    return WalkPath(from->Parent(), rest);
}

/// The first of `objects`, or with `deep` of all below them too, at which the path starts.
SceneObject* SearchPath(const std::vector<SceneObject*>& objects, std::string_view path, bool deep) {
    const auto [first, rest] = SplitFirstStep(path);
    for (SceneObject* object : objects) {
        // A matching name is not enough. If two roots are called "Hall" and only the second has a
        // "Door", "Hall/Door" passes over the first.
        SceneObject* found = object->Name() == first ? WalkPath(object, rest) : nullptr;
        if (!found && deep) found = SearchPath(object->Children(), path, deep);
        if (found) return found;
    }
    return nullptr;
}

bool IsPath(const Json& data) { return data.IsNull() || data.IsString(); }

bool IsPosition(const Json& data) {
    return data.IsArray() && data.Items().size() == 3 && std::ranges::all_of(data.Items(), &Json::IsNumber);
}

/// What `Operands::Evaluate` can read: a text is looked into only when the action runs.
bool IsValue(const Json& data) {
    // With an "object" entry, that entry alone decides.
    if (const Json* path = data.Find("object")) return IsPath(*path);
    return data.IsString() || ValueFromJson(data);
}

}  // namespace

// Looks at form only. Variables and paths are not looked up, so an operand accepted here can still
// be reported when it is read.
bool CanTake(Operand kind, const Json& data) {
    switch (kind) {
        case Operand::Anything:
        case Operand::Script: return true;
        case Operand::Value: return IsValue(data);
        case Operand::Arguments: return data.IsArray() && std::ranges::all_of(data.Items(), IsValue);
        // No text reads as a number but a variable that may hold one.
        case Operand::Number: return data.IsNumber() || (data.IsString() && data.String().starts_with('$'));
        // A number reads as true when it is not 0.
        case Operand::Flag: return data.IsNull() || data.IsBool() || data.IsNumber();
        case Operand::Name: return data.IsString();
        // Null and vectors have no text.
        case Operand::Text: return !data.IsNull() && !data.IsArray() && IsValue(data);
        case Operand::Object:
        case Operand::Variable: return IsPath(data);
        case Operand::Objects: return IsPath(data) || (data.IsArray() && std::ranges::all_of(data.Items(), IsPath));
        case Operand::Place: return IsPath(data) || IsPosition(data);
    }
    return false;
}

// Puts into words what `CanTake` accepts, so a change to one switch needs the same change in the
// other.
std::string_view Expectation(Operand kind) {
    switch (kind) {
        case Operand::Anything:
        case Operand::Script: return {};  // Nothing is refused.
        case Operand::Value: return R"(expected a truth value, number, text, vector, { "object": path } or null)";
        case Operand::Arguments:
            return R"(expected a list of truth values, numbers, texts, vectors, { "object": path } or nulls)";
        case Operand::Number: return R"(expected a number or a "$variable")";
        case Operand::Flag: return "expected true, false or a number";
        case Operand::Name: return "expected a text";
        case Operand::Text: return R"(expected a text, number, truth value or { "object": path })";
        case Operand::Object: return "expected a path or null";
        case Operand::Objects: return "expected a path, a list of paths or null";
        case Operand::Place: return "expected a path, a position [x, y, z] or null";
        case Operand::Variable: return R"(expected a "$variable" or null)";
    }
    return {};
}

void Operands::Report(std::string_view problem) const { m_Machine.Report(problem); }

std::optional<Value> Operands::Evaluate(const Json& data) const {
    // A text that starts with "$" gives the variable's value with its type kept, while "{$name}"
    // within a text gives only text. "$speed" can thus yield a number, and "{$speed}" its text.
    if (data.IsString() && data.String().starts_with('$')) return Read(data.String().substr(1));
    if (data.IsString()) return Interpolate(data.String());
    if (const Json* path = data.Find("object")) return Object(*path);
    std::optional<Value> value = ValueFromJson(data);
    if (!value) Report(data.Dump() + " is not a value");
    return value;
}

std::string Operands::Text(const Json& data) const { return ValueText(Evaluate(data).value_or(Value())); }

float Operands::Number(const Json& data) const {
    // A failed `Evaluate` has already reported, so 0 takes its place.
    const std::optional<float> number = Evaluate(data).value_or(0).As<float>();
    if (!number) Report(data.Dump() + " is not a number");
    return number.value_or(0);
}

SceneObject* Operands::Object(const Json& data) const {
    // Null means the machine's own object.
    if (data.IsNull()) return &m_Machine.Object();
    // Variables in braces are filled in before the path is looked at: with `n` holding the text
    // "2", "Room{$n}/Door" looks for "Room2/Door".
    const std::string path = ValueText(Interpolate(data.String()).value_or(Value()));
    return path.starts_with('$') ? ObjectInVariable(path.substr(1)) : Checked(Locate(path), path);
}

std::vector<SceneObject*> Operands::Objects(const Json& data) const {
    std::vector<SceneObject*> objects;
    // A single operand is treated as a list of one. Objects that are not found are left out, so
    // the result can be shorter than the list.
    for (const Json& each : data.IsArray() ? std::span(data.Items()) : std::span(&data, 1)) {
        if (SceneObject* object = Object(each)) objects.push_back(object);
    }
    return objects;
}

SceneObject* Operands::Locate(std::string_view path) const {
    if (path.empty()) return nullptr;
    // A leading slash looks among the roots only, and a leading dot starts from the machine's
    // object. Other paths go to `FindObject`, then to a search through all levels. Nothing is
    // reported here; callers that want a report use `Checked`.
    if (path.starts_with('/')) return SearchPath(RootObjects(), path.substr(1), false);
    if (path.starts_with('.')) return WalkPath(&m_Machine.Object(), path);
    SceneObject* active = FindObject(path);
    return active ? active : SearchPath(RootObjects(), path, true);
}

void Operands::Assign(const Json& name, Value value) const {
    // Without a name the value is dropped.
    if (name.IsNull()) return;
    const std::string bare = name.String().substr(name.String().starts_with('$') ? 1 : 0);
    // Assigning never creates a variable: an unknown name is reported by `HolderOf` and the value
    // is lost.
    if (Variables* holder = HolderOf(bare)) holder->Set(bare, std::move(value));
}

Variables* Operands::HolderOf(std::string_view name) const {
    // A local variable hides a global one of the same name.
    if (m_Machine.Locals.Find(name)) return &m_Machine.Locals;
    if (GlobalVariables().Find(name)) return &GlobalVariables();
    Report("unknown variable \"" + std::string(name) + '"');
    return nullptr;
}

std::optional<Value> Operands::Read(std::string_view name) const {
    const Variables* holder = HolderOf(name);
    if (!holder) return std::nullopt;
    // `HolderOf` returns only a holder that has the name, so `Find` is not null here.
    return *holder->Find(name);
}

std::optional<Value> Operands::Interpolate(std::string text) const {
    for (std::size_t open = text.find("{$"); open != std::string::npos;) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        // In "Hi {$who}!" `open` is 3 and `close` is 8, so the name is the 3 characters from 5 on,
        // and 6 characters are replaced.
        const std::optional<Value> value = Read(text.substr(open + 2, close - open - 2));
        // One unknown variable gives up the whole text.
        if (!value) return std::nullopt;
        const std::string inserted = ValueText(*value);
        text.replace(open, close + 1 - open, inserted);
        // Going on behind the inserted text keeps a value that itself contains "{$" from being
        // expanded, which could go on without end.
        open = text.find("{$", open + inserted.size());
    }
    return text;
}

SceneObject* Operands::ObjectInVariable(std::string_view name_and_path) const {
    const auto [name, rest] = SplitFirstStep(name_and_path);
    const Value held = Read(name).value_or(nullptr);
    // The variable may hold a path or an object; the rest of the path is walked from there. For
    // "$door/Handle" the start is what `door` holds.
    const auto* path = held.Peek<std::string>();
    SceneObject* start = path ? Checked(Locate(*path), *path) : held.As<SceneObject*>().value_or(nullptr);
    // No start gives null without a further report; an unknown variable or path has been reported
    // above.
    return start ? Checked(WalkPath(start, rest), name_and_path) : nullptr;
}

SceneObject* Operands::Checked(SceneObject* found, std::string_view path) const {
    if (!found) Report("unknown object \"" + std::string(path) + '"');
    return found;
}

}  // namespace platform
