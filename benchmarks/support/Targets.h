#pragma once

#include <string>
#include <vector>

// The figures that the game must meet, and the report that sets each beside its measurement.
namespace tolmira {

struct Target {
    std::string Figure;      // as the report names it
    std::string Benchmark;   // its name and arguments: "WriteSave/100"
    double Limit;            // milliseconds for one iteration, or a ratio
    std::string RelativeTo;  // for a ratio, the benchmark to divide by
};

// Prints one line of the report; true when the value is within its limit.
bool Judge(const std::string& figure, double value, double limit, const std::string& unit);

// Prints the reference workload's time, which the times that follow are judged by.
void ReportReference(double referenceMilliseconds);

// Prints one line of a time, which depends on the machine as much as on the code: also as a ratio to the
// reference workload's time in the same run, and against its limit widened by the machine's slowness. True
// when it is within that.
bool JudgeTime(const std::string& figure, double milliseconds, double limit, double referenceMilliseconds);

// Runs the registered benchmarks and judges every target, of which one whose benchmark did not run is missed;
// gives the program's exit code.
// Times are CPU time unless a benchmark asks for another clock, and the best of any repetitions. The
// reference workload is timed before and after them, and the faster taken.
int RunBenchmarks(int argc, char** argv, const std::vector<Target>& targets);

}  // namespace tolmira
