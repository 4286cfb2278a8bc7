#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "core/Digest.h"
#include "core/Files.h"
#include "state/Settings.h"
#include "support/GameTest.h"

namespace tolmira {
namespace {

using namespace std::chrono_literals;

class SaveStoreTest : public GameTest {
protected:
    SaveStoreTest() { LoadPlayer(); }

    // Star coins tell one save from another.
    static bool Save(double coins, bool isForced = true) {
        CurrentPlayer().XB = coins;
        return SaveStore().SaveFileNew(isForced);
    }

    // A write past `bytes` fails, or kills the process, as `onExcess` says.
    static void LimitFileSize(rlim_t bytes, void (*onExcess)(int)) {
        std::signal(SIGXFSZ, onExcess);
        const rlimit limit{bytes, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    std::string BackupPath() const { return SavePath() + ".bak"; }
};

TEST_F(SaveStoreTest, TheTextIsWarningRecordAndCode) {
    Settings::Use(Settings::WithOverrides(R"({"integritySalt":"Salt1234"})"));
    EXPECT_EQ(GameSaveFile::GenerateCheatKeyFromJson("{\n\t\"a b\u3000\u2028\x7f舰\": 1}"),
              "wYbwniSE4RBu6S5AcdZkA2PvaL2ERYUJAzTYekzQx4M=");

    CurrentPlayer().AwardCodeList.assign(5000, "舰队");
    const std::string text = SaveStore().CreateSaveText();
    std::string json = text.substr(text.find('{'), text.rfind('}') + 1 - text.find('{'));
    const std::string head =
        "Editing the save can result in corrupted data or unexpected behaviour, proceed with caution.\n"
        "It will also mark your game as cheated forever.\n" +
        json;
    std::erase_if(json, [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
    EXPECT_TRUE(text == head + "\nCheatKey:99999 " + Digest::ToBase64(Digest::Sha256(json + "Salt1234")));
}

TEST_F(SaveStoreTest, WritesAreThrottledButNotByAStampInTheFuture) {
    Save(1);
    Clock::Advance(3s);
    Save(2, false);
    EXPECT_EQ(SaveOnDisk().XB, 1);
    Clock::Advance(1s);
    Save(3, false);
    EXPECT_EQ(SaveOnDisk().XB, 3);
    Clock::Advance(-48h);
    Save(4, false);
    EXPECT_EQ(SaveOnDisk().XB, 4);
}

TEST_F(SaveStoreTest, RollsBackToTheWriteBeforeUnlessThatIsMissingOrDamaged) {
    Save(1);
    EXPECT_EQ(SaveStore().RollbackSave(), "无存档，回滚失败");
    Save(2);
    EXPECT_FALSE(Files::Exists(SaveStore().tempSavePath2));
    EXPECT_EQ(SaveStore().RollbackSave(), "回滚成功");
    EXPECT_EQ(SaveOnDisk().XB, 1);

    Files::Replace(BackupPath(), Files::Read(SavePath()).substr(0, 2000));
    EXPECT_EQ(SaveStore().RollbackSave(), "无存档，回滚失败");
    EXPECT_EQ(SaveOnDisk().XB, 1);
}

TEST_F(SaveStoreTest, AFullDiskOrAKillLeavesTheLatestSaveWhole) {
    Save(1);
    Save(2);
    EXPECT_EXIT((LimitFileSize(1000, SIG_IGN), std::_Exit(Save(3) ? 0 : 1)), testing::ExitedWithCode(1), "");
    EXPECT_EQ(SaveOnDisk().XB, 2);
    EXPECT_EXIT((LimitFileSize(1000, [](int) { std::raise(SIGKILL); }), Save(4)),
                testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(SaveOnDisk().XB, 2);
    EXPECT_EQ(GameSaveFile::SetFromSaveText(Files::Read(BackupPath())).value().XB, 1);

    EXPECT_TRUE(Save(5));
    EXPECT_EQ(SaveOnDisk().XB, 5);
}

TEST_F(SaveStoreTest, ASaveThatGivesNoRecordIsDamagedAndStaysAsItIs) {
    const std::string whole = SaveStore().CreateSaveText();
    Files::Replace(LegacySavePath(), TestData("legacy-save.bin"));
    for (const std::string& text :
         {std::string(), whole.substr(0, whole.rfind('}') + 16), whole.substr(0, 3000),
          "} {" + std::string(20, ' '), "{no}" + std::string(20, ' ')}) {
        Files::Replace(SavePath(), text);
        EXPECT_THAT([&] { LoadPlayer(); }, testing::ThrowsMessage<DamagedSave>(testing::StrEq("存档异常")));
        EXPECT_FALSE(Context().Player);
        EXPECT_EQ(Files::Read(SavePath()), text);
    }
    std::filesystem::remove(SavePath());
    std::filesystem::create_directory(SavePath());
    EXPECT_THROW(LoadPlayer(), DamagedSave);
}

TEST_F(SaveStoreTest, RawBytesGoToTheFileNamed) {
    EXPECT_FALSE(SaveStore().ReadFile1(2));
    EXPECT_THAT(LogText(), HasSubstr("Error loading game: "));

    SaveStore().SaveFileNew(TestData("legacy-save.bin"), 1);
    SaveStore().SaveFileNew("\xEF\xBB\xBF{\"XB\":9}\nCheatKey:99999 ", 2);
    EXPECT_EQ(SaveStore().ReadFile1(1).value().XB, 860);
    EXPECT_EQ(SaveStore().ReadFile1(2).value().XB, 9);
    EXPECT_FALSE(SaveStore().ReadFile1(3));

    SaveStore().DeleteFile();
    EXPECT_FALSE(SaveStore().IsExistFile());
    EXPECT_TRUE(Files::Exists(LegacySavePath() + ".bak"));
}

}  // namespace
}  // namespace tolmira
