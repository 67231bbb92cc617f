#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include "platform/scene/data/content.h"
#include "platform/scene/scenes.h"
#include "support/scene_test.h"

namespace {

using platform::Content;
using platform::Engine;
using platform::Json;

struct Span {
    std::size_t Begin = 0;
    std::size_t End = 0;
};

/// Where each value of a JSON text begins and ends, in the order written: a list or object at its opening bracket.
/// Keys are no values.
std::vector<Span> ValueSpans(std::string_view text) {
    std::vector<Span> spans;
    std::vector<std::size_t> open;
    std::size_t i = 0;
    const auto skip_blanks = [&] {
        while (i < text.size()) {
            if (std::isspace(static_cast<unsigned char>(text[i]))) {
                ++i;
            } else if (text.substr(i, 2) == "//") {
                i = std::min(text.find('\n', i), text.size());
            } else if (text.substr(i, 2) == "/*") {
                i = text.find("*/", i) + 2;
            } else {
                return;
            }
        }
    };
    for (skip_blanks(); i < text.size(); skip_blanks()) {
        const char c = text[i];
        if (c == '{' || c == '[') {
            open.push_back(spans.size());
            spans.push_back({i++, 0});
        } else if (c == '}' || c == ']') {
            spans[open.back()].End = ++i;
            open.pop_back();
        } else if (c == ',' || c == ':') {
            ++i;
        } else {
            const std::size_t begin = i;
            if (c == '"') {
                for (++i; text[i] != '"'; ++i) i += text[i] == '\\';
                ++i;
            } else {
                i = std::min(text.find_first_of(" \t\r\n,:]}/", i), text.size());
            }
            const std::size_t end = i;
            skip_blanks();
            if (i < text.size() && text[i] == ':') continue;
            spans.push_back({begin, end});
        }
    }
    return spans;
}

/// A value of a file, with what it is written under.
struct Entry {
    const Json* Value;
    std::string Key;        ///< That of the member it is or lies in a list of; empty for the whole file.
    std::string ParentKey;  ///< That of the member that holds it.
    bool InParameters;      ///< Given to a template, which may use it anywhere, in a text too.
    bool InMachine;         ///< Of a state machine, whose actions take most of their values only as they run.
    bool IsListEntry;
};

void ListValues(const Json& data, const Entry& entry, std::vector<Entry>& entries) {
    entries.push_back(entry);
    for (const Json& item : data.Items()) {
        ListValues(item, {&item, entry.Key, entry.ParentKey, entry.InParameters, entry.InMachine, true}, entries);
    }
    for (const auto& [name, content] : data.Members()) {
        const bool in_parameters = entry.InParameters || name == "params";
        const bool in_machine = entry.InMachine || name == "StateMachine";
        ListValues(content, {&content, name, entry.Key, in_parameters, in_machine, false}, entries);
    }
}

/// The copy of a file with one value made bad, and the line that value is on.
struct BadCopy {
    std::string Text;
    std::uint32_t Line = 0;
};

bool IsOwnScalar(const Json& value) {
    return value.IsNumber() || value.IsBool() || (value.IsString() && value.String().find("${") == std::string::npos);
}

/// A field of a component or settings object, or a property of a scene object, which takes no list in a list.
bool IsField(const Entry& entry) {
    static const std::set<std::string> kProperties{"position", "rotation", "scale", "active", "layer"};
    const bool is_field_name = !entry.Key.empty() && std::isupper(static_cast<unsigned char>(entry.Key[0]));
    return !entry.InParameters && !entry.InMachine && (is_field_name || kProperties.contains(entry.Key)) &&
           IsOwnScalar(*entry.Value);
}

/// A value given to a template under a name that files take only as it is, never in a longer text.
bool IsUsedWhole(const Entry& entry, const std::set<std::string>& names_used_whole) {
    return IsOwnScalar(*entry.Value) && names_used_whole.contains(entry.Key);
}

/// An action or a state, which a number cannot stand for.
bool IsAction(const Entry& entry) {
    static const std::set<std::string> kScriptKeys{"Do", "then", "else"};
    static const std::set<std::string> kScriptListKeys{"On", "States"};
    const bool holds_actions =
        entry.IsListEntry || kScriptKeys.contains(entry.Key) || kScriptListKeys.contains(entry.ParentKey);
    return !entry.InParameters && entry.InMachine && entry.Value->IsObject() && holds_actions;
}

/// The first value of a kind that its reader refuses, made so: an action, a state, a component or a state machine's
/// list becomes a number, and a field's number, truth value or text becomes a list in a list. Failing those, the
/// first value given to a template that it takes whole, and last of all the whole file.
std::optional<BadCopy> MadeBad(const std::string& file, const std::string& text,
                               const std::set<std::string>& names_used_whole) {
    const std::optional<Json> data = Json::Parse(text);
    if (!data) return std::nullopt;
    std::vector<Entry> entries;
    ListValues(*data, {&*data, "", "", false, file.starts_with("machines/"), false}, entries);

    using Rule = std::function<bool(const Entry&)>;
    const auto first = [&](const Rule& rule) { return std::ranges::find_if(entries, rule); };
    const auto is_component = [](const Entry& entry) {
        return !entry.InParameters && entry.ParentKey == "components" && entry.Value->IsObject();
    };
    const auto is_script = [](const Entry& entry) {
        return !entry.InParameters && entry.InMachine && entry.Value->IsArray();
    };
    const auto is_given = [&](const Entry& entry) {
        return entry.ParentKey == "params" && IsUsedWhole(entry, names_used_whole);
    };
    const std::pair<std::vector<Entry>::iterator, const char*> choices[] = {
        {first([](const Entry& entry) { return IsAction(entry) || IsField(entry); }), nullptr},
        {first(is_component), "7"},
        {first(is_script), "7"},
        {first(is_given), "[[]]"},
        {entries.begin(), "7"},
    };
    for (const auto& [chosen, bad_value] : choices) {
        if (chosen == entries.end()) continue;
        const Span span = ValueSpans(text).at(chosen - entries.begin());
        const auto line = static_cast<std::uint32_t>(std::count(text.begin(), text.begin() + span.Begin, '\n') + 1);
        BadCopy copy{text, line};
        const char* bad = bad_value ? bad_value : chosen->Value->IsObject() ? "7" : "[[]]";
        copy.Text.replace(span.Begin, span.End - span.Begin, bad);
        return copy;
    }
    return std::nullopt;
}

/// What a test can load to read a file: a scene of that name, or one that holds a template.
struct User {
    std::string Scene;
    std::string Text;  ///< Empty for a scene of the content.
};

/// Every JSON file of the content that scene data reads, each in a copy with one bad value, is named with the line of
/// that value when something that reads it is loaded.
class BadValuePlaceTest : public SceneTest {
protected:
    static std::vector<std::string> ContentFiles() {
        const std::filesystem::path folder = ShippedContentFolder();
        std::vector<std::string> files;
        for (const auto& each : std::filesystem::recursive_directory_iterator(folder)) {
            const std::string file = each.path().lexically_relative(folder);
            if (each.is_regular_file() && file.ends_with(".json") && file != "bundles.json") files.push_back(file);
        }
        std::ranges::sort(files);
        return files;
    }

    static std::string TextOf(const std::string& file) { return Engine::State<Content>().ReadFile(file); }

    /// Loads it in a new run, as the game would, with the file laid over the content.
    bool LoadInNewRun(const User& user, const std::string& file = "", const std::string& text = "") {
        Restart();
        if (!file.empty()) ProvideFile(file, text);
        if (user.Text.empty()) return Engine::State<platform::Scenes>().LoadNow(user.Scene);
        return TryLoad(user.Text, user.Scene);
    }

    /// The names of parameters that the files take only whole, never inside a longer text.
    static std::set<std::string> NamesOnlyUsedWhole(const std::vector<std::string>& files) {
        std::set<std::string> whole;
        std::set<std::string> in_texts;
        const std::regex use(R"((")?\$\{(\w+)\}(")?)");
        for (const std::string& file : files) {
            const std::string text = TextOf(file);
            for (auto each = std::sregex_iterator(text.begin(), text.end(), use); each != std::sregex_iterator();
                 ++each) {
                ((*each)[1].matched && (*each)[3].matched ? whole : in_texts).insert((*each)[2]);
            }
        }
        for (const std::string& name : in_texts) whole.erase(name);
        return whole;
    }

    /// The files that the last load read as JSON.
    static std::vector<std::string> FilesRead() {
        std::vector<std::string> files;
        const Content& content = Engine::State<Content>();
        for (std::uint16_t number = 1; !content.FileNumbered(number).empty(); ++number) {
            files.push_back(content.FileNumbered(number));
        }
        return files;
    }

    /// For each file, the user that loads without an error and reads the fewest files besides.
    std::map<std::string, User> SmallestUsers(const std::vector<std::string>& files) {
        std::vector<User> users;
        for (const std::string& file : files) {
            const std::filesystem::path path(file);
            if (file.starts_with("templates/")) {
                const std::string name = path.lexically_relative("templates").replace_extension();
                users.push_back({"user", R"({ "template": ")" + name + R"(" })"});
            } else if (file.starts_with("scenes/")) {
                users.push_back({path.stem(), ""});
            }
        }
        std::map<std::string, std::pair<User, std::size_t>> smallest;
        for (const User& user : users) {
            const bool loads = LoadInNewRun(user);
            if (!TakeErrors().empty() || !loads) continue;
            const std::vector<std::string> read = FilesRead();
            for (const std::string& file : read) {
                const auto known = smallest.find(file);
                if (known == smallest.end() || known->second.second > read.size()) smallest[file] = {user, read.size()};
            }
        }
        std::map<std::string, User> result;
        for (const auto& [file, entry] : smallest) result[file] = entry.first;
        return result;
    }
};

TEST_F(BadValuePlaceTest, EachContentFileWithOneBadValueGivesOneErrorAtThatValuesLine) {
    const std::vector<std::string> files = ContentFiles();
    const std::map<std::string, User> users = SmallestUsers(files);
    const std::set<std::string> names_used_whole = NamesOnlyUsedWhole(files);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const std::optional<BadCopy> bad = MadeBad(file, TextOf(file), names_used_whole);
        if (!bad) {
            ADD_FAILURE() << "no value to make bad";
            continue;
        }

        // A bundled scene is laid here in the scenes folder under its name, and so named; from a bundle, its errors
        // name the file that it was packed from (see the bundle tests).
        const bool is_bundled = file.starts_with("bundled/");
        const std::string named = is_bundled ? "scenes/" + file.substr(file.find('/') + 1) : file;
        const auto user = users.find(named);
        if (!is_bundled && user == users.end()) {
            ADD_FAILURE() << "nothing that loads alone reads it";
            continue;
        }
        LoadInNewRun(is_bundled ? User{std::filesystem::path(file).stem(), ""} : user->second, named, bad->Text);

        const std::string place = named + ":" + std::to_string(bad->Line) + ": ";
        const std::vector<std::string> errors = TakeErrors();
        EXPECT_EQ(std::ranges::count_if(errors, [&](const std::string& error) { return error.starts_with(place); }), 1)
            << "expected one error at " << place << " in " << testing::PrintToString(errors);
    }
}

}  // namespace
