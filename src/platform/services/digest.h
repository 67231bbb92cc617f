#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Digests of the bytes of a text, in lower-case hexadecimal.
std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);

/// Compares in a time that does not tell where the two differ.
bool SameDigest(std::string_view a, std::string_view b);

/// 32 hexadecimal digits from the system's entropy, whatever the game's seed.
std::string RandomSecret();

}  // namespace platform
