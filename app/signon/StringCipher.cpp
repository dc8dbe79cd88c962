/*
 * Encrypts and decrypts texts with a pass phrase. `Encrypt` draws a new salt and IV, pads the text
 * to whole blocks and puts salt and IV in front of the result, so that `Decrypt` can derive the
 * same key again. Both pass through `Apply`, which differs only in the mcrypt function it is
 * given.
 */
#include "app/signon/StringCipher.h"

#include "base/Encoding.h"
#include "base/Errors.h"

#include <mcrypt.h>
#include <openssl/evp.h>

#include <array>
#include <memory>

namespace Kiv::SamlPoc::StringCipher
{
namespace
{

/// Of a block, the key, the salt and the IV alike.
constexpr std::size_t kBytes = 32;
constexpr int kDerivationIterations = 1000;

using Direction = int (*)(MCRYPT, void*, int);

// Works in place on its own copy of `blocks`, whose length must be a multiple of 32. The salt must
// hold 32 bytes, as that many are read whatever its size. `iv` is a copy because mcrypt takes it
// through a pointer that is not const.
std::string Apply(Direction direction, std::string blocks, std::string_view passPhrase, const std::string& salt,
                  std::string iv)
{
    std::array<unsigned char, kBytes> key{};
    char algorithm[] = MCRYPT_RIJNDAEL_256;
    char mode[] = MCRYPT_CBC;
    const std::unique_ptr<CRYPT_STREAM, int (*)(MCRYPT)> cipher(mcrypt_module_open(algorithm, nullptr, mode, nullptr),
                                                                mcrypt_module_close);
    if (!cipher ||
        !PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()),
                                reinterpret_cast<const unsigned char*>(salt.data()), kBytes, kDerivationIterations,
                                kBytes, key.data()) ||
        mcrypt_generic_init(cipher.get(), key.data(), kBytes, iv.data()) < 0)
        throw Base::Error("The sign-on cipher is not available.");
    direction(cipher.get(), blocks.data(), static_cast<int>(blocks.size()));
    mcrypt_generic_deinit(cipher.get());
    return blocks;
}

} // namespace

std::string Encrypt(std::string_view plainText, std::string_view passPhrase)
{
    const std::string salt = Generate256BitsOfRandomEntropy();
    const std::string iv = Generate256BitsOfRandomEntropy();
    // Each padding byte holds the padding's length. A text of 40 bytes gets 24 bytes of value 24
    // and fills 64; one of 32 bytes gets a whole extra block, so there is always padding to
    // remove.
    const std::size_t padding = kBytes - plainText.size() % kBytes;
    const std::string padded = std::string(plainText).append(padding, static_cast<char>(padding));
    return Base::ToBase64(salt + iv + Apply(mcrypt_generic, padded, passPhrase, salt, iv));
}

std::optional<std::string> Decrypt(std::string_view cipherText, std::string_view passPhrase)
{
    const std::string bytes = Base::FromBase64(cipherText).value_or("");
    // The shortest token is salt, IV and one block, 96 bytes. Text that is not Base64 becomes
    // empty and is turned away here too.
    if (bytes.size() < 3 * kBytes || bytes.size() % kBytes != 0)
        return std::nullopt;
    const std::string padded = Apply(mdecrypt_generic, bytes.substr(2 * kBytes), passPhrase, bytes.substr(0, kBytes),
                                     bytes.substr(kBytes, kBytes));
    const std::size_t padding = static_cast<unsigned char>(padded.back());
    if (padding == 0 || padding > kBytes || !padded.ends_with(std::string(padding, padded.back())))
        return std::nullopt;
    return padded.substr(0, padded.size() - padding);
}

std::string Generate256BitsOfRandomEntropy()
{
    return Base::SecureRandomBytes(kBytes);
}

} // namespace Kiv::SamlPoc::StringCipher
