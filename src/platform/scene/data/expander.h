#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/data/json.h"

namespace platform {

class Content;
class DataError;

/// Writes out the "template" and "$use" entries of one file, with their parameters and overrides.
class Expander {
public:
    Expander(Content& content, std::string_view file) : m_Content(content), m_File(file) {}

    static std::string TemplateFile(std::string_view name) { return "templates/" + std::string(name) + ".json"; }

    void Expand(Json& data) { Expand(data, true, 0); }

private:
    /// `is_scene_object` also holds for a list of them.
    void Expand(Json& data, bool is_scene_object, int depth);
    void ExpandMembers(Json& data, bool is_scene_object, int depth);
    /// `entry` is the value of the "template" or "$use" that names the file.
    Json Include(const Json& entry, const std::string& file, Json parameters, bool is_scene_object, int depth);
    void Substitute(Json& data, const Json& parameters);
    /// `at` is the value that holds the text.
    std::string SubstituteText(const Json& at, std::string_view text, const Json& parameters) const;
    const Json& Parameter(const Json& at, std::string_view name, const Json& parameters) const;
    void Override(Json& base, Json overrides) const;
    void OverrideChildren(Json& children, Json overrides) const;
    void OverrideEntries(Json& list, Json overrides) const;
    /// `at` is what brings the data in.
    void Spend(const Json& at, const Json& data, int depth);
    /// Names the file and line of `at`, then this file and the object being written out.
    [[noreturn]] void Fail(const Json& at, const std::string& problem) const;
    /// Passes on the error of a file that `entry` names.
    [[noreturn]] void Fail(const Json& entry, const DataError& error) const;
    std::string ObjectPath() const;

    Content& m_Content;
    std::string m_File;
    std::vector<std::string> m_ObjectNames;
    std::vector<std::string> m_Includes;
    std::size_t m_Spent = 0;
};

}  // namespace platform
