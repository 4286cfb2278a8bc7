#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Digests and their text forms. Bytes travel in std::string.
namespace tolmira::Digest {

std::string Sha256(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
std::string ToHex(std::string_view bytes);  // lower case
// That many unguessable bytes, as hexadecimal text.
std::string RandomToken(std::size_t bytes);

}  // namespace tolmira::Digest
