#pragma once

#include <system_error>

namespace tolmira::FileLock {

// What became of a try to lock a file for this process alone.
enum class Outcome {
    Taken,
    Held,         // by another process, or another open file of this one
    Unsupported,  // on a file system without locks, such as a network one whose server has no lock service
    Failed,
};

// Tries the exclusive lock of flock() on an open file once, without waiting, and again when a signal cuts the
// try short. `error` says why the lock is not taken. The system lifts the lock when the process ends, however
// it ends.
Outcome TryExclusive(int descriptor, std::error_code& error);

}  // namespace tolmira::FileLock
