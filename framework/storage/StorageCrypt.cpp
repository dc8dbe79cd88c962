/*
 * Encrypts and decrypts the stored record with OpenSSL, and supplies the key and IV where none are
 * configured. `ForInstallation` fills the gaps from a key file, which `InstallationSecrets` reads
 * or makes anew, and the constructor checks both values. `Encrypt` and `Decrypt` share
 * `RunCipher`, which sets up a new context for each call, so nothing carries over from one to the
 * next.
 */
#include "framework/storage/StorageCrypt.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Text.h"
#include "framework/LogService.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace Kiv::Framework
{
namespace
{

// The AES block size, and for AES-128 also the length of the key and of the IV.
constexpr std::size_t kBlockBytes = 16;

enum class Direction
{
    Decrypt,
    Encrypt
};

std::optional<std::string> RunCipher(Direction direction, const std::string& key, const std::string& iv,
                                     std::string_view input)
{
    const auto bytes = [](std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); };
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes encrypt to 32, and 36 are
    // reserved.
    std::string output(input.size() + kBlockBytes, '\0');
    auto* target = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    // The final step writes behind the `body` bytes of the update. When decrypting, it is also the
    // step that rejects a wrong padding or an incomplete last block.
    if (!cipher ||
        !EVP_CipherInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, bytes(key), bytes(iv),
                           direction == Direction::Encrypt) ||
        !EVP_CipherUpdate(cipher.get(), target, &body, bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), target + body, &tail))
    {
        // The next TLS connection on this thread would take a leftover error for its own.
        ERR_clear_error();
        return std::nullopt;
    }
    // Cuts the buffer to the bytes written, so no spare zeros stay behind the text.
    output.resize(body + tail);
    return output;
}

std::string Checked(std::string secret, const std::string& name)
{
    if (secret.empty())
        throw Base::ArgumentMissingError(name);
    // The character is taken as unsigned, because a signed one would be negative above 127 and
    // pass the test.
    if (secret.size() != kBlockBytes || std::ranges::any_of(secret, [](unsigned char c) { return c > 127; }))
        throw Base::InvalidArgumentError(name + " must be 16 ASCII characters.");
    return secret;
}

std::string NewSecret()
{
    // Base64 makes 4 characters from 3 bytes, so 16 / 4 * 3 = 12 random bytes give exactly the 16
    // characters that `Checked` asks for.
    return Base::ToBase64(Base::SecureRandomBytes(kBlockBytes / 4 * 3));
}

/// The installation's own key and IV, made at the first call.
Base::Json InstallationSecrets(const std::string& file)
{
    if (Base::FileExists(file))
    {
        // Both values must pass before either is used. Any `Base::Error` on the way sets the file
        // aside, and a new pair is made below.
        try
        {
            Base::Json stored = Base::Json::Parse(Base::ReadFile(file).value_or(""));
            Checked(stored["Key"].AsString(), "Key");
            Checked(stored["Iv"].AsString(), "IV");
            return stored;
        }
        catch (const Base::Error&)
        {
            // What is left of it may be the only way back to the record.
            std::rename(file.c_str(), (file + ".damaged").c_str());
            LogService::Instance()->LogWarning("[StorageCrypt] The key file is unreadable and was set aside: " + file);
        }
    }

    Base::Json secrets = Base::Json::Object({{"Key", NewSecret()}, {"Iv", NewSecret()}});
    // A failed write only warns, and the caller still gets the new pair for this run.
    if (!Base::WriteFile(file, secrets.Write(), Base::FileAccess::OwnerOnly))
        LogService::Instance()->LogWarning("[StorageCrypt] The key file cannot be written: " + file);
    return secrets;
}

} // namespace

StorageCrypt::StorageCrypt(std::string key, std::string iv)
    : _keyBytes(Checked(std::move(key), "Key")), _ivBytes(Checked(std::move(iv), "IV"))
{
}

StorageCrypt StorageCrypt::ForInstallation(std::string key, std::string iv, const std::string& secretsFile)
{
    if (!key.empty() && !iv.empty())
        return {std::move(key), std::move(iv)};
    const Base::Json secrets = InstallationSecrets(secretsFile);
    // Each value is chosen on its own: a configured key without an IV keeps that key and takes
    // only the IV from the file.
    return {key.empty() ? secrets["Key"].AsString() : key, iv.empty() ? secrets["Iv"].AsString() : iv};
}

std::string StorageCrypt::Encrypt(std::string_view plainText) const
{
    if (plainText.empty())
        throw Base::ArgumentMissingError("plainText");
    auto cipherText = RunCipher(Direction::Encrypt, _keyBytes, _ivBytes, plainText);
    if (!cipherText)
        throw Base::InvalidOperationError("The cipher is not available.");
    return std::move(*cipherText);
}

std::optional<std::string> StorageCrypt::Decrypt(std::string_view cipherText) const
{
    const auto text = RunCipher(Direction::Decrypt, _keyBytes, _ivBytes, cipherText);
    return text ? std::optional<std::string>(Base::WithoutByteOrderMark(*text)) : std::nullopt;
}

} // namespace Kiv::Framework
