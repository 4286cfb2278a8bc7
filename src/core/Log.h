#pragma once

#include <exception>
#include <functional>
#include <string_view>

// The diagnostic log: standard error, unless a sink is set. Safe on any thread.
namespace tolmira::Log {

// Error is a failure that the game expects and handles; Exception is one that no code was ready for.
enum class Level { Info, Error, Exception };
using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view message);
// An empty sink restores standard error.
void SetSink(Sink sink);

inline void Info(std::string_view message) {
    Write(Level::Info, message);
}

inline void Error(std::string_view message) {
    Write(Level::Error, message);
}

// Runs `call`; an exception ends that one call and is logged.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Write(Level::Exception, error.what());
    }
}

}  // namespace tolmira::Log
