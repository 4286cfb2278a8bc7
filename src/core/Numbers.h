#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

// Rounding, and 32-bit arithmetic that stops at its limits and never wraps.
namespace tolmira {

inline constexpr int kMaxInt = std::numeric_limits<int>::max();
inline constexpr int kMinInt = std::numeric_limits<int>::min();

constexpr int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, kMinInt, kMaxInt));
}

// Toward zero; NaN gives 0.
inline int TruncateToInt(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, kMinInt, kMaxInt));
}

// An infinity becomes the largest finite value of its sign, and NaN becomes 0.
inline double ToFinite(double value) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    return std::isnan(value) ? 0 : std::clamp(value, -kLargest, kLargest);
}

// To the nearest integer, halves to even.
inline int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

// To a number of decimals, halves to even.
inline double RoundTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::abs(value) < 1e16 ? std::nearbyint(value * scale) / scale : value;
}

constexpr bool SumFitsInt(int a, int b) {
    return std::in_range<int>(std::int64_t{a} + b);
}

constexpr int SaturatingAdd(int a, int b) {
    return ClampToInt(std::int64_t{a} + b);
}

// Adds to a level or a counter.
constexpr void Increase(int& count, int amount = 1) {
    count = SaturatingAdd(count, amount);
}

}  // namespace tolmira
