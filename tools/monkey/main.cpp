/*
 * Sets up a new folder, a fixed clock, a seed and a starting save, then lets a Monkey act until
 * the count is reached or an exception has been logged. The setup in Run must come before Play,
 * because the game is created there and starts from that state.
 */
#include <fmt/core.h>

#include <filesystem>
#include <iostream>
#include <mutex>

#include "core/Arguments.h"
#include "core/Digest.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/Text.h"
#include "drive/SampleSaves.h"
#include "monkey/Monkey.h"

namespace tolmira {
namespace {

constexpr const char* kUsage =
    R"(Usage: tolmira-monkey [--start new|late|LEGACY_SAVE] [--actions N] [--seed N] [--keep DIR]

Plays at random, and fails on a logged exception, an unsound balance, or a gem or mining ship lost or doubled.
It plays in a temporary folder, or in DIR, which must not exist yet and stays afterwards.
)";

int Number(const Arguments& arguments, const std::string& name, int fallback) {
    // A missing option takes the fallback, but one that is given and cannot be read is an error.
    const std::optional<int> number = arguments.Has(name) ? ParseInt(arguments.Value(name)) : fallback;
    if (!number) throw std::invalid_argument(name + " needs a whole number");
    return *number;
}

void Play(const std::string& folder, int actions, int seed) {
    static std::mutex mutex;
    // Static, so that the sink needs no capture and stays valid after Play has returned.
    static std::string fault;
    Log::SetSink([](Log::Level level, std::string_view message) {
        const std::scoped_lock lock(mutex);
        // Only the first exception is kept, as later ones may just follow from it.
        if (level == Log::Level::Exception && fault.empty()) fault = message;
    });

    Monkey monkey({.DataDir = folder}, static_cast<std::uint64_t>(seed));
    for (int action = 1; action <= actions; ++action) {
        Log::Guarded([&] { monkey.Act(); });
        // Locked after the action and not around it: the sink takes the same mutex when the action
        // logs, and a std::mutex must not be locked twice by one thread.
        const std::scoped_lock lock(mutex);
        if (!fault.empty())
            throw std::runtime_error(
                fmt::format("action {} ({}) in {}: {}", action, monkey.LastAction(), folder, fault));
    }
    std::cout << actions << " actions on " << monkey.Reached().size() << " different widgets, no fault\n";
}

void Run(int argc, char** argv) {
    const Arguments arguments(argc, argv, {"--start", "--actions", "--seed", "--keep"});
    if (arguments.Has("--help") || arguments.Has("--version")) {
        std::cout << kUsage;
        return;
    }
    const int actions = Number(arguments, "--actions", 1000);
    const int seed = Number(arguments, "--seed", 1);
    const std::string temporary =
        std::filesystem::temp_directory_path() / ("tolmira-" + Digest::RandomToken(8));
    const std::string folder = arguments.Has("--keep") ? arguments.Value("--keep") : temporary;
    // create_directories returns false when there was nothing to create, which is how an existing
    // folder is refused.
    if (!std::filesystem::create_directories(folder)) throw std::invalid_argument(folder + " exists already");

    // Set before a save is written, so that the sample save and the game start from the same
    // moment in every run.
    Clock::Set(ParseDateTime("2025-03-10 12:00:00").value());
    Random::Seed(static_cast<std::uint64_t>(seed));
    if (const std::string start = arguments.Value("--start"); start == "late") {
        SampleSaves::WriteLateGame(folder, 100);
    } else if (!start.empty() && start != "new") {
        // Any other value is the path of a save, which is copied, so the original is not played
        // on.
        std::filesystem::copy_file(start, folder + "/fileskvdo_1.txt");
    }
    Play(folder, actions, seed);
    // With --keep this path was never created and nothing is removed. When Play throws, this line
    // is not reached, and the folder named in the message remains for a look.
    std::filesystem::remove_all(temporary);
}

}  // namespace
}  // namespace tolmira

int main(int argc, char** argv) {
    return tolmira::RunProgram("tolmira-monkey", [&] { tolmira::Run(argc, argv); });
}
