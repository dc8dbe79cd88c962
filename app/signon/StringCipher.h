#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The cipher of the portal's tokens: Rijndael with a 256-bit block (so not AES) in CBC mode, under a key that
/// PBKDF2 derives from a pass phrase. A token is the Base64 text of salt, IV and cipher text.
namespace Kiv::SamlPoc::StringCipher
{

[[nodiscard]] std::string Encrypt(std::string_view plainText, std::string_view passPhrase);
/// None for a text that is no token, or whose padding shows that the pass phrase is wrong.
[[nodiscard]] std::optional<std::string> Decrypt(std::string_view cipherText, std::string_view passPhrase);

[[nodiscard]] std::string Generate256BitsOfRandomEntropy();

} // namespace Kiv::SamlPoc::StringCipher
