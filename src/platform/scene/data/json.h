#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A JSON value. Objects keep their members in the order written. Reading never fails: what is absent is null.
class Json {
public:
    enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object };
    struct Member;
    struct Place;
    struct ParseError;

    static constexpr int kMaxDepth = 128;

    Json() = default;
    explicit Json(Kind kind) : m_Kind(kind) {}
    explicit Json(bool value) : m_Kind(Kind::Bool), m_Number(value ? 1 : 0) {}
    explicit Json(double value) : m_Kind(Kind::Number), m_Number(value) {}
    explicit Json(std::string value) : m_Kind(Kind::String), m_String(std::move(value)) {}
    explicit Json(const char* value) : Json(std::string(value)) {}

    /// Comments are allowed. Gives nothing, and the reason in `error`, for text that is not JSON or nests too deep.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    /// As above, for the text of a file: each value keeps `file` and the line it starts on as its place.
    static std::optional<Json> Parse(std::string_view text, std::uint16_t file, ParseError& error);
    std::string Dump() const;

    Kind GetKind() const { return m_Kind; }
    bool IsNull() const { return m_Kind == Kind::Null; }
    bool IsBool() const { return m_Kind == Kind::Bool; }
    bool IsNumber() const { return m_Kind == Kind::Number; }
    bool IsString() const { return m_Kind == Kind::String; }
    bool IsArray() const { return m_Kind == Kind::Array; }
    bool IsObject() const { return m_Kind == Kind::Object; }

    /// Where it was written; no file for a value that code made.
    Place GetPlace() const;
    void SetPlace(Place place);

    bool Bool() const { return m_Number != 0; }
    double Number() const { return m_Number; }
    const std::string& String() const { return m_String; }
    /// A string, number or truth value as text; otherwise empty.
    std::string Text() const;

    const std::vector<Json>& Items() const { return m_Items; }
    std::vector<Json>& Items() { return m_Items; }
    const std::vector<Member>& Members() const { return m_Members; }
    std::vector<Member>& Members() { return m_Members; }

    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;

    /// Replaces the member or appends it, making this an object.
    Json& Set(std::string_view key, Json value);
    /// Removes the member and gives its value.
    Json Take(std::string_view key);

private:
    // The kind and the place fill the room that the number's alignment leaves before it.
    Kind m_Kind = Kind::Null;
    std::uint16_t m_File = 0;
    std::uint32_t m_Line = 0;
    double m_Number = 0;
    std::string m_String;
    std::vector<Json> m_Items;
    std::vector<Member> m_Members;
};

struct Json::Member {
    std::string Key;
    Json Content;
};

/// A file, by the number that `Content` gives it, and a line in it.
struct Json::Place {
    std::uint16_t File = 0;  ///< 0 for none.
    std::uint32_t Line = 0;  ///< From 1.

    bool IsKnown() const { return File != 0; }
};

struct Json::ParseError {
    std::uint32_t Line = 0;  ///< Where the parser stopped, from 1.
    std::string Problem;     ///< As `Parse` gives it.
};

inline Json::Place Json::GetPlace() const { return {m_File, m_Line}; }

inline void Json::SetPlace(Place place) {
    m_File = place.File;
    m_Line = place.Line;
}

}  // namespace platform
