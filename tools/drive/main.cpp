/*
 * Reads the command line into Driver options, then runs one Driver on standard input, answering
 * every command line before it reads the next. Options are checked before the Driver is built, so
 * a bad one stops the program with a complaint and no game is started. The loop ends when the
 * input does.
 */
#include <charconv>
#include <filesystem>
#include <iostream>

#include "core/Arguments.h"
#include "core/Text.h"
#include "drive/Commands.h"
#include "state/GameGlobalContext.h"

namespace tolmira {
namespace {

constexpr const char* kUsage =
    R"(Usage: tolmira-drive [--data-dir DIR] [--settings FILE] [--tables DIR] [--seed N]
                     [--now "yyyy-MM-dd HH:mm:ss"] [--size WIDTHxHEIGHT]

Plays the game with no display: one command a line in, one line of JSON out.

  tap PATH    type PATH TEXT    slide PATH VALUE    wait SECONDS    away SECONDS
  text PATH   shown PATH        children PATH       toasts          player          shot FILE
)";

constexpr int kLargestSide = 8192;

void Require(bool isValid, const std::string& complaint) {
    if (!isValid) throw std::invalid_argument(complaint);
}

Driver::Options ReadOptions(const Arguments& arguments) {
    Driver::Options options{arguments.Value("--data-dir"), arguments.Value("--settings"),
                            arguments.Value("--tables")};
    Require(!arguments.Has("--tables") || std::filesystem::is_directory(options.TablesDir),
            "--tables needs a folder");
    if (const std::string seed = arguments.Value("--seed"); !seed.empty()) {
        // emplace gives the optional a value for from_chars to write into. from_chars stops
        // without an error at the first character that is no digit, so "12x" would read as 12; the
        // digit test refuses it, and the error code catches a number too large for the type.
        const auto read = std::from_chars(seed.data(), seed.data() + seed.size(), options.Seed.emplace());
        Require(IsAllDigits(seed) && read.ec == std::errc(), "--seed needs a whole number");
    }
    if (arguments.Has("--now")) {
        options.Now = ParseDateTime(arguments.Value("--now"));
        Require(options.Now.has_value(), "--now needs a time as yyyy-MM-dd HH:mm:ss");
    }
    if (const std::string size = arguments.Value("--size"); !size.empty()) {
        // "1280x720" is cut at the x into 1280 and 720. Text that is no number becomes 0, which
        // the range check refuses.
        options.Width = ParseInt(size.substr(0, size.find('x'))).value_or(0);
        options.Height = ParseInt(size.substr(size.find('x') + 1)).value_or(0);
        Require(std::min(options.Width, options.Height) > 0 &&
                    std::max(options.Width, options.Height) <= kLargestSide,
                "--size needs WIDTHxHEIGHT");
    }
    return options;
}

void Run(int argc, char** argv) {
    const Arguments arguments(argc, argv,
                              {"--data-dir", "--settings", "--tables", "--seed", "--now", "--size"});
    if (arguments.Has("--help") || arguments.Has("--version")) {
        std::cout << (arguments.Has("--help")
                          ? kUsage
                          : std::string("Tolmira ") + GameGlobalContext::VersionStr + "\n");
        return;
    }
    Driver driver(ReadOptions(arguments));
    // endl flushes each answer, so a caller that waits for it before sending the next command does
    // not hang.
    for (std::string line; std::getline(std::cin, line);) std::cout << RunCommand(driver, line) << std::endl;
}

}  // namespace
}  // namespace tolmira

int main(int argc, char** argv) {
    return tolmira::RunProgram("tolmira-drive", [&] { tolmira::Run(argc, argv); });
}
