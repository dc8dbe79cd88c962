/*
 * Converts text between UTF-8 and UTF-16 and offers small string helpers that know only ASCII
 * letters. Both conversions go one code point at a time: `ToUtf16` peels characters off with
 * `TakeCharacter`, and `ToUtf8` writes them with `AppendCharacter`. Malformed input never fails a
 * conversion. No state is kept between calls. Helpers that return string views point into the
 * caller's text, which must outlive them.
 */
#include "base/Text.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace Base
{
namespace
{

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kBeyondSurrogates = 0xE000;
constexpr char32_t kBeyondOneUnit = 0x10000;

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsSurrogate(char32_t code)
{
    return code >= kHighSurrogate && code < kBeyondSurrogates;
}

/// Takes the first character off a UTF-8 text that is not empty.
char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The number of leading one bits tells the length of the sequence: 0 is ASCII, 2 to 4 a lead
    // byte. A 1 is a continuation byte with no lead before it.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;

    // Keeps the payload bits of the lead byte: 0xE2 has length 3, so the mask 0x0F leaves 2.
    char32_t code = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1))
    {
        // The byte that breaks a sequence stays in the text and starts the next character, so a
        // cut-off character does not swallow the good one after it.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
    }
    // The smallest code that needs each length, indexed by length. It rejects overlong forms: C0
    // 80 decodes to 0, which is below 0x80.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, kBeyondOneUnit};
    return code < kSmallest[length] || code > 0x10FFFF || IsSurrogate(code) ? kReplacement : code;
}

void AppendCharacter(std::string& text, char32_t code)
{
    // Counts the continuation bytes. U+20AC passes two of the tests, so it becomes three bytes: E2
    // 82 AC.
    const int following = (code >= 0x80) + (code >= 0x800) + (code >= kBeyondOneUnit);
    constexpr char32_t kLead[] = {0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(kLead[following] | code >> 6 * following);
    for (int i = following - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

} // namespace

std::string ToLower(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

std::string ToCamelCase(std::string_view name)
{
    const auto isUpper = [](char c) { return c >= 'A' && c <= 'Z'; };
    std::string result(name);
    for (std::size_t i = 0; i < result.size() && isUpper(result[i]); ++i)
    {
        // A capital before a small letter begins the next word, unless it is the first letter.
        if (i > 0 && i + 1 < result.size() && !isUpper(result[i + 1]))
            break;
        result[i] = Lower(result[i]);
    }
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    // For text that is all white space the search finds nothing, and `min` turns that into
    // removing everything. The second search then gives `npos`, which wraps to 0 when one is
    // added, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string_view WithoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    // `a,,b` gives `a`, an empty part and `b`. An empty text gives one empty part, never an empty
    // list.
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        parts.push_back(text.substr(0, end));
    parts.push_back(text);
    return parts;
}

std::string Join(std::span<const std::string> parts, std::string_view separator)
{
    std::string result;
    // The first part is told by its address, not its content, so a later part with equal text
    // still gets its separator.
    for (const std::string& part : parts)
        result.append(&part == parts.data() ? "" : separator).append(part);
    return result;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty `from` would match at 0 for ever, so it leaves the text unchanged. Text put in is
    // not searched again.
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;)
    {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<int> ParseInt(std::string_view text)
{
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Checking the end pointer rejects trailing characters, as in `12a`. A number out of range
    // shows up in `ec`.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::u16string ToUtf16(std::string_view text)
{
    std::u16string units;
    while (!text.empty())
    {
        const char32_t code = TakeCharacter(text);
        if (code < kBeyondOneUnit)
        {
            units += static_cast<char16_t>(code);
            continue;
        }
        // U+1F600 less 0x10000 is 0xF600. Its upper bits, 0x3D, give D83D, and its lower ten,
        // 0x200, give DE00.
        units += static_cast<char16_t>(kHighSurrogate + ((code - kBeyondOneUnit) >> 10));
        units += static_cast<char16_t>(kLowSurrogate + (code & 0x3FF));
    }
    return units;
}

std::string ToUtf8(std::u16string_view text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        char32_t code = text[i];
        // Zero is no surrogate, so a high surrogate at the very end counts as unpaired and is
        // replaced.
        const char32_t next = i + 1 < text.size() ? text[i + 1] : 0;
        if (IsSurrogate(code) && code < kLowSurrogate && IsSurrogate(next) && next >= kLowSurrogate)
        {
            code = kBeyondOneUnit + ((code - kHighSurrogate) << 10) + (next - kLowSurrogate);
            ++i;
        }
        AppendCharacter(result, IsSurrogate(code) ? kReplacement : code);
    }
    return result;
}

} // namespace Base
