/*
 * Draws random values from one Mersenne Twister per thread, made on first use. The other functions
 * cut their results from whole words of Bits, so Seed makes them repeatable, on the calling thread
 * alone.
 */
#include "core/Random.h"

#include <random>

namespace tolmira::Random {
namespace {

std::mt19937_64& Generator() {
    thread_local std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    return generator;
}

}  // namespace

void Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

std::uint64_t Bits() {
    return Generator()();
}

// An empty range uses up no draw. Otherwise the upper half of the 128-bit product is kept: for 0
// to 10, bits of 2^63 give 5.
int Range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low +
                            static_cast<std::int64_t>(static_cast<unsigned __int128>(Bits()) * span >> 64));
}

double Fraction() {
    return static_cast<double>(Bits() >> 11) * 0x1p-53;
}

std::string NewGuid() {
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    unsigned __int128 bits = Bits();
    bits = bits << 64 | Bits();
    for (char& c : guid) {
        if (c != 'x' && c != 'y') continue;
        c = c == 'x' ? "0123456789abcdef"[bits & 15] : "89ab"[bits & 3];
        bits >>= 4;
    }
    return guid;
}

}  // namespace tolmira::Random
