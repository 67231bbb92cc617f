#include "platform/scene/data/expander.h"

#include <algorithm>

#include "platform/math/format.h"
#include "platform/scene/data/content.h"

namespace platform {
namespace {

// A few templates that each use the next several times would otherwise fill all memory.
constexpr std::size_t kMostExpandedBytes = std::size_t{512} << 20;
constexpr std::size_t kLongestExpandedText = 1 << 16;

}  // namespace

void Expander::Expand(Json& data, bool is_scene_object, int depth) {
    if (depth > Json::kMaxDepth) Fail("nested too deeply");
    for (Json& item : data.Items()) Expand(item, is_scene_object, depth + 1);
    if (!data.IsObject()) return;

    const bool is_named = is_scene_object && data["name"].IsString();
    if (is_named) m_ObjectNames.push_back(data["name"].String());

    const bool is_template = is_scene_object && data.Find("template");
    if (is_template || data.Find("$use")) {
        const Json source = data.Take(is_template ? "template" : "$use");
        if (!source.IsString()) Fail("expected the name of a file to use, not " + source.Dump());
        const std::string file = is_template ? TemplateFile(source.String()) : source.String() + ".json";
        Json base = Include(file, data.Take("params"), is_scene_object, depth);
        ExpandMembers(data, is_scene_object, depth);
        Override(base, std::move(data));
        data = std::move(base);
    } else {
        ExpandMembers(data, is_scene_object, depth);
    }
    if (is_named) m_ObjectNames.pop_back();
}

void Expander::ExpandMembers(Json& data, bool is_scene_object, int depth) {
    for (auto& [key, content] : data.Members()) Expand(content, is_scene_object && key == "children", depth + 1);
}

Json Expander::Include(const std::string& file, Json parameters, bool is_scene_object, int depth) {
    if (std::ranges::count(m_Includes, file) > 0) Fail(file + " includes itself");
    Json data;
    try {
        data = m_Content.ReadJson(file);
    } catch (const DataError& error) {
        Fail(error.what());
    }

    m_Includes.push_back(file);
    Spend(data, 0);
    Json defaults = data.Take("params");
    for (auto& [name, value] : defaults.Members()) {
        if (!parameters.Find(name)) parameters.Set(name, std::move(value));
    }
    Substitute(data, parameters);
    if (data.Find("template") || data.Find("$use")) data.Set("params", std::move(parameters));
    Expand(data, is_scene_object, depth + 1);
    m_Includes.pop_back();
    return data;
}

void Expander::Substitute(Json& data, const Json& parameters) {
    for (Json& item : data.Items()) Substitute(item, parameters);
    for (auto& [key, content] : data.Members()) {
        key = SubstituteText(key, parameters);
        Substitute(content, parameters);
    }

    const std::string_view text = data.String();
    if (text.starts_with("${") && text.find('}') == text.size() - 1) {
        data = Parameter(text.substr(2, text.size() - 3), parameters);
        Spend(data, 0);
    } else if (text.find("${") != std::string_view::npos) {
        data = Json(SubstituteText(text, parameters));
    }
}

std::string Expander::SubstituteText(std::string_view text, const Json& parameters) const {
    std::string result;
    for (std::size_t open = text.find("${"); open != std::string_view::npos; open = text.find("${")) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) break;
        result += text.substr(0, open);
        result += Parameter(text.substr(open + 2, close - open - 2), parameters).Text();
        if (result.size() > kLongestExpandedText) Fail("a text grows too long");
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

const Json& Expander::Parameter(std::string_view name, const Json& parameters) const {
    const Json* value = parameters.Find(name);
    if (!value) Fail("no value is given for the parameter \"" + std::string(name) + "\"");
    return *value;
}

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
        if (index < 0 || index > std::ssize(items)) Fail("the list has no entry \"" + key + "\" to override");
        if (index == std::ssize(items)) items.emplace_back();
        Override(items[index], std::move(content));
    }
}

void Expander::Spend(const Json& data, int depth) {
    m_Spent += sizeof(Json::Member) + data.String().size();
    if (m_Spent > kMostExpandedBytes) Fail("its templates make too much data");
    if (depth > Json::kMaxDepth) Fail("nested too deeply");
    for (const Json& item : data.Items()) Spend(item, depth + 1);
    for (const Json::Member& member : data.Members()) Spend(member.Content, depth + 1);
}

void Expander::Fail(const std::string& problem) const {
    std::string path;
    for (const std::string& name : m_ObjectNames) path += (path.empty() ? "" : "/") + name;
    std::string text = m_File + ": ";
    if (!path.empty()) text += path + ": ";
    if (!m_Includes.empty()) text += "in " + m_Includes.back() + ": ";
    throw DataError(text + problem);
}

}  // namespace platform
