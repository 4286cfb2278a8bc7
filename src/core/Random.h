#pragma once

#include <cstdint>
#include <string>

// The one source of the game's randomness. Each thread has a generator of its own, seeded by the system until
// Seed is called. A seed gives the same rolls on every platform. Not for secrets: see Digest::RandomToken.
namespace tolmira::Random {

void Seed(std::uint64_t seed);
std::uint64_t Bits();
// From `low` up to but not including `high`; `low` when that range is empty.
int Range(int low, int high);
// In [0, 1).
double Fraction();
// A random GUID in its 36-character lower-case form.
std::string NewGuid();

}  // namespace tolmira::Random
