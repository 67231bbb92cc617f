/*
 * Carries out each kind of action that a script can name. FindVerb links a name to its function
 * and to the keys it takes; the machine then calls that function with the action's data. Operands
 * are read at that moment, so variables and paths count as they stand when the action runs. The
 * ActionOutcome that comes back tells the script to go on, branch, wait or end. Call, Get and If
 * share Conclude, which stores and tests their result.
 */
#include "platform/machines/verbs.h"

#include <algorithm>

#include "platform/machines/member.h"
#include "platform/machines/state_machine.h"
#include "platform/machines/values.h"
#include "platform/math/color.h"
#include "platform/scene/data/asset.h"
#include "platform/scene/scene.h"
#include "platform/scene/scenes.h"

namespace platform {
namespace verbs {
namespace {

/// Whether the value passes every comparison that the action has; without one, whether it is true.
bool Passes(const Operands& operands, const Json& action, const Value& value) {
    // An operand that cannot be read is compared as an empty value.
    const auto equals = [&](const Json& other) { return AreEqual(value, operands.Evaluate(other).value_or(Value())); };
    // A value that is no number counts as 0 for the limits, which are exclusive: 5 passes "above":
    // 3 but not "below": 5, and with both given it fails.
    const float number = value.As<float>().value_or(0);
    std::vector<bool> results;
    if (const Json* other = action.Find("is")) results.push_back(equals(*other));
    if (const Json* limit = action.Find("above")) results.push_back(number > operands.Number(*limit));
    if (const Json* limit = action.Find("below")) results.push_back(number < operands.Number(*limit));
    return results.empty() ? IsTruthy(value) : std::ranges::count(results, false) == 0;
}

/// Keeps a result and branches on it. An action that failed has none, and takes neither branch.
ActionOutcome Conclude(const Operands& operands, const Json& action, const std::optional<Value>& result) {
    if (!result) return {};
    // Stored before the comparisons, so an operand that names the same variable already sees the
    // new value.
    operands.Assign(action["into"], *result);
    return {.Branch = Passes(operands, action, *result)};
}

// The verb is also the key that holds the member's name, as in { "get": "Name" }. Without "on",
// the machine's own object is meant.
std::optional<Member> NamedMember(const Operands& operands, const Json& action, std::string_view verb) {
    SceneObject* object = operands.Object(action["on"]);
    if (!object) return std::nullopt;
    return Member(operands, *object, action[verb].String());
}

/// Tells how much of a span that starts now has passed, from 0 to 1.
std::function<float()> StartSpan(float seconds, bool is_real) {
    const auto now = [is_real] { return is_real ? RealTime() : Engine::Current().GetClock().ExactGameTime(); };
    // With 2 seconds and a start at 10, a clock at 10.5 gives 0.25. Zero or fewer seconds count as
    // passed at once, which also avoids a division by zero.
    return [=, start = now()] { return seconds > 0 ? Clamp01(static_cast<float>(now() - start) / seconds) : 1; };
}

template <class T>
std::optional<Value> BlendAs(const Value& from, const Value& to, float t) {
    const std::optional<T> start = from.As<T>();
    if (!start || !to.Peek<T>()) return std::nullopt;
    return Lerp(*start, *to.Peek<T>(), t);
}

/// What cannot be blended is at its goal at once.
Value Blend(const Value& from, const Value& to, float t) {
    // The first type that fits wins: floats 0 and 10 at 0.25 give 2.5. An int goal fits none of
    // them, so it is reached at once.
    for (const auto blend : {BlendAs<float>, BlendAs<Vec2>, BlendAs<Vec3>, BlendAs<Color>}) {
        if (const std::optional<Value> blended = blend(from, to, t)) return *blended;
    }
    return to;
}

ActionOutcome Call(const Operands& operands, const Json& action) {
    std::vector<Value> arguments;
    for (const Json& each : action["with"].Items()) {
        const std::optional<Value> argument = operands.Evaluate(each);
        // One argument that cannot be read gives up the whole call, before the object is looked
        // up.
        if (!argument) return {};
        arguments.push_back(*argument);
    }
    const std::optional<Member> method = NamedMember(operands, action, "call");
    return Conclude(operands, action, method ? method->Call(arguments) : std::nullopt);
}

ActionOutcome Get(const Operands& operands, const Json& action) {
    const std::optional<Member> member = NamedMember(operands, action, "get");
    return Conclude(operands, action, member ? member->Get() : std::nullopt);
}

ActionOutcome If(const Operands& operands, const Json& action) {
    return Conclude(operands, action, operands.Evaluate(action["if"]));
}

ActionOutcome Set(const Operands& operands, const Json& action) {
    const std::optional<Value> value = operands.Evaluate(action["to"]);
    if (!value) return {};
    const std::string& name = action["set"].String();
    // A leading "$" means a variable; any other name is a member, set on each object that "on"
    // gives.
    if (name.starts_with('$')) {
        operands.Assign(action["set"], *value);
    } else {
        for (SceneObject* object : operands.Objects(action["on"])) Member(operands, *object, name).Set(*value);
    }
    return {};
}

ActionOutcome Tween(const Operands& operands, const Json& action) {
    const std::optional<Member> member = NamedMember(operands, action, "tween");
    const std::optional<Value> from = member ? member->Get() : std::nullopt;
    const std::optional<Value> goal = operands.Evaluate(action["to"]);
    if (!from || !goal) return {};

    // Read back, the goal has the member's own type.
    member->Set(*goal);
    // For a float member, a literal 1 arrives as an int, which Blend could not use as a goal; what
    // is read back is a float.
    const Value to = member->Get().value_or(*from);
    // The setter has thus run with the goal and then with the old value before the first step.
    member->Set(*from);
    // The function is kept after this returns, so it copies what it needs. Each asking also moves
    // the member, and a script ended midway leaves it where it was last set.
    return {.IsOver = [=, progress = StartSpan(operands.Number(action["in"]), action["real"].Bool())] {
        member->Set(Blend(*from, to, progress()));
        return progress() >= 1;
    }};
}

ActionOutcome Show(const Operands& operands, const Json& action) {
    for (SceneObject* object : operands.Objects(action["show"])) object->SetActive(true);
    return {};
}

ActionOutcome Hide(const Operands& operands, const Json& action) {
    for (SceneObject* object : operands.Objects(action["hide"])) object->SetActive(false);
    return {};
}

ActionOutcome Only(const Operands& operands, const Json& action) {
    SceneObject* chosen = operands.Object(action["only"]);
    if (!chosen) return {};
    // An object without a parent has no siblings to hide, so an empty list is walked.
    for (SceneObject* sibling : chosen->Parent() ? chosen->Parent()->Children() : std::vector<SceneObject*>()) {
        if (sibling != chosen) sibling->SetActive(false);
    }
    chosen->SetActive(true);
    return {};
}

ActionOutcome Spawn(const Operands& operands, const Json& action) {
    const SceneObject* source = LoadTemplate(operands.Text(action["spawn"]));
    const Value place = action.Find("at") ? operands.Evaluate(action["at"]).value_or(Value()) : Value();
    // With a position, the rotation comes from the template itself. Otherwise "at" names an object
    // that gives both, and without "at" that is the machine's own.
    const SceneObject* marker = place.Peek<Vec3>() ? source : operands.Object(action["at"]);
    if (!source || !marker) return {};
    const Transform& pose = marker->GetTransform();
    operands.Assign(action["into"], &Clone(*source, place.As<Vec3>().value_or(pose.Position()), pose.Rotation()));
    return {};
}

ActionOutcome Remove(const Operands& operands, const Json& action) {
    for (SceneObject* object : operands.Objects(action["destroy"])) Destroy(object);
    return {};
}

ActionOutcome Send(const Operands& operands, const Json& action) {
    const std::string event = operands.Text(action["send"]);
    // Each receiver has run its scripts up to their first wait when SendEvent returns, so their
    // actions come before the rest of this script.
    for (const SceneObject* object : operands.Objects(action["to"])) SendEvent(object, event);
    return {};
}

ActionOutcome GoTo(const Operands& operands, const Json& action) {
    operands.Machine().GoTo(action["goto"].String());
    // A change of state voids only the state's tickets, so a script of the machine itself has to
    // be ended here. It ends even if the state is unknown.
    return {.EndsScript = true};
}

ActionOutcome Wait(const Operands& operands, const Json& action) {
    const auto progress = StartSpan(operands.Number(action["wait"]), action["real"].Bool());
    return {.IsOver = [progress] { return progress() >= 1; }};
}

ActionOutcome Load(const Operands& operands, const Json& action) {
    Engine::State<Scenes>().Load(operands.Text(action["load"]));
    return {};
}

ActionOutcome ScaleTime(const Operands& operands, const Json& action) {
    SetTimeScale(operands.Number(action["time_scale"]));
    return {};
}

ActionOutcome Quit(const Operands&, const Json&) {
    Engine::Current().RequestQuit();
    return {};
}

// Added for the verbs that end in Conclude, which uses the first four; "then" and "else" have
// become scripts of the action by then.
std::vector<ActionKey> WithResultKeys(std::vector<ActionKey> keys) {
    keys.insert(keys.end(), {{"into", Operand::Variable},
                             {"is", Operand::Value},
                             {"above", Operand::Number},
                             {"below", Operand::Number},
                             {"then", Operand::Script},
                             {"else", Operand::Script}});
    return keys;
}

}  // namespace
}  // namespace verbs

const ActionKey* Verb::FindKey(std::string_view key) const {
    const auto found = std::ranges::find(OtherKeys, key, &ActionKey::Name);
    return found == OtherKeys.end() ? nullptr : &*found;
}

const Verb* FindVerb(std::string_view name) {
    using enum Operand;
    // Static, because actions keep pointers to these entries. A key that a verb's function reads
    // has to be listed with it, or the reading of scene data refuses it.
    static const Verb kVerbs[] = {
        {"call", verbs::Call, Name, verbs::WithResultKeys({{"on", Object}, {"with", Arguments}})},
        {"get", verbs::Get, Name, verbs::WithResultKeys({{"on", Object}})},
        {"if", verbs::If, Value, verbs::WithResultKeys({})},
        {"set", verbs::Set, Name, {{"on", Objects}, {"to", Value}}},
        {"tween", verbs::Tween, Name, {{"on", Object}, {"to", Value}, {"in", Number}, {"real", Flag}}},
        {"show", verbs::Show, Objects},
        {"hide", verbs::Hide, Objects},
        {"only", verbs::Only, Object},
        {"spawn", verbs::Spawn, Text, {{"at", Place}, {"into", Variable}}},
        {"destroy", verbs::Remove, Objects},
        {"send", verbs::Send, Text, {{"to", Objects}}},
        {"goto", verbs::GoTo, Name},
        {"wait", verbs::Wait, Number, {{"real", Flag}}},
        {"load", verbs::Load, Text},
        {"time_scale", verbs::ScaleTime, Number},
        {"quit", verbs::Quit, Anything},
    };
    const Verb* found = std::ranges::find(kVerbs, name, &Verb::Name);
    return found == std::end(kVerbs) ? nullptr : found;
}

}  // namespace platform
