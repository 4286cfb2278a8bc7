#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "play/PlayTest.h"

namespace tolmira {
namespace {

const std::string kCannotSave = "存档失败，请检查存储空间";

class DiskFaults : public PlayTest {
protected:
    void ExpectPlayToOutlast(const std::function<void(bool)>& setFault) {
        Play();
        game->Wait(10);
        const std::string save = Files::Read(SavePath());
        const std::string backup = Files::Read(SavePath() + ".bak");
        const BigValue gold = CurrentPlayer().NewJB;

        setFault(true);
        game->Wait(20);
        setFault(false);
        EXPECT_THAT(LogText(), HasSubstr("Error saving game: "));
        EXPECT_THAT(game->Toasts(), ElementsAre(kCannotSave));
        EXPECT_EQ(Files::Read(SavePath()), save);
        EXPECT_EQ(Files::Read(SavePath() + ".bak"), backup);
        EXPECT_GT(CurrentPlayer().NewJB, gold);

        game->Wait(5);
        EXPECT_GT(SaveOnDisk().NewJB, gold);

        setFault(true);
        game->Wait(5);
        setFault(false);
        EXPECT_THAT(game->Toasts(), ElementsAre(kCannotSave));
    }
};

// A limit on the size of files cuts a write short just as a full disk does.
TEST_F(DiskFaults, AFullDiskLeavesTheSaveWholeAndSavingResumes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    ExpectPlayToOutlast([&](bool isFull) {
        const rlimit limit{isFull ? 1000 : usual.rlim_cur, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
}

TEST_F(DiskFaults, AReadOnlyFolderLeavesTheSaveWholeAndSavingResumes) {
    constexpr uid_t kNobody = 65534;
    ExpectPlayToOutlast([&](bool isReadOnly) {
        // Permissions do not bind root.
        if (getuid() == 0) {
            ASSERT_EQ(seteuid(isReadOnly ? kNobody : 0), 0);
        } else {
            chmod(Folder().c_str(), isReadOnly ? 0555 : 0755);
        }
    });
}

}  // namespace
}  // namespace tolmira
