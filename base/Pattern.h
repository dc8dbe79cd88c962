#pragma once

#include <optional>
#include <string>

namespace Base
{

/// Whether a regular expression in the Perl dialect is found in the text. `^` and `$` hold at the text's ends only, a
/// dot takes no line break, and lengths count UTF-16 units, not bytes. None when that cannot be told here: for an
/// expression that does not parse, for an expression or a text too long to judge quickly, and for a search that the
/// library stops.
[[nodiscard]] std::optional<bool> ContainsPerlPattern(const std::string& text, const std::string& expression);

} // namespace Base
