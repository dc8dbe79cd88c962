/*
 * Converts between JSON text and a tree of `Json` values. `Parse` runs rapidjson's event parser
 * over the text, and `JsonBuilder` gathers the events into a tree, keeping the containers not yet
 * closed on a stack. `WriteTo` walks the tree the other way and feeds a compact or an indenting
 * writer. Numbers stay text throughout and are converted only when an accessor asks, so their
 * digits survive a round trip. The typed accessors first check the kind through `Require`, whereas
 * the lookups by key report a missing member without raising.
 */
#include "base/Json.h"

#include "base/Text.h"

#include <fmt/core.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Base
{
namespace
{

/// Parsing, copying and destroying all recurse, so the depth must be bounded.
constexpr std::size_t kMaxDepth = 200;

/// Room for this many spares most objects from growing member by member.
constexpr std::size_t kUsualMembers = 8;

// `from_chars` stops at the first character it cannot use, so the end is checked too: as an int,
// "12" gives 12, but "12.0" stops at the point and raises. A value out of range, such as
// 3000000000 for a 32-bit int, raises as well.
template <typename Number>
Number ParseNumber(const std::string& text)
{
    Number value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        throw JsonError("A JSON number does not fit its type.");
    return value;
}

// Works on the caller's own type, since the shortest digits that read back the same depend on it:
// the float 0.1 gives "0.1", but widened to double it would give 0.10000000149011612.
template <typename Real>
std::string ShortestDigits(Real value)
{
    if (!std::isfinite(value))
        throw JsonError("JSON cannot hold a number that is not finite.");
    return fmt::format("{}", value);
}

} // namespace

/// Builds the tree from the parser's events.
class JsonBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, JsonBuilder>
{
public:
    using Size = rapidjson::SizeType;

    bool Null() { return Add({}); }
    bool Bool(bool value) { return Add(value); }
    bool String(const char* text, Size length, bool) { return Add(std::string(text, length)); }
    // The parse flag in `Json::Parse` sends numbers here as text. The string constructor marks
    // them as strings, so the kind is corrected afterwards.
    bool RawNumber(const char* text, Size length, bool)
    {
        Json number(std::string(text, length));
        number._kind = Json::Kind::Number;
        return Add(std::move(number));
    }
    // Adds the member with a null that the next finished value replaces. For {"a":[1]}, the key
    // adds "a", the array opens on top of the object and takes the 1, and its end moves it into
    // "a". A repeated key adds a second member.
    bool Key(const char* text, Size length, bool)
    {
        _open.back()._members.emplace_back(std::string(text, length), Json());
        return true;
    }
    bool StartObject() { return Open(Json::Object()); }
    bool StartArray() { return Open(Json::Array()); }
    bool EndObject(Size) { return Close(); }
    bool EndArray(Size) { return Close(); }

    Json root;

private:
    // Returning false stops the parser with a termination error. No other handler returns false,
    // so `Parse` can read that error as too much depth: 200 open containers pass, the 201st does
    // not.
    bool Open(Json container)
    {
        _open.push_back(std::move(container));
        return _open.size() <= kMaxDepth;
    }

    bool Close()
    {
        // Taken off the stack before `Add`, which looks for the parent at the back of `_open`.
        Json container = std::move(_open.back());
        _open.pop_back();
        return Add(std::move(container));
    }

    bool Add(Json value)
    {
        if (_open.empty())
            root = std::move(value);
        else if (_open.back().IsArray())
            _open.back()._items.push_back(std::move(value));
        else
            _open.back()._members.back().second = std::move(value);
        return true;
    }

    std::vector<Json> _open;
};

Json::Json(float value) : _kind(Kind::Number), _text(ShortestDigits(value)) {}

Json::Json(double value) : _kind(Kind::Number), _text(ShortestDigits(value)) {}

Json::Json(Decimal value) : _kind(Kind::Number), _text(value.ToString())
{
    // A whole decimal keeps a fraction in the text: 3 is written "3.0", which `AsInt` then
    // refuses, while 0.50 stays "0.50".
    if (value.Scale() == 0)
        _text += ".0";
}

Json Json::Array(std::initializer_list<Json> items)
{
    Json array;
    array._kind = Kind::Array;
    array._items.assign(items);
    return array;
}

Json Json::Object(std::initializer_list<Member> members)
{
    Json object;
    object._kind = Kind::Object;
    object._members.reserve(std::max(members.size(), kUsualMembers));
    object._members.assign(members);
    return object;
}

Json Json::Parse(std::string_view text)
{
    text = WithoutByteOrderMark(text);
    rapidjson::MemoryStream stream(text.data(), text.size());
    JsonBuilder builder;
    const auto result = rapidjson::Reader().Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, builder);
    if (result.Code() == rapidjson::kParseErrorTermination)
        throw JsonError("The JSON is nested too deeply.");
    if (result.IsError())
        throw JsonError(
            fmt::format("Malformed JSON at byte {}: {}", result.Offset(), rapidjson::GetParseError_En(result.Code())));
    // The parser takes a zero byte for the end.
    if (stream.Tell() != text.size())
        throw JsonError(fmt::format("Malformed JSON at byte {}.", stream.Tell()));
    // `root` is a member, not a local variable, so without the move the whole tree would be
    // copied.
    return std::move(builder.root);
}

// A template because the methods of rapidjson's writers are not virtual: through a plain `Writer`
// reference, a `PrettyWriter` would lose its indentation.
template <typename Writer>
void Json::WriteTo(Writer& writer) const
{
    switch (_kind)
    {
    case Kind::Null: writer.Null(); break;
    case Kind::Bool: writer.Bool(_flag); break;
    // The stored digits go out as they are, without quotes or rounding.
    case Kind::Number: writer.RawValue(_text.data(), _text.size(), rapidjson::kNumberType); break;
    case Kind::String: writer.String(_text.data(), static_cast<rapidjson::SizeType>(_text.size())); break;
    case Kind::Array:
        writer.StartArray();
        for (const Json& item : _items)
            item.WriteTo(writer);
        writer.EndArray();
        break;
    case Kind::Object:
        writer.StartObject();
        for (const auto& [key, value] : _members)
        {
            writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
            value.WriteTo(writer);
        }
        writer.EndObject();
        break;
    }
}

std::string Json::Write() const
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    WriteTo(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

std::string Json::WriteIndented() const
{
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    WriteTo(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

void Json::Require(Kind kind) const
{
    // Indexed by `Kind`, so the order must match that enumeration.
    static constexpr const char* kNames[] = {"null", "a boolean", "a number", "a string", "an array", "an object"};
    if (_kind != kind)
        throw JsonError(fmt::format("Expected {} in the JSON but found {}.", kNames[static_cast<int>(kind)],
                                    kNames[static_cast<int>(_kind)]));
}

bool Json::AsBool() const
{
    Require(Kind::Bool);
    return _flag;
}

int Json::AsInt() const
{
    Require(Kind::Number);
    return ParseNumber<int>(_text);
}

std::int64_t Json::AsInt64() const
{
    Require(Kind::Number);
    return ParseNumber<std::int64_t>(_text);
}

double Json::AsDouble() const
{
    Require(Kind::Number);
    return ParseNumber<double>(_text);
}

Decimal Json::AsDecimal() const
{
    Require(Kind::Number);
    if (const auto value = Decimal::TryParse(_text))
        return *value;
    throw JsonError("A JSON number does not fit a decimal.");
}

const std::string& Json::AsString() const
{
    // Numbers keep their digits in `_text` too, so without this check 12 would pass for "12".
    Require(Kind::String);
    return _text;
}

const std::vector<Json>& Json::Items() const
{
    Require(Kind::Array);
    return _items;
}

const std::vector<Json::Member>& Json::Members() const
{
    Require(Kind::Object);
    return _members;
}

const Json* Json::Find(std::string_view key) const
{
    for (auto member = _members.rbegin(); member != _members.rend(); ++member)
        if (member->first == key)
            return &member->second;
    return nullptr;
}

const Json* Json::FindIgnoreCase(std::string_view key) const
{
    // An exact name wins even over a later near match: in {"Id":1,"id":2}, "Id" finds 1, while
    // "ID" finds 2, the last that fits.
    if (const Json* exact = Find(key))
        return exact;
    for (auto member = _members.rbegin(); member != _members.rend(); ++member)
        if (EqualsIgnoreCase(member->first, key))
            return &member->second;
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const
{
    // One null shared by all misses, so a chain such as `json["a"]["b"]` gives null, not an error,
    // when "a" is absent.
    static const Json null;
    const Json* member = Find(key);
    return member ? *member : null;
}

void Json::Append(Json item)
{
    Require(Kind::Array);
    _items.push_back(std::move(item));
}

void Json::Set(std::string_view key, Json value)
{
    Require(Kind::Object);
    // `Find` points into this object's own members, which are not const here, so the cast is
    // sound. Of several members with the name, the last is replaced, the one that lookups return.
    if (const Json* member = Find(key))
        *const_cast<Json*>(member) = std::move(value);
    else
        _members.emplace_back(key, std::move(value));
}

bool Json::operator==(const Json& other) const
{
    // Numbers compare by their digits, so 1 and 1.0 differ, and so do objects whose members stand
    // in another order.
    return _kind == other._kind && _flag == other._flag && _text == other._text && _items == other._items &&
           _members == other._members;
}

} // namespace Base
