/*
 * Command line entry of the pacing tool: it checks the options, plays one run per seed and prints
 * the reports. The runs come one after another because Play takes over the global state. The
 * verdict on the milestones becomes the exit code, and exceptions thrown on the way end in a
 * message and code 2.
 */
#include <filesystem>
#include <iostream>

#include "core/Arguments.h"
#include "core/Text.h"
#include "engine/Resources.h"
#include "pacing/Report.h"
#include "pacing/Run.h"

namespace tolmira::Pacing {
namespace {

constexpr const char* kUsage =
    R"(Usage: tolmira-pacing [--tables DIR] [--seeds N] [--days N] [--dimension-ups N]
                      [--ads yes|no] [--legacy-save FILE]

A greedy player plays two hours a day on seeds 1 to N (5), for N days (60) or until N dimension-ups (1).
Prints the milestones beside their targets, the rows bought and the first seed's curve.
Exits with 1 when a target was missed, and with 2 on an error.

  --tables DIR        DIR/<table>.json stands in for the shipped table
  --legacy-save FILE  starts from this binary save, on map 1
)";

// Text that does not parse becomes 0 and so fails the same check as a real 0 or a negative number.
int Count(const Arguments& arguments, const std::string& name, int fallback) {
    const int count = arguments.Has(name) ? ParseInt(arguments.Value(name)).value_or(0) : fallback;
    if (count < 1) throw std::invalid_argument(name + " needs a whole number from 1 up");
    return count;
}

bool Run(const Arguments& arguments) {
    if (arguments.Has("--help") || arguments.Has("--version")) {
        std::cout << kUsage;
        return true;
    }
    const std::string ads = arguments.Has("--ads") ? arguments.Value("--ads") : "yes";
    if (ads != "yes" && ads != "no") throw std::invalid_argument("--ads needs yes or no");
    if (arguments.Has("--tables") && !std::filesystem::is_directory(arguments.Value("--tables")))
        throw std::invalid_argument("--tables needs a folder");
    // Set before the first run, since Play sets up the game anew each time.
    Resources::OverrideTables(arguments.Value("--tables"));

    RunOptions options{.WatchesAds = ads == "yes", .LegacySave = arguments.Value("--legacy-save")};
    // The defaults come from RunOptions itself, so they are changed there; the usage text repeats
    // them.
    options.Days = Count(arguments, "--days", options.Days);
    options.DimensionUps = Count(arguments, "--dimension-ups", options.DimensionUps);
    std::vector<Journal> runs;
    // The seed starts at 1 and rises after each run, so "--seeds 3" plays 1, 2 and 3. Count
    // rejects anything below 1, which is why runs.front() exists further down.
    for (const int seeds = Count(arguments, "--seeds", 5); std::ssize(runs) < seeds; ++options.Seed)
        runs.push_back(Play(options));

    // Starting from a legacy save marks the runs as converted, which narrows the targets.
    const bool allMet = PrintMilestones(runs, !options.LegacySave.empty());
    PrintPurchases(runs);
    PrintCurve(runs.front());
    return allMet;
}

}  // namespace
}  // namespace tolmira::Pacing

int main(int argc, char** argv) {
    // Arguments are parsed inside the try as well, so an exception from a bad option also gives 2,
    // not the 1 of a missed target.
    try {
        const tolmira::Arguments arguments(
            argc, argv, {"--tables", "--seeds", "--days", "--dimension-ups", "--ads", "--legacy-save"});
        return tolmira::Pacing::Run(arguments) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "tolmira-pacing: " << error.what() << '\n';
        return 2;
    }
}
