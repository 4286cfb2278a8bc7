/*
 * Makes saving fail while the game runs, in three ways, and once removes the data folder
 * altogether. ExpectPlayToOutlast holds the course that the three share: play, switch the fault on
 * and off, compare the files, see saving resume, then bring the fault back. Each test passes in a
 * function that sets or lifts its own fault. Throughout, play must go on and the last good save
 * must stay whole.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "play/PlayTest.h"

namespace tolmira {
namespace {

class DiskFaults : public PlayTest {
protected:
    // The toast names the fault's cause.
    void ExpectPlayToOutlast(const std::string& told, const std::function<void(bool)>& setFault) {
        Play();
        game->Wait(10);
        const std::string save = Files::Read(SavePath());
        const std::string backup = Files::Read(SavePath() + ".bak");
        const BigValue gold = CurrentPlayer().NewJB;

        setFault(true);
        // Long enough for several failed saves, which together may give one toast.
        game->Wait(20);
        // Lifted before anything is read, since some faults would bind the test as well: with
        // another user id it could not read the folder.
        setFault(false);
        EXPECT_THAT(LogText(), HasSubstr("Error saving game: "));
        EXPECT_THAT(game->Toasts(), ElementsAre(told));
        EXPECT_EQ(Files::Read(SavePath()), save);
        EXPECT_EQ(Files::Read(SavePath() + ".bak"), backup);
        EXPECT_GT(CurrentPlayer().NewJB, gold);

        game->Wait(5);
        EXPECT_GT(SaveOnDisk().NewJB, gold);

        setFault(true);
        game->Wait(5);
        setFault(false);
        // The successful save in between ended the first fault, so the second is told anew.
        EXPECT_THAT(game->Toasts(), ElementsAre(told));
    }
};

// A limit on the size of files cuts a write short just as a full disk does.
TEST_F(DiskFaults, AFullDiskLeavesTheSaveWholeAndSavingResumes) {
    // By default the signal for an oversized file ends the process. Ignored, it lets the write
    // return an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    ExpectPlayToOutlast("存档失败，请检查存储空间", [&](bool isFull) {
        // Lowers the soft limit alone. The hard one stays, so the soft one can be raised again
        // without privileges.
        const rlimit limit{isFull ? 1000 : usual.rlim_cur, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
}

TEST_F(DiskFaults, AReadOnlyFolderLeavesTheSaveWholeAndSavingResumes) {
    constexpr uid_t kNobody = 65534;
    ExpectPlayToOutlast("存档失败，没有写入存档文件夹的权限", [&](bool isReadOnly) {
        // Permissions do not bind root.
        if (getuid() == 0) {
            // Changes the effective user only. The real one stays root, which is what allows the
            // way back and keeps the test above true.
            ASSERT_EQ(seteuid(isReadOnly ? kNobody : 0), 0);
        } else {
            chmod(Folder().c_str(), isReadOnly ? 0555 : 0755);
        }
    });
}

// However it came to be, a record that would not read back must not replace the save that does.
TEST_F(DiskFaults, ARecordThatWouldNotReadBackLeavesTheSaveWholeAndSavingResumes) {
    std::vector<PlayerRecordModel2> kept;
    ExpectPlayToOutlast("存档失败，无法写入存档文件夹", [&](bool isOverlong) {
        std::vector<PlayerRecordModel2>& records = CurrentPlayer().PlayerRecordList;
        // Puts the real records aside, to be restored when the fault is lifted.
        if (isOverlong) kept = std::exchange(records, std::vector<PlayerRecordModel2>(1001));
        if (!isOverlong) records = kept;
    });
}

TEST_F(DiskFaults, ADataFolderRemovedUnderTheGameIsMadeAgainByTheNextWrite) {
    Play();
    game->Wait(5);
    const BigValue gold = CurrentPlayer().NewJB;
    std::filesystem::remove_all(Folder());
    game->Wait(5);
    EXPECT_THAT(game->Toasts(), IsEmpty());
    EXPECT_GE(SaveOnDisk().NewJB, gold);
    struct stat status = {};
    ASSERT_EQ(stat(Folder().c_str(), &status), 0);
    // The folder and the save are made again for their owner alone.
    EXPECT_EQ(status.st_mode & 0777, 0700);
    ASSERT_EQ(stat(SavePath().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600);
}

}  // namespace
}  // namespace tolmira
