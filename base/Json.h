#pragma once

#include "base/Decimal.h"
#include "base/Errors.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Base
{

/// Malformed JSON, or a value of another kind than asked for. The message never quotes the text: it may hold secrets.
struct JsonError : Error
{
    using Error::Error;
};

/// A JSON value. Objects keep the order of their members, and numbers keep their own digits.
///
///     const Json manifest = Json::Object({{"size", 12}, {"needs", Json::Array({"lobby"})}});
///     Json::Parse(manifest.Write())["needs"].Items()[0].AsString();
class Json
{
public:
    enum class Kind : std::uint8_t
    {
        Null,
        Bool,
        Number,
        String,
        Array,
        Object
    };
    using Member = std::pair<std::string, Json>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : _kind(Kind::Bool), _flag(value) {}
    template <std::integral Integer>
    Json(Integer value) : _kind(Kind::Number), _text(std::to_string(value))
    {
    }
    Json(float value);
    Json(double value);
    /// Written with all its places, and at least one.
    Json(Decimal value);
    Json(std::string value) : _kind(Kind::String), _text(std::move(value)) {}
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    [[nodiscard]] static Json Array(std::initializer_list<Json> items = {});
    [[nodiscard]] static Json Object(std::initializer_list<Member> members = {});

    /// Raises `JsonError` on malformed text and on nesting deeper than any honest document.
    [[nodiscard]] static Json Parse(std::string_view text);
    /// Compact text, without spaces or line breaks.
    [[nodiscard]] std::string Write() const;
    [[nodiscard]] std::string WriteIndented() const;

    [[nodiscard]] bool IsNull() const { return _kind == Kind::Null; }
    [[nodiscard]] bool IsBool() const { return _kind == Kind::Bool; }
    [[nodiscard]] bool IsNumber() const { return _kind == Kind::Number; }
    [[nodiscard]] bool IsString() const { return _kind == Kind::String; }
    [[nodiscard]] bool IsArray() const { return _kind == Kind::Array; }
    [[nodiscard]] bool IsObject() const { return _kind == Kind::Object; }

    // Each of these raises `JsonError` when the value is of another kind or does not fit.
    [[nodiscard]] bool AsBool() const;
    [[nodiscard]] int AsInt() const;
    [[nodiscard]] std::int64_t AsInt64() const;
    [[nodiscard]] float AsFloat() const { return static_cast<float>(AsDouble()); }
    [[nodiscard]] double AsDouble() const;
    [[nodiscard]] Decimal AsDecimal() const;
    [[nodiscard]] const std::string& AsString() const;
    [[nodiscard]] const std::vector<Json>& Items() const;
    [[nodiscard]] const std::vector<Member>& Members() const;

    /// The member of that name, the last of several; none when there is none or this is no object.
    [[nodiscard]] const Json* Find(std::string_view key) const;
    /// Like `Find`, but falls back on a name that differs only in letter case.
    [[nodiscard]] const Json* FindIgnoreCase(std::string_view key) const;
    /// Like `Find`, with null for none.
    [[nodiscard]] const Json& operator[](std::string_view key) const;

    /// Adds an item to an array.
    void Append(Json item);
    /// Replaces or adds a member of an object.
    void Set(std::string_view key, Json value);

    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;

    template <typename Writer>
    void WriteTo(Writer& writer) const;
    void Require(Kind kind) const;

    Kind _kind = Kind::Null;
    bool _flag = false;
    std::string _text; ///< A string, or the digits of a number.
    std::vector<Json> _items;
    std::vector<Member> _members;
};

} // namespace Base
