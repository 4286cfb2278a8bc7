/*
 * Makes one non-blocking flock() attempt, repeated only after a signal, and sorts its errno into
 * an Outcome.
 */
#include "core/FileLock.h"

#include <sys/file.h>

#include <cerrno>

namespace tolmira::FileLock {

Outcome TryExclusive(int descriptor, std::error_code& error) {
    error.clear();
    while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        error = std::error_code(errno, std::generic_category());
        switch (error.value()) {
            case EINTR: continue;
            case EWOULDBLOCK: return Outcome::Held;
            case ENOLCK:
            case EOPNOTSUPP:
            case ENOSYS: return Outcome::Unsupported;
            default: return Outcome::Failed;
        }
    }
    // An interrupted try before this one may have left EINTR in `error`.
    error.clear();
    return Outcome::Taken;
}

}  // namespace tolmira::FileLock
