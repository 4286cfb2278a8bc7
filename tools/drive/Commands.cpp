/*
 * Turns one line of text into one call on the Driver, and the outcome into one JSON object.
 * Execute splits off the command word, answers a query with the JSON of what it read and an action
 * with null, and reports trouble by throwing. RunCommand catches what derives from std::exception,
 * so a failed command becomes an answer with ok false and the caller can send the next line.
 */
#include "drive/Commands.h"

#include <cmath>

#include "core/JsonWriter.h"
#include "core/Text.h"
#include "state/GameGlobalContext.h"

namespace tolmira {
namespace {

// Some thirty years, which keeps every date within its range.
constexpr double kMostSeconds = 1e9;

// The text before the first blank, and the text after it.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
    // "type a/b some words" splits into "type" and "a/b some words". Only one blank is dropped, so
    // further blanks stay in the second part, which is empty when there is no blank.
    const std::size_t blank = text.find(' ');
    return {text.substr(0, blank), blank == std::string_view::npos ? "" : text.substr(blank + 1)};
}

double Number(std::string_view text) {
    const std::optional<double> number = ParseNumber(text);
    if (!number) throw std::invalid_argument("not a number: " + std::string(text));
    return *number;
}

// `least` differs by command: waiting cannot run backwards, but the clock may be set back while
// the game is away.
double Seconds(std::string_view text, double least) {
    const double seconds = Number(text);
    if (seconds < least || seconds > kMostSeconds)
        throw std::invalid_argument("seconds out of range: " + std::string(text));
    return seconds;
}

// The command's value, as JSON.
std::string Execute(Driver& driver, std::string_view line) {
    // Checked before the command is looked at, so queries fail as well once the game has quit.
    if (driver.HasQuit()) throw std::runtime_error("quit");
    const auto [command, rest] = SplitWord(line);
    // Only type and slide use this second split. The others take `rest` whole, so a path given to
    // them may contain blanks.
    const auto [path, value] = SplitWord(rest);

    if (command == "text") return JsonWriter::Write(driver.Text(rest));
    if (command == "shown") return JsonWriter::Write(driver.Shown(rest));
    if (command == "children") return JsonWriter::Write(driver.Children(rest));
    if (command == "toasts") return JsonWriter::Write(driver.Toasts());
    if (command == "player") return Context().Player ? JsonWriter::Write(CurrentPlayer()) : "null";

    if (command == "tap") {
        driver.Tap(rest);
    } else if (command == "type") {
        driver.Type(path, value);
    } else if (command == "slide") {
        driver.Slide(path, Number(value));
    } else if (command == "wait") {
        driver.Wait(Seconds(rest, 0));
    } else if (command == "away") {
        driver.Away(Seconds(rest, -kMostSeconds));
    } else if (command == "shot") {
        driver.Shot(std::string(rest));
    } else {
        throw std::invalid_argument("unknown command: " + std::string(command));
    }
    return "null";
}

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    try {
        // Execute's result is already JSON and goes in as it is, while the error below is plain
        // text and must be quoted and escaped.
        return R"({"ok":true,"value":)" + Execute(driver, line) + "}";
    } catch (const std::exception& error) {
        return R"({"ok":false,"error":)" + JsonWriter::Write(std::string(error.what())) + "}";
    }
}

}  // namespace tolmira
