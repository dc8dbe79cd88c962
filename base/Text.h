#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Letter case is that of ASCII, whatever the locale: these serve keys and names, not what people read.

namespace Base
{

[[nodiscard]] std::string ToLower(std::string_view text);
[[nodiscard]] std::string ToUpper(std::string_view text);
[[nodiscard]] bool EqualsIgnoreCase(std::string_view a, std::string_view b);

[[nodiscard]] std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

/// The pieces between separators, empty ones included. They point into `text`.
[[nodiscard]] std::vector<std::string_view> Split(std::string_view text, char separator);

/// The number, if the whole text is a decimal one that fits.
[[nodiscard]] std::optional<int> ParseInt(std::string_view text);

} // namespace Base
