/*
 * Prepares the process for the game: the mode of new files, the signals, the limit of open files
 * and the environment of Qt Multimedia. The signal handler only sets one atomic flag, which
 * IsEndRequested reads and nothing here clears, so an event loop has to poll it.
 */
#include "app/ProcessSettings.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <QLoggingCategory>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <system_error>

#include "core/Log.h"

namespace tolmira::ProcessSettings {
namespace {

// Lock-free, so that a signal handler may set it.
std::atomic<bool> endRequested = false;
static_assert(std::atomic<bool>::is_always_lock_free);

// Raising the soft limit as far as the hard one needs no privileges. A failure is logged and the
// start goes on.
void RaiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) {
        const std::error_code error(errno, std::generic_category());
        Log::Error("cannot raise the limit of open files: " + error.message());
    }
}

// QT_LOGGING_RULES can show the back end's lines again.
void QuietenMultimediaStart() {
    for (const char* accelerators :
         {"QT_FFMPEG_DECODING_HW_DEVICE_TYPES", "QT_FFMPEG_ENCODING_HW_DEVICE_TYPES"})
        if (!qEnvironmentVariableIsSet(accelerators)) qputenv(accelerators, "");
    QLoggingCategory::setFilterRules("qt.multimedia.ffmpeg*.info=false");
}

}  // namespace

void Make(Signals onSignals) {
    // New files lose all permissions of group and others: a requested 0666 becomes 0600.
    umask(S_IRWXG | S_IRWXO);
    std::signal(SIGXFSZ, SIG_IGN);
    RaiseOpenFileLimit();
    QuietenMultimediaStart();
    if (onSignals == Signals::End) {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP})
            std::signal(signal, [](int) { endRequested = true; });
    }
}

bool IsEndRequested() {
    return endRequested;
}

}  // namespace tolmira::ProcessSettings
