#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Kiv::Framework
{

/// The record's cipher: AES-128 in CBC mode with PKCS#7 padding. Stored records have no header and no checksum.
class StorageCrypt
{
public:
    /// Each is 16 ASCII characters; anything else raises `InvalidArgumentError`.
    StorageCrypt(std::string key, std::string iv);

    /// Takes the configured key and IV. One that is empty is made up once, and kept in `secretsFile` from then on.
    [[nodiscard]] static StorageCrypt ForInstallation(std::string key, std::string iv, const std::string& secretsFile);

    [[nodiscard]] std::string Encrypt(std::string_view plainText) const;
    /// None for no bytes, and for bytes that the cipher rejects.
    [[nodiscard]] std::optional<std::string> Decrypt(std::string_view cipherText) const;

private:
    std::string _keyBytes;
    std::string _ivBytes;
};

} // namespace Kiv::Framework
