#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Bytes are held in strings, as files and HTTP bodies are.
namespace Base
{

/// Standard Base64, padded and without line breaks.
[[nodiscard]] std::string ToBase64(std::string_view bytes);
/// None when the text is not Base64. White space is skipped.
[[nodiscard]] std::optional<std::string> FromBase64(std::string_view text);

/// The SHA-256 digest as 64 lower-case hexadecimal digits.
[[nodiscard]] std::string Sha256Hex(std::string_view bytes);

/// Bytes fit for keys.
[[nodiscard]] std::string SecureRandomBytes(std::size_t count);

} // namespace Base
