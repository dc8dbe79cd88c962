/*
 * Wraps OpenSSL's Base64, SHA-256 and random-byte calls so that callers deal in strings. The
 * Base64 functions size their output first and let OpenSSL fill it in place, through the unsigned
 * pointers that `Bytes` and `WritableBytes` give. Malformed Base64 yields none, while a failing
 * random source raises an error.
 */
#include "base/Encoding.h"

#include "base/Errors.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>

namespace Base
{
namespace
{

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

} // namespace

std::string ToBase64(std::string_view bytes)
{
    // Each started group of 3 bytes takes 4 digits: 4 bytes give (4 + 2) / 3 * 4 = 8. OpenSSL also
    // writes a closing zero, which falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text)
{
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL takes padding anywhere for zeros, and passes over a trailing "-".
    const std::size_t end = std::min(digits.find('='), digits.size());
    const std::size_t padding = digits.size() - end;
    if (digits.size() % 4 != 0 || padding > 2 || digits.find_first_not_of('=', end) != std::string::npos)
        return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    const int size = EVP_DecodeBlock(WritableBytes(bytes), Bytes(digits), static_cast<int>(digits.size()));
    if (size != static_cast<int>(bytes.size()))
        return std::nullopt;
    // Padding was decoded as zero bytes: "QQ==" gives 3 bytes, of which 3 - 2 = 1 is kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Sha256Hex(std::string_view bytes)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(Bytes(bytes), bytes.size(), digest);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string SecureRandomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    if (RAND_bytes(WritableBytes(bytes), static_cast<int>(count)) != 1)
        throw InvalidOperationError("The system has no source of random bytes.");
    return bytes;
}

} // namespace Base
