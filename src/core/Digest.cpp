/*
 * Computes SHA-256 and SHA-1 through OpenSSL, writes bytes as Base64 or hexadecimal, and makes
 * random tokens. Both hashes run through Compute, which gives the producer a sink and hashes each
 * piece as it arrives, so how the bytes are cut into pieces does not change the digest. Digests
 * come back as raw bytes, 32 or 20 of them, and need ToHex or ToBase64 to become text.
 */
#include "core/Digest.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace tolmira::Digest {
namespace {

unsigned char* Bytes(std::string& buffer) {
    return reinterpret_cast<unsigned char*>(buffer.data());
}

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot compute a digest");
}

std::string Compute(const EVP_MD* algorithm, const std::function<void(const Sink&)>& produce) {
    // Owned here so that the context is freed also when `produce` or the sink throws.
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> state(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Check(state && EVP_DigestInit(state.get(), algorithm) == 1);
    produce([&](std::string_view piece) {
        Check(EVP_DigestUpdate(state.get(), piece.data(), piece.size()) == 1);
    });
    std::string digest(static_cast<std::size_t>(EVP_MD_get_size(algorithm)), '\0');
    Check(EVP_DigestFinal(state.get(), Bytes(digest), nullptr) == 1);
    return digest;
}

}  // namespace

std::string Sha256(std::string_view bytes) {
    return Sha256OfPieces([bytes](const Sink& sink) { sink(bytes); });
}

std::string Sha256OfPieces(const std::function<void(const Sink&)>& produce) {
    return Compute(EVP_sha256(), produce);
}

std::string Sha1(std::string_view bytes) {
    return Compute(EVP_sha1(), [bytes](const Sink& sink) { sink(bytes); });
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for each three bytes begun, and one for the NUL that EVP_EncodeBlock
    // appends: 4 bytes take 8 + 1. The NUL is cut off below.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    EVP_EncodeBlock(Bytes(text), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    text.pop_back();
    return text;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    // Unsigned, as a negative char would shift to a negative index.
    for (const unsigned char byte : bytes) {
        text += "0123456789abcdef"[byte >> 4];
        text += "0123456789abcdef"[byte & 15];
    }
    return text;
}

std::string RandomToken(std::size_t bytes) {
    std::string token(bytes, '\0');
    if (RAND_bytes(Bytes(token), static_cast<int>(bytes)) != 1)
        throw std::runtime_error("no source of entropy");
    // Two characters a byte: 16 bytes give a token of 32.
    return ToHex(token);
}

}  // namespace tolmira::Digest
