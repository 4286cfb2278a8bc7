#include <cerrno>
#include <climits>
#include <filesystem>
#include <tuple>

#include "app/DataFolder.h"
#include "app/StartFailure.h"
#include "platform/local/LocalBackend.h"
#include "platform/local/LocalFailures.h"
#include "play/PlayTest.h"

namespace {

// What flock fails with, and how many more times, while a test sets them.
int lockError = 0;
int lockFailuresLeft = 0;

}  // namespace

// Stands between the game and the call, to fail it (the link's --wrap).
extern "C" {
int __real_flock(int descriptor, int operation);

int __wrap_flock(int descriptor, int operation) {
    if (lockFailuresLeft == 0) return __real_flock(descriptor, operation);
    --lockFailuresLeft;
    errno = lockError;
    return -1;
}
}

namespace tolmira {
namespace {

constexpr int kAlways = INT_MAX;

using DataFolders = PlayTest;
using testing::Not;

// Each way in which flock can fail: `Failures` times with `Error`.
struct LockFault {
    int Error;
    int Failures;
};

void FailLocks(LockFault fault) {
    lockError = fault.Error;
    lockFailuresLeft = fault.Failures;
}

TEST_F(DataFolders, AGameKeepsInItOnlyWhatItUses) {
    Play();
    game->Wait(5);
    EXPECT_TRUE(std::filesystem::is_regular_file(SavePath()));
    EXPECT_FALSE(Files::Exists(Folder() + "/files"));
}

// Without locks the game runs on and says so; a lock that another game holds, or any other fault of the lock,
// stops the start, saying why.
TEST_F(DataFolders, OneThatCannotBeLockedIsUsedAndALockThatFailsIsRefused) {
    const auto unlocked = [](const std::string& reason) {
        return "cannot be locked (" + reason + "), so a second game in it would not be turned away";
    };
    const std::tuple<LockFault, bool, std::string> cases[] = {
        {{EINTR, 1}, false, ""},
        {{EWOULDBLOCK, kAlways}, true, "another game is already running in " + Folder()},
        {{ENOLCK, kAlways}, false, unlocked("No locks available")},
        {{EOPNOTSUPP, kAlways}, false, unlocked("Operation not supported")},
        {{ENOSYS, kAlways}, false, unlocked("Function not implemented")},
        {{EIO, kAlways}, true, "cannot lock the data folder " + Folder() + ": Input/output error"},
    };
    for (const auto& [fault, isRefused, told] : cases) {
        SCOPED_TRACE(fault.Error);
        const std::size_t logged = LogText().size();
        FailLocks(fault);
        std::string refusal;
        try {
            const DataFolder folder(Folder());
        } catch (const StartFailure& failure) {
            refusal = failure.what();
        }
        FailLocks({0, 0});
        EXPECT_EQ(!refusal.empty(), isRefused);
        const std::string said = isRefused ? refusal : LogText().substr(logged);
        EXPECT_THAT(said, told.empty() ? testing::Matcher<std::string>(IsEmpty()) : HasSubstr(told));
    }
}

// The first call on a damaged database, which replaces it under the services' lock: what it tells the player
// when it fails.
std::string FirstCallOnADamagedDatabase(const std::string& folder) {
    Settings settings = Settings::WithOverrides("{}");
    settings.localServices.folder = folder;
    Files::Replace(folder + "/services.sqlite", std::string(8192, 'x'));
    LocalBackend backend(settings);
    try {
        backend
            .RunBefore(std::chrono::steady_clock::now() + std::chrono::minutes(1),
                       [](Database& database, const auto&) { return database.Run("SELECT * FROM users"); })
            .value();
        return "replaced";
    } catch (const StoreError& error) {
        return error.what();
    }
}

// Without locks the database is replaced all the same, since only another game of the same account could
// replace it too; a lock held past the services' patience, or any other fault, fails the call in the
// player's words, and the log says what the system said.
TEST_F(DataFolders, EachFaultOfTheServicesLockIsToldApart) {
    const std::string folder = Folder() + "/services";
    std::filesystem::create_directories(folder);
    const std::tuple<LockFault, std::string, std::string> cases[] = {
        {{EINTR, 1}, "replaced", ""},
        {{EWOULDBLOCK, kAlways}, LocalFailures::kFolderHeld, "services.lock is held by another process"},
        {{ENOLCK, kAlways}, "replaced", "services.lock cannot be locked (No locks available)"},
        {{EOPNOTSUPP, kAlways}, "replaced", "services.lock cannot be locked (Operation not supported)"},
        {{ENOSYS, kAlways}, "replaced", "services.lock cannot be locked (Function not implemented)"},
        {{EIO, kAlways},
         LocalFailures::kFailed,
         "cannot lock " + folder + "/services.lock: Input/output error"},
    };
    for (const auto& [fault, result, logged] : cases) {
        SCOPED_TRACE(fault.Error);
        const std::size_t before = LogText().size();
        FailLocks(fault);
        EXPECT_EQ(FirstCallOnADamagedDatabase(folder), result);
        FailLocks({0, 0});
        EXPECT_THAT(LogText().substr(before), logged.empty()
                                                  ? testing::Matcher<std::string>(Not(HasSubstr(".lock")))
                                                  : HasSubstr(logged));
    }

    std::filesystem::remove(folder + "/services.lock");
    std::filesystem::create_directory(folder + "/services.lock");
    const std::size_t before = LogText().size();
    EXPECT_EQ(FirstCallOnADamagedDatabase(folder), LocalFailures::kFailed);
    EXPECT_THAT(LogText().substr(before),
                HasSubstr("cannot open " + folder + "/services.lock: Is a directory"));
}

}  // namespace
}  // namespace tolmira
