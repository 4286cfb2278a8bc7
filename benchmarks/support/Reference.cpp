/*
 * Builds, sorts and hashes strings, then blends a picture repeatedly over a canvas, and times the
 * two as one piece of work. Each half starts its generator from a fixed seed, so runs differ in
 * time but not in data. Milliseconds repeats Run and keeps the least time, which a caller can pass
 * to Slowness for the factor that widens a limit.
 */
#include "support/Reference.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tolmira::Reference {
namespace {

constexpr int kStrings = 20000;
constexpr std::uint64_t kNumberRange = 1000000007;
constexpr std::size_t kSide = 256;
constexpr int kBlends = 16;
constexpr int kRuns = 5;
constexpr std::uint32_t kOpaqueBackdrop = 0xFF202040;
constexpr std::uint32_t kChannel = 0xFF;
constexpr std::uint32_t kMaxAlpha = 255;

// A generator of its own, so that the work is the same with every standard library.
std::uint64_t Next(std::uint64_t& state) {
    // Zero would stay zero through these shifts, so a seed must be non-zero. From 1 the steps give
    // 8193, 8257 and 1082269761.
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
}

std::size_t SortAndHashStrings() {
    std::uint64_t state = 1;
    std::vector<std::string> texts;
    texts.reserve(kStrings);
    // The index at the end keeps all strings distinct even when two random numbers coincide.
    for (int i = 0; i < kStrings; ++i)
        texts.push_back("gem-" + std::to_string(Next(state) % kNumberRange) + "-" + std::to_string(i));
    std::ranges::sort(texts);
    std::size_t hash = 0;
    // Multiplying before each addition makes the result depend on the sorted order; overflow just
    // wraps, as the type is unsigned.
    for (const std::string& text : texts) hash = hash * 31 + std::hash<std::string>{}(text);
    return hash;
}

// Each channel of `over` at its alpha, over the same channel of `under`.
std::uint32_t Blend(std::uint32_t over, std::uint32_t under) {
    const std::uint32_t alpha = over >> 24;
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // The weights add up to 255, so a channel stays within 0 to 255 and cannot spill into its
        // neighbour. At alpha 128, 200 over 100 gives (25600 + 12700) / 255 = 150, rounded down.
        // The alpha byte is blended in the same way.
        const std::uint32_t channel =
            (((over >> shift) & kChannel) * alpha + ((under >> shift) & kChannel) * (kMaxAlpha - alpha)) /
            kMaxAlpha;
        result |= channel << shift;
    }
    return result;
}

std::uint32_t BlendPixels() {
    std::uint64_t state = 2;
    std::vector<std::uint32_t> picture(kSide * kSide);
    for (std::uint32_t& pixel : picture) pixel = static_cast<std::uint32_t>(Next(state));
    std::vector<std::uint32_t> canvas(kSide * kSide, kOpaqueBackdrop);
    for (int pass = 0; pass < kBlends; ++pass) {
        // Each pass shifts the picture by a row, as a moving sprite does.
        for (std::size_t i = 0; i < canvas.size(); ++i)
            canvas[i] = Blend(picture[(i + pass * kSide) % picture.size()], canvas[i]);
    }
    // Folding in each pixel makes the result depend on the whole canvas.
    std::uint32_t sum = 0;
    for (const std::uint32_t pixel : canvas) sum ^= pixel;
    return sum;
}

}  // namespace

void Run() {
    benchmark::DoNotOptimize(SortAndHashStrings());
    benchmark::DoNotOptimize(BlendPixels());
}

double Milliseconds() {
    double best = 0;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        Run();
        const double time =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // The first run must set the value, since the initial 0 would win every comparison.
        best = run == 0 ? time : std::min(best, time);
    }
    return best;
}

double Slowness(double milliseconds) {
    // At 24 ms the factor is 24 / 16 = 1.5; at 8 ms it is held at 1.
    return std::max(1.0, milliseconds / kBaselineMilliseconds);
}

}  // namespace tolmira::Reference
