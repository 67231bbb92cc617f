/*
 * Makes digests with OpenSSL and random secrets, both spelled as hexadecimal text. A digest that
 * cannot be computed ends the process, so callers need not handle that case.
 */
#include "platform/services/digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <random>
#include <span>

namespace platform {
namespace {

std::string HexDigits(std::span<const unsigned char> bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // The high half comes first: 63 gives 63 / 16 = 3 and 63 % 16 = 15, so "3f".
    for (unsigned char byte : bytes) text += {kDigits[byte / 16], kDigits[byte % 16]};
    return text;
}

std::string HexDigest(const EVP_MD* algorithm, std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest;
    unsigned size = 0;
    // Without digests nothing stored or fetched could be trusted, so there is no going on.
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, algorithm, nullptr))
        OPENSSL_die("the digest is not available", __FILE__, __LINE__);
    // Only the first `size` bytes are filled: 16 for MD5, 32 for SHA-256.
    return HexDigits(std::span(digest).first(size));
}

}  // namespace

std::string Md5(std::string_view bytes) { return HexDigest(EVP_md5(), bytes); }

std::string Sha256(std::string_view bytes) { return HexDigest(EVP_sha256(), bytes); }

bool SameDigest(std::string_view a, std::string_view b) {
    // The lengths must agree first, because CRYPTO_memcmp reads the same count from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string RandomSecret() {
    std::random_device entropy;
    std::array<unsigned char, 16> bytes;
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(entropy());
    return HexDigits(bytes);
}

}  // namespace platform
