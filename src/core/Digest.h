#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Digests and their text forms. Bytes travel in std::string.
namespace tolmira::Digest {

std::string Sha256(std::string_view bytes);
// The same of all the bytes that `produce` hands to its sink, for an input too large to copy.
using Sink = std::function<void(std::string_view)>;
std::string Sha256OfPieces(const std::function<void(const Sink&)>& produce);
std::string Sha1(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
std::string ToHex(std::string_view bytes);  // lower case
// That many unguessable bytes, as hexadecimal text.
std::string RandomToken(std::size_t bytes);

}  // namespace tolmira::Digest
