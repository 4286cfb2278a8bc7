/*
 * Passes a message to the sink, or to standard error with a prefix for its level, under one mutex.
 */
#include "core/Log.h"

#include <iostream>
#include <mutex>
#include <string>

namespace tolmira::Log {
namespace {

std::mutex mutex;
Sink currentSink;

}  // namespace

void Write(Level level, std::string_view message) {
    const std::scoped_lock lock(mutex);
    // The lock is held during the call, so a sink must not log or call SetSink.
    if (currentSink) return currentSink(level, message);
    std::string line = level == Level::Info ? "" : level == Level::Error ? "error: " : "exception: ";
    std::cerr << line.append(message).append("\n");
}

void SetSink(Sink sink) {
    const std::scoped_lock lock(mutex);
    currentSink = std::move(sink);
}

}  // namespace tolmira::Log
