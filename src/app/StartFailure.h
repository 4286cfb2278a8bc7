#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace tolmira {

// A reason why the game cannot start, told twice: what() in one line for standard error, and ForPlayer() in
// Chinese for the window that ShowStartFailure opens.
class StartFailure : public std::runtime_error {
public:
    StartFailure(const std::string& reason, std::string forPlayer)
        : std::runtime_error(reason), forPlayer_(std::move(forPlayer)) {}

    const std::string& ForPlayer() const { return forPlayer_; }

private:
    std::string forPlayer_;
};

// Tells the player in a small window why the game did not start, and returns once they close it or a signal
// asks the game to end. The reason is already on standard error by then: with no display, or with one that
// nobody sees, it returns at once.
// `program` is the program's path, for Qt.
void ShowStartFailure(const std::exception& error, char* program) noexcept;

}  // namespace tolmira
