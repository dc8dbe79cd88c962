#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Texts are UTF-8 throughout. Letter case is that of ASCII, which is all that ids and keys use.
namespace Base
{

[[nodiscard]] std::string ToLower(std::string_view text);
[[nodiscard]] std::string ToUpper(std::string_view text);
[[nodiscard]] bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// A name in PascalCase as camelCase: its leading capitals are lowered up to the start of the next word, so `Ok` gives
/// `ok` and `OKButton` gives `okButton`.
[[nodiscard]] std::string ToCamelCase(std::string_view name);

/// Without white space at either end.
[[nodiscard]] std::string_view Trim(std::string_view text);
[[nodiscard]] std::string_view WithoutByteOrderMark(std::string_view text);

/// The parts between the separators, empty ones included. They are views into `text`.
[[nodiscard]] std::vector<std::string_view> Split(std::string_view text, char separator);
[[nodiscard]] std::string Join(std::span<const std::string> parts, std::string_view separator);
[[nodiscard]] std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The whole text as a decimal 32-bit integer, or none.
[[nodiscard]] std::optional<int> ParseInt(std::string_view text);

/// What is not well-formed becomes the replacement character, in both directions.
[[nodiscard]] std::u16string ToUtf16(std::string_view text);
[[nodiscard]] std::string ToUtf8(std::u16string_view text);

} // namespace Base
