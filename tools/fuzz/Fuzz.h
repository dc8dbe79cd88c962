#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Each reader of outside data has a program of its own here, which libFuzzer drives. Errors that a reader is allowed
// to raise are caught; anything else, a crash or a hang is a fault of the reader.

namespace Fuzz
{

/// The key and IV of the record that the record's seeds are encrypted with.
inline constexpr std::string_view kKey = "fuzzing-key-0123";
inline constexpr std::string_view kIv = "fuzzing-iv-45678";

[[nodiscard]] inline std::string_view Bytes(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// A file that holds the bytes, for readers that take a path. It lives until the next call.
[[nodiscard]] std::string AsFile(std::string_view bytes, std::string_view name);

} // namespace Fuzz
