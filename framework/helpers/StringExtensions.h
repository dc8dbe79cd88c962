#pragma once

#include <string>
#include <string_view>

namespace Kiv::Framework
{

namespace StringExtensions
{

/// From `start` up to `end`, counted in UTF-16 units. A negative end counts back from the text's end.
[[nodiscard]] std::string Slice(std::string_view source, int start, int end);

} // namespace StringExtensions

} // namespace Kiv::Framework
