#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A JSON value. Objects keep their members in the order written. Reading never fails: what is absent is null.
class Json {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    struct Member;

    static constexpr int kMaxDepth = 128;

    Json() = default;
    explicit Json(Kind kind) : m_Kind(kind) {}
    explicit Json(bool value) : m_Kind(Kind::Bool), m_Number(value ? 1 : 0) {}
    explicit Json(double value) : m_Kind(Kind::Number), m_Number(value) {}
    explicit Json(std::string value) : m_Kind(Kind::String), m_String(std::move(value)) {}
    explicit Json(const char* value) : Json(std::string(value)) {}

    /// Comments are allowed. Gives nothing, and the reason in `error`, for text that is not JSON or nests too deep.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    std::string Dump() const;

    Kind GetKind() const { return m_Kind; }
    bool IsNull() const { return m_Kind == Kind::Null; }
    bool IsBool() const { return m_Kind == Kind::Bool; }
    bool IsNumber() const { return m_Kind == Kind::Number; }
    bool IsString() const { return m_Kind == Kind::String; }
    bool IsArray() const { return m_Kind == Kind::Array; }
    bool IsObject() const { return m_Kind == Kind::Object; }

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
    Kind m_Kind = Kind::Null;
    double m_Number = 0;
    std::string m_String;
    std::vector<Json> m_Items;
    std::vector<Member> m_Members;
};

struct Json::Member {
    std::string Key;
    Json Content;
};

}  // namespace platform
