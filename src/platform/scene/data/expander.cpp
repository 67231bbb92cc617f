/*
 * Replaces, in place, each object that names another file with that file's data, then lays the
 * object's own members over it. `Expand` walks the tree and calls `Include`, which fills in the
 * parameters and expands the file's data in turn, so `Override` merges two sides that are both
 * written out. `m_ObjectNames` and `m_Includes` are stacks that follow this recursion for error
 * texts and for finding cycles, while `m_Spent` only grows, over all the files brought in.
 */
#include "platform/scene/data/expander.h"

#include <algorithm>

#include "platform/math/format.h"
#include "platform/scene/data/content.h"
#include "platform/scene/data/data_reader.h"

namespace platform {
namespace {

// A few templates that each use the next several times would otherwise fill all memory.
constexpr std::size_t kMostExpandedBytes = std::size_t{512} << 20;
// In bytes, checked after each value put in. A parameter such as "${x}${x}", handed from file to
// file, would otherwise double at each one.
constexpr std::size_t kLongestExpandedText = 1 << 16;

}  // namespace

void Expander::Expand(Json& data, bool is_scene_object, int depth) {
    if (depth > Json::kMaxDepth) Fail(data, "nested too deeply");
    for (Json& item : data.Items()) Expand(item, is_scene_object, depth + 1);
    if (!data.IsObject()) return;

    const bool is_named = is_scene_object && data["name"].IsString();
    if (is_named) m_ObjectNames.push_back(data["name"].String());

    const bool is_template = is_scene_object && data.Find("template");
    if (is_template || data.Find("$use")) {
        // `Take` removes the key, as `Override` would otherwise copy it into the result.
        const Json source = data.Take(is_template ? "template" : "$use");
        if (!source.IsString()) Fail(source, "expected the name of a file to use, not " + source.Dump());
        const std::string file = is_template ? TemplateFile(source.String()) : source.String() + ".json";
        // "params" leaves `data` before its members are expanded, so a "$use" inside a parameter
        // is written out only where the included file places it.
        Json base = Include(source, file, data.Take("params"), is_scene_object, depth);
        ExpandMembers(data, is_scene_object, depth);
        Override(base, std::move(data));
        data = std::move(base);
    } else {
        ExpandMembers(data, is_scene_object, depth);
    }
    if (is_named) m_ObjectNames.pop_back();
}

void Expander::ExpandMembers(Json& data, bool is_scene_object, int depth) {
    // Only "children" holds further scene objects. In other members "template" is an ordinary key,
    // though "$use" still works.
    for (auto& [key, content] : data.Members()) Expand(content, is_scene_object && key == "children", depth + 1);
}

Json Expander::Include(const Json& entry, const std::string& file, Json parameters, bool is_scene_object, int depth) {
    // The list holds only the files being expanded at this moment, so a file may be used twice
    // side by side, but not within itself.
    if (std::ranges::count(m_Includes, file) > 0) Fail(entry, file + " includes itself");
    Json data;
    try {
        // This copies the document, which `Content` keeps, because the steps below change the
        // data.
        data = m_Content.ReadJson(file);
    } catch (const DataError& error) {
        Fail(entry, error);
    }

    m_Includes.push_back(file);
    Spend(entry, data, 0);
    Json defaults = data.Take("params");
    for (auto& [name, value] : defaults.Members()) {
        // Values given by the user win: defaults of hp 10 and speed 2 with a given hp of 50 make
        // hp 50 and speed 2.
        if (!parameters.Find(name)) parameters.Set(name, std::move(value));
    }
    Substitute(data, parameters);
    // A file that itself builds on another hands all its parameters on. They are set after
    // `Substitute`, so their values are not searched for "${" again.
    if (data.Find("template") || data.Find("$use")) data.Set("params", std::move(parameters));
    Expand(data, is_scene_object, depth + 1);
    m_Includes.pop_back();
    return data;
}

void Expander::Substitute(Json& data, const Json& parameters) {
    for (Json& item : data.Items()) Substitute(item, parameters);
    for (auto& [key, content] : data.Members()) {
        key = SubstituteText(content, key, parameters);
        Substitute(content, parameters);
    }

    const std::string_view text = data.String();
    // A text that is one placeholder and nothing else takes the value with its kind: "${hp}" can
    // become a number or a whole object. In "${a}${b}" the first brace is not the last character,
    // so it is joined as text.
    if (text.starts_with("${") && text.find('}') == text.size() - 1) {
        data = Parameter(data, text.substr(2, text.size() - 3), parameters);
        Spend(data, data, 0);
    } else if (text.find("${") != std::string_view::npos) {
        // The new value has no place of its own; without this, later errors would lose the line.
        const Json::Place place = data.GetPlace();
        data = Json(SubstituteText(data, text, parameters));
        data.SetPlace(place);
    }
}

// With n = 5 and max = 10, "${n}/${max}" gives "5/10". A "${" that is never closed stays as it is.
std::string Expander::SubstituteText(const Json& at, std::string_view text, const Json& parameters) const {
    std::string result;
    for (std::size_t open = text.find("${"); open != std::string_view::npos; open = text.find("${")) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) break;
        result += text.substr(0, open);
        result += Parameter(at, text.substr(open + 2, close - open - 2), parameters).Text();
        if (result.size() > kLongestExpandedText) Fail(at, "a text grows too long");
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

const Json& Expander::Parameter(const Json& at, std::string_view name, const Json& parameters) const {
    const Json* value = parameters.Find(name);
    if (!value) Fail(at, "no value is given for the parameter \"" + std::string(name) + "\"");
    return *value;
}

// Objects merge member by member, and an object laid over a list changes single entries. Anything
// else replaces the base, so a list replaces a list, except for "children".
void Expander::Override(Json& base, Json overrides) const {
    if (base.IsArray() && overrides.IsObject()) return OverrideEntries(base, std::move(overrides));
    if (!base.IsObject() || !overrides.IsObject()) {
        base = std::move(overrides);
        return;
    }
    for (auto& [key, content] : overrides.Members()) {
        Json* inherited = base.Find(key);
        if (!inherited) {
            base.Set(key, std::move(content));
        } else if (key == "children" && inherited->IsArray() && content.IsArray()) {
            OverrideChildren(*inherited, std::move(content));
        } else {
            Override(*inherited, std::move(content));
        }
    }
}

void Expander::OverrideChildren(Json& children, Json overrides) const {
    std::vector<Json>& list = children.Items();
    const std::ptrdiff_t inherited_count = std::ssize(list);
    for (Json& child : overrides.Items()) {
        const std::string& name = child["name"].String();
        // Made anew for each child, since `push_back` may move the list. The search stops at the
        // inherited children, so two added ones may share a name.
        const auto inherited_end = list.begin() + inherited_count;
        const auto namesake =
            std::find_if(list.begin(), inherited_end, [&](const Json& each) { return each["name"].String() == name; });
        if (name.empty() || namesake == inherited_end) {
            list.push_back(std::move(child));
        } else {
            Override(*namesake, std::move(child));
        }
    }
}

void Expander::OverrideEntries(Json& list, Json overrides) const {
    std::vector<Json>& items = list.Items();
    for (auto& [key, content] : overrides.Members()) {
        const int index = ParseInt(key).value_or(-1);
        // The key is an index, and one equal to the size appends: on two entries, "2" adds a
        // third, after which "3" is valid too. In the other order "3" fails.
        if (index < 0 || index > std::ssize(items)) Fail(content, "the list has no entry \"" + key + "\" to override");
        if (index == std::ssize(items)) items.emplace_back();
        Override(items[index], std::move(content));
    }
}

void Expander::Spend(const Json& at, const Json& data, int depth) {
    // An estimate: a fixed cost for each value plus the length of its text.
    m_Spent += sizeof(Json::Member) + data.String().size();
    if (m_Spent > kMostExpandedBytes) Fail(at, "its templates make too much data");
    if (depth > Json::kMaxDepth) Fail(at, "nested too deeply");
    for (const Json& item : data.Items()) Spend(at, item, depth + 1);
    for (const Json::Member& member : data.Members()) Spend(at, member.Content, depth + 1);
}

void Expander::Fail(const Json& at, const std::string& problem) const {
    const std::string path = ObjectPath();
    const std::string& file = m_Content.FileNumbered(at.GetPlace().File);
    if (file.empty()) {
        // Code made the value, so only the file and object being written out can be named.
        std::string text = m_File + ": ";
        if (!path.empty()) text += path + ": ";
        if (!m_Includes.empty()) text += "in " + m_Includes.back() + ": ";
        throw DataError(text + problem);
    }
    const std::string placed = file + ":" + std::to_string(at.GetPlace().Line) + ": " + problem;
    if (!path.empty()) throw DataError::At(placed, m_File + ": " + path);
    throw DataError::At(placed, file == m_File ? "" : m_File);
}

void Expander::Fail(const Json& entry, const DataError& error) const {
    const std::string path = ObjectPath();
    if (error.IsPlaced()) throw error.UsedBy(path.empty() ? m_File : m_File + ": " + path);
    Fail(entry, std::string(error.what()));
}

std::string Expander::ObjectPath() const {
    std::string path;
    for (const std::string& name : m_ObjectNames) path += (path.empty() ? "" : "/") + name;
    return path;
}

}  // namespace platform
