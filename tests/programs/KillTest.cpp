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
        const DateTime start = SaveOnDisk().LastModifyTime.Or({});
        Process game("tolmira-drive --now '" + FormatDateTime(start) + "' --data-dir " + Folder() + " <" +
                     Folder() + "/commands");
        ASSERT_TRUE(game.ReadUntil(kSaved)) << "round " << round << " did not start";
        std::this_thread::sleep_for(std::chrono::microseconds(Random::Range(0, 20000)));
        game.Signal(SIGKILL);
        int finished = 1;
        while (game.ReadUntil(kSaved)) ++finished;

        const GameFileModel2 loaded = SaveOnDisk();
        ASSERT_THAT((loaded.LastModifyTime.Or({}) - start) / kBetweenWrites,
                    testing::AnyOf(finished, finished + 1));
        ASSERT_GE(loaded.EquipmentList.size(), 1500);
        ASSERT_TRUE(GameSaveFile::SetFromSaveText(Files::Read(SavePath() + ".bak")));
        caughtWriting += Files::Exists(Folder() + "/filestemp_kvdo_2.txt") ? 1 : 0;
    }
    std::printf("%d kills, %d of them with a temporary file on the disk\n", rounds, caughtWriting);
}

}  // namespace
}  // namespace tolmira
