/*
 * Feeds RunBenchmarks one benchmark that works and one that reports an error, and checks its exit
 * code for a target that is met and for several that are missed.
 */
#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include "support/Targets.h"

namespace tolmira {
namespace {

void Quick(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
}
BENCHMARK(Quick)->Iterations(1);

void Broken(benchmark::State& state) {
    state.SkipWithError("broken");
    for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
}
BENCHMARK(Broken)->Iterations(1);

// A report passes only when every target's benchmarks ran, none of them failed, and each figure is met.
TEST(BenchmarkTargets, AFigureThatWasNotMeasuredIsMissed) {
    // The limit of 1e9 is too generous to be missed by a slow machine, so the other rows fail for
    // the reason they name.
    const struct {
        const char* filter;
        Target target;
        int exitCode;
    } cases[] = {
        {"Quick", {"met", "Quick", 1e9}, 0},
        {"Quick", {"over its limit", "Quick", 0}, 1},
        {"Quick", {"not among the benchmarks", "Absent", 1e9}, 1},
        {"Quick", {"divided by one that is absent", "Quick", 1e9, "Absent"}, 1},
        {"Absent", {"left out by the filter", "Quick", 1e9}, 1},
        {"Quick|Broken", {"beside one that failed", "Quick", 1e9}, 1},
    };
    for (const auto& [filter, target, exitCode] : cases) {
        // Iterations(1) makes the name "Quick/iterations:1", hence the slash. The parentheses
        // apply the anchor and the slash to both names in "Quick|Broken".
        std::string arguments[] = {"bench", std::string("--benchmark_filter=^(") + filter + ")/"};
        char* argv[] = {arguments[0].data(), arguments[1].data()};
        EXPECT_EQ(RunBenchmarks(2, argv, {target}), exitCode) << target.Figure;
    }
}

}  // namespace
}  // namespace tolmira
