/*
 * Runs the driver program on a save of 1500 items and checks what it leaves on the disk. One test
 * kills it at random moments and compares the time in the save with the number of success lines it
 * printed. The other caps the size of its files and expects a message, a normal exit and an
 * untouched save.
 */
#include <thread>

#include "core/Files.h"
#include "core/Random.h"
#include "core/Text.h"
#include "programs/Process.h"
#include "support/GameTest.h"

namespace tolmira {
namespace {

const std::string kSaved = "Game saved successfully.";
constexpr std::chrono::seconds kBetweenWrites{4};

using Kills = GameTest;

// The driver runs through game time as fast as it can, so with a large save it does little else but write.
// TOLMIRA_KILLS sets the number of rounds.
TEST_F(Kills, ARestartLoadsTheLastFinishedWriteOrTheOneInProgress) {
    const char* wanted = std::getenv("TOLMIRA_KILLS");
    const int rounds = ParseInt(wanted ? wanted : "").value_or(25);
    WriteSave(
        [](GameFileModel2& player) { player.EquipmentList.assign(1500, {.Type = 1, .QualityType = 1}); });
    Files::Replace(Folder() + "/commands", "tap 公告弹出框/确认按钮btn\ntap 开始游戏\nwait 1000000\n");

    int caughtWriting = 0;
    for (int round = 0; round < rounds; ++round) {
        // Read before the program starts, since the program overwrites the save.
        const DateTime start = SaveOnDisk().LastModifyTime.Or({});
        Process game("tolmira-drive --now '" + FormatDateTime(start) + "' --data-dir " + Folder() + " <" +
                     Folder() + "/commands");
        ASSERT_TRUE(game.ReadUntil(kSaved)) << "round " << round << " did not start";
        std::this_thread::sleep_for(std::chrono::microseconds(Random::Range(0, 20000)));
        game.Signal(SIGKILL);
        // ReadUntil above took the first line. Lines still in the pipe outlive the process, so
        // they can be counted after the kill.
        int finished = 1;
        while (game.ReadUntil(kSaved)) ++finished;

        const GameFileModel2 loaded = SaveOnDisk();
        // After 3 lines the save is 12 s past the start, or 16 s when the kill fell between the
        // fourth write and its line.
        ASSERT_THAT((loaded.LastModifyTime.Or({}) - start) / kBetweenWrites,
                    testing::AnyOf(finished, finished + 1));
        ASSERT_GE(loaded.EquipmentList.size(), 1500);
        ASSERT_TRUE(GameSaveFile::SetFromSaveText(Files::Read(SavePath() + ".bak")));
        caughtWriting += Files::Exists(Folder() + "/filestemp_kvdo_2.txt") ? 1 : 0;
    }
    std::printf("%d kills, %d of them with a temporary file on the disk\n", rounds, caughtWriting);
}

// Past the limit, a write fails as on a full disk, and the game goes on.
TEST_F(Kills, ALimitOnTheSizeOfFilesFailsTheWriteAndKillsNothing) {
    WriteSave(
        [](GameFileModel2& player) { player.EquipmentList.assign(1500, {.Type = 1, .QualityType = 1}); });
    const std::string save = Files::Read(SavePath());
    Files::Replace(Folder() + "/commands", "tap 公告弹出框/确认按钮btn\ntap 开始游戏\nwait 10\ntoasts\n");
    // The limit is half the size of the save, so a full one cannot fit. It does not apply to the
    // output, which is a pipe.
    Process game("tolmira-drive --now '" + FormatDateTime(SaveOnDisk().LastModifyTime.Or({})) +
                     "' --data-dir " + Folder() + " <" + Folder() + "/commands",
                 "prlimit --fsize=" + std::to_string(save.size() / 2));
    // Read to the end before Wait(), or a full pipe could block the program.
    const std::string output = game.ReadRest();
    EXPECT_THAT(output, testing::HasSubstr(R"("存档失败，请检查存储空间"]})")) << output;
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_EQ(Files::Read(SavePath()), save);
    EXPECT_FALSE(Files::Exists(Folder() + "/filestemp_kvdo_2.txt"));
}

}  // namespace
}  // namespace tolmira
