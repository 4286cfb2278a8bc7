/*
 * Runs the registered benchmarks, keeps the best time of each, and prints a verdict for each
 * target. Recorder collects the times while Google Benchmark reports its runs, under the names
 * that the targets use. RunBenchmarks then looks up each target and sends ratios to Judge and
 * plain times to JudgeTime, which needs the reference time measured around the benchmarks. A
 * failed run, a missing benchmark or a missed limit makes the exit code 1.
 */
#include "support/Targets.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "support/Reference.h"

namespace tolmira {
namespace {

// Whether a run stopped without a measurement. Google Benchmark 1.8 replaced its flag of an error by a kind
// of skip, of which an error is one.
template <typename Result>
bool IsSkipped(const Result& run) {
    // This has to be a template: only there is the branch for the absent field discarded without
    // being compiled.
    if constexpr (requires { run.skipped; })
        return static_cast<bool>(run.skipped);
    else
        return run.error_occurred;
}

class Recorder : public benchmark::ConsoleReporter {
public:
    Recorder() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            Failed |= IsSkipped(run);
            // Aggregates such as a mean or a deviation are not runs of their own and would distort
            // the minimum.
            if (IsSkipped(run) || run.run_type != Run::RT_Iteration) continue;
            const benchmark::BenchmarkName& name = run.run_name;
            // The time type is empty when CPU time is in use. For a benchmark with manual time,
            // the real time holds what it passed to SetIterationTime.
            const double seconds =
                name.time_type.empty() ? run.cpu_accumulated_time : run.real_accumulated_time;
            // The accumulated seconds cover all iterations: 0.5 s over 250 of them is 2 ms each.
            const double time = seconds * 1000 / static_cast<double>(run.iterations);
            // Suffixes for iterations and clock are left out, so
            // HeldByWrite/100/iterations:50/manual_time is stored as HeldByWrite/100.
            const std::string key = name.function_name + (name.args.empty() ? "" : "/") + name.args;
            // try_emplace leaves an earlier time in place, and the reference lets the next line
            // lower it inside the map.
            double& best = Milliseconds.try_emplace(key, time).first->second;
            best = std::min(best, time);
        }
    }

    std::map<std::string, double> Milliseconds;
    bool Failed = false;
};

}  // namespace

bool Judge(const std::string& figure, double value, double limit, const std::string& unit) {
    const bool isMet = value <= limit;
    fmt::print("{:<52}{:>9.3f} {:<3}{:15} target {:>4} {:<3} {}\n", figure, value, unit, "", limit, unit,
               isMet ? "met" : "MISSED");
    return isMet;
}

void ReportReference(double referenceMilliseconds) {
    fmt::print(
        "{:<52}{:>9.3f} ms {:>7.3f} x its time on the targets' machine, by which they widen if above 1\n",
        "Reference workload", referenceMilliseconds,
        referenceMilliseconds / Reference::kBaselineMilliseconds);
}

bool JudgeTime(const std::string& figure, double milliseconds, double limit, double referenceMilliseconds) {
    // With a limit of 2 ms and a reference of 24 ms, the slowness is 1.5 and the limit becomes 3
    // ms.
    const double widened = limit * Reference::Slowness(referenceMilliseconds);
    const bool isMet = milliseconds <= widened;
    fmt::print("{:<52}{:>9.3f} ms {:>7.3f} x ref  target {:>6} ms {}\n", figure, milliseconds,
               milliseconds / referenceMilliseconds, fmt::format("{:.6g}", widened),
               isMet ? "met" : "MISSED");
    return isMet;
}

int RunBenchmarks(int argc, char** argv, const std::vector<Target>& targets) {
    // Initialize removes the flags it knows from argv; whatever is left is reported as an error
    // and ends the program with 2 before anything is timed.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    Recorder recorder;
    const double referenceBefore = Reference::Milliseconds();
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    const double reference = std::min(referenceBefore, Reference::Milliseconds());

    fmt::print("\n");
    ReportReference(reference);
    const auto& times = recorder.Milliseconds;
    // A failed run counts even if no target names its benchmark.
    bool allMet = !recorder.Failed;
    for (const Target& target : targets) {
        const bool isRatio = !target.RelativeTo.empty();
        // Both names are checked here because at() below throws on a missing key. A filter on the
        // command line can cause this.
        if (!times.contains(target.Benchmark) || (isRatio && !times.contains(target.RelativeTo))) {
            fmt::print("{:<52}{:<30}MISSED\n", target.Figure, "  not run");
            allMet = false;
            continue;
        }
        const double time = times.at(target.Benchmark);
        // The &= operator does not short-circuit, so later lines are still printed after a miss.
        // Ratios get no widening, as both times come from the same machine.
        allMet &= isRatio ? Judge(target.Figure, time / times.at(target.RelativeTo), target.Limit, "x")
                          : JudgeTime(target.Figure, time, target.Limit, reference);
    }
    return allMet ? 0 : 1;
}

}  // namespace tolmira
