#include <cerrno>
#include <filesystem>
#include <tuple>

#include "app/DataFolder.h"
#include "app/StartFailure.h"
#include "play/PlayTest.h"

namespace {

// What flock fails with while a test sets it.
int lockError = 0;

}  // namespace

// Stands between the game and the call, to fail it (the link's --wrap).
extern "C" {
int __real_flock(int descriptor, int operation);

int __wrap_flock(int descriptor, int operation) {
    if (lockError == 0) return __real_flock(descriptor, operation);
    errno = lockError;
    return -1;
}
}

namespace tolmira {
namespace {

using DataFolders = PlayTest;

TEST_F(DataFolders, AGameKeepsInItOnlyWhatItUses) {
    Play();
    game->Wait(5);
    EXPECT_TRUE(std::filesystem::is_regular_file(SavePath()));
    EXPECT_FALSE(Files::Exists(Folder() + "/files"));
}

// Without locks the game runs on and says so; any other fault of the lock stops the start, saying why.
TEST_F(DataFolders, OneThatCannotBeLockedIsUsedAndALockThatFailsIsRefused) {
    const std::tuple<int, bool, std::string> cases[] = {
        {ENOLCK, false,
         "cannot be locked (No locks available), so a second game in it would not be turned away"},
        {EIO, true, "cannot lock the data folder " + Folder() + ": Input/output error"},
    };
    for (const auto& [error, isRefused, told] : cases) {
        lockError = error;
        std::string refusal;
        try {
            const DataFolder folder(Folder());
        } catch (const StartFailure& failure) {
            refusal = failure.what();
        }
        lockError = 0;
        EXPECT_EQ(!refusal.empty(), isRefused) << error;
        EXPECT_THAT(isRefused ? refusal : LogText(), HasSubstr(told)) << error;
    }
}

}  // namespace
}  // namespace tolmira
