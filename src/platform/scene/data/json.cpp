#include "platform/scene/data/json.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <nlohmann/json.hpp>
#include <utility>

namespace platform {
namespace {

using LibraryJson = nlohmann::ordered_json;

/// Walks the text one character at a time, as the parser reads it, and leaves word of how far the parser has read.
class ReadingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    ReadingIterator(const char* at, const char** furthest) : m_At(at), m_Furthest(furthest) {}

    reference operator*() const { return *m_At; }
    ReadingIterator& operator++() {
        *m_Furthest = ++m_At;
        return *this;
    }
    ReadingIterator operator++(int) {
        ReadingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const ReadingIterator& other) const { return m_At == other.m_At; }

private:
    const char* m_At;
    const char** m_Furthest;
};

/// Builds a `Json` from the parser's events, and gives each value the line it starts on.
class JsonBuilder final : public nlohmann::json_sax<LibraryJson> {
public:
    JsonBuilder(std::string_view text, std::uint16_t file)
        : Furthest(text.data()), m_Text(text), m_File(file), m_Counted(text.data()) {}

    bool null() override { return Add(Json()); }
    bool boolean(bool value) override { return Add(Json(value)); }
    bool number_integer(number_integer_t value) override { return Add(Json(static_cast<double>(value))); }
    bool number_unsigned(number_unsigned_t value) override { return Add(Json(static_cast<double>(value))); }
    bool number_float(number_float_t value, const string_t&) override { return Add(Json(value)); }
    bool string(string_t& value) override { return Add(Json(std::move(value))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Kind::Object); }
    bool start_array(std::size_t) override { return Open(Json::Kind::Array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        m_Open.back().Members().push_back({std::move(name), Json()});
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const LibraryJson::exception& error) override {
        const std::string_view text = error.what();
        Error.Problem = text.substr(text.find("] ") + 2);  // After the library's own error code.
        Error.Line = LineAt(position);
        // Only its syntax errors say where they are; a number too large for a double does not.
        const bool is_placed = dynamic_cast<const LibraryJson::parse_error*>(&error) != nullptr;
        if (!is_placed) Error.Problem = "parse error " + Place(position) + ": " + Error.Problem;
        return false;
    }

    /// Just past the last character that the parser has taken in.
    const char* Furthest;
    Json Result;
    Json::ParseError Error;

private:
    std::uint32_t LineAt(std::size_t position) const {
        return static_cast<std::uint32_t>(std::ranges::count(m_Text.substr(0, position), '\n') + 1);
    }

    /// As the library gives it: the line, and the column of the last character read.
    std::string Place(std::size_t position) const {
        const std::string_view read = m_Text.substr(0, position);
        const std::size_t line_start = read.rfind('\n') + 1;  // 0 when there is no line break.
        return "at line " + std::to_string(LineAt(position)) + ", column " + std::to_string(read.size() - line_start);
    }

    /// The line of the value whose event is due. The character read last is left out: after a number, the parser
    /// has read one more, which may be a line break, and every other value ends on a character of its own.
    Json::Place Here() {
        const char* last = Furthest > m_Counted ? Furthest - 1 : m_Counted;
        // Line breaks are few, so a search between them is quicker than a look at each character.
        while (m_Counted < last) {
            const void* found = std::memchr(m_Counted, '\n', last - m_Counted);
            if (!found) break;
            ++m_Line;
            m_Counted = static_cast<const char*>(found) + 1;
        }
        m_Counted = last;
        return {m_File, m_Line};
    }

    bool Add(Json&& value) {
        value.SetPlace(Here());
        return Put(std::move(value));
    }

    bool Put(Json&& value) {
        if (m_Open.empty()) {
            Result = std::move(value);
        } else if (m_Open.back().IsArray()) {
            m_Open.back().Items().push_back(std::move(value));
        } else {
            m_Open.back().Members().back().Content = std::move(value);
        }
        return true;
    }

    bool Open(Json::Kind kind) {
        m_Open.emplace_back(kind).SetPlace(Here());
        if (m_Open.size() > Json::kMaxDepth) Error = {m_Line, "nested too deeply"};
        return Error.Problem.empty();
    }

    bool Close() {
        Json finished = std::move(m_Open.back());
        m_Open.pop_back();
        return Put(std::move(finished));
    }

    std::string_view m_Text;
    std::uint16_t m_File;
    const char* m_Counted;  ///< How far line breaks have been counted.
    std::uint32_t m_Line = 1;
    std::vector<Json> m_Open;
};

LibraryJson ToLibraryJson(const Json& data) {
    constexpr double kLargestExactWhole = 9e15;
    if (data.IsBool()) return data.Bool();
    if (data.IsString()) return data.String();
    if (data.IsNumber()) {
        const bool is_whole =
            std::abs(data.Number()) < kLargestExactWhole && std::trunc(data.Number()) == data.Number();
        return is_whole ? LibraryJson(static_cast<std::int64_t>(data.Number())) : LibraryJson(data.Number());
    }
    LibraryJson result = data.IsArray() ? LibraryJson::array() : data.IsObject() ? LibraryJson::object() : nullptr;
    for (const Json& item : data.Items()) result.push_back(ToLibraryJson(item));
    for (const auto& [key, content] : data.Members()) result[key] = ToLibraryJson(content);
    return result;
}

const Json kAbsentJson;

}  // namespace

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    ParseError failure;
    std::optional<Json> result = Parse(text, 0, failure);
    if (!result && error) *error = std::move(failure.Problem);
    return result;
}

std::optional<Json> Json::Parse(std::string_view text, std::uint16_t file, ParseError& error) {
    JsonBuilder builder(text, file);
    const ReadingIterator begin(text.data(), &builder.Furthest);
    const ReadingIterator end(text.data() + text.size(), &builder.Furthest);
    if (LibraryJson::sax_parse(begin, end, &builder, LibraryJson::input_format_t::json, /*strict=*/true,
                               /*ignore_comments=*/true)) {
        return std::move(builder.Result);
    }
    error = std::move(builder.Error);
    return std::nullopt;
}

std::string Json::Dump() const {
    return ToLibraryJson(*this).dump(-1, ' ', false, LibraryJson::error_handler_t::replace);
}

std::string Json::Text() const { return IsNumber() || IsBool() ? Dump() : m_String; }

const Json* Json::Find(std::string_view key) const {
    const auto found = std::ranges::find(m_Members, key, &Member::Key);
    return found == m_Members.end() ? nullptr : &found->Content;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::operator[](std::string_view key) const {
    const Json* found = Find(key);
    return found ? *found : kAbsentJson;
}

const Json& Json::operator[](std::size_t index) const { return index < m_Items.size() ? m_Items[index] : kAbsentJson; }

Json& Json::Set(std::string_view key, Json value) {
    if (!IsObject()) *this = Json(Kind::Object);
    if (Json* existing = Find(key)) return *existing = std::move(value);
    m_Members.push_back({std::string(key), std::move(value)});
    return m_Members.back().Content;
}

Json Json::Take(std::string_view key) {
    const auto found = std::ranges::find(m_Members, key, &Member::Key);
    if (found == m_Members.end()) return {};
    Json taken = std::move(found->Content);
    m_Members.erase(found);
    return taken;
}

}  // namespace platform
