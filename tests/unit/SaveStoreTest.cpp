#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <semaphore>

#include "core/Digest.h"
#include "core/Files.h"
#include "core/JsonReader.h"
#include "core/JsonWriter.h"
#include "state/Settings.h"
#include "support/GameTest.h"

namespace {

// Told of each file or folder just before it is flushed, on the thread that does so.
std::function<void(const std::filesystem::path&)> onFlush;
// What each flush fails with, or 0.
int flushError = 0;
bool hasLinks = true;

}  // namespace

// The linker sends the game's calls here; see CMakeLists.txt.
extern "C" {
int __real_fsync(int descriptor);
int __real_link(const char* from, const char* to);

int __wrap_fsync(int descriptor) {
    if (onFlush) onFlush(std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor)));
    if (flushError == 0) return __real_fsync(descriptor);
    errno = flushError;
    return -1;
}

int __wrap_link(const char* from, const char* to) {
    if (hasLinks) return __real_link(from, to);
    errno = EPERM;
    return -1;
}
}

namespace tolmira {
namespace {

using namespace std::chrono_literals;

class SaveStoreTest : public GameTest {
protected:
    SaveStoreTest() { LoadPlayer(); }
    ~SaveStoreTest() override {
        onFlush = nullptr;
        flushError = 0;
        hasLinks = true;
    }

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
    double CoinsInBackup() const { return SaveStore().ReadBackup().value().XB; }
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

TEST_F(SaveStoreTest, ASaveOrRollbackThatCannotTakeTheNameFails) {
    Save(1);
    Save(2);
    // Nothing, root included, can rename a file onto a folder.
    std::filesystem::remove(SavePath());
    std::filesystem::create_directories(SavePath() + "/inside");
    EXPECT_FALSE(Save(3));
    EXPECT_EQ(SaveStore().RollbackSave(), "回滚失败");
    EXPECT_EQ(CoinsInBackup(), 1);
    EXPECT_THAT(LogText(), HasSubstr("Error rolling back: "));
}

TEST_F(SaveStoreTest, AFullDiskOrAKillLeavesTheLatestSaveWhole) {
    Save(1);
    Save(2);
    EXPECT_EXIT((LimitFileSize(1000, SIG_IGN), std::_Exit(Save(3) ? 0 : 1)), testing::ExitedWithCode(1), "");
    EXPECT_EQ(SaveOnDisk().XB, 2);
    EXPECT_EXIT((LimitFileSize(1000, [](int) { std::raise(SIGKILL); }), Save(4)),
                testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(SaveOnDisk().XB, 2);
    EXPECT_EQ(CoinsInBackup(), 1);

    EXPECT_TRUE(Save(5));
    EXPECT_EQ(SaveOnDisk().XB, 5);
}

TEST_F(SaveStoreTest, TheNewSaveIsFlushedBeforeItTakesTheNameAndTheOldOneBecomesTheBackupUntouched) {
    Save(1);
    const std::optional<Files::Version> first = Files::VersionOf(SavePath());
    std::vector<std::pair<std::string, double>> flushes;
    onFlush = [&](const std::filesystem::path& path) {
        flushes.emplace_back(path.filename(), SaveOnDisk().XB);
    };
    Save(2);
    EXPECT_THAT(flushes, ElementsAre(testing::Pair("filestemp_kvdo_2.txt", 1),
                                     testing::Pair(std::filesystem::path(Folder()).filename().string(), 2)));
    EXPECT_EQ(Files::VersionOf(BackupPath()), first);
    EXPECT_NE(Files::VersionOf(SavePath()).value().Node, first.value().Node);

    hasLinks = false;
    Save(3);
    EXPECT_EQ(CoinsInBackup(), 2);
}

// A disk may find itself full, or fail, only when the file is flushed.
TEST_F(SaveStoreTest, AFlushThatFailsFailsTheSaveAndLeavesTheLastOne) {
    Save(1);
    flushError = EIO;
    EXPECT_FALSE(Save(2));
    flushError = 0;
    EXPECT_EQ(SaveOnDisk().XB, 1);
    EXPECT_FALSE(Files::Exists(SaveStore().tempSavePath2));
}

TEST_F(SaveStoreTest, ASlowDiskHoldsUpOnlyTheWritesThatAreReliedOn) {
    Save(1);
    std::binary_semaphore disk(0);
    std::vector<double> coinsAtFlush;
    onFlush = [&](const std::filesystem::path& path) {
        if (path.extension() != ".txt") return;
        EXPECT_TRUE(!coinsAtFlush.empty() || disk.try_acquire_for(20s));
        coinsAtFlush.push_back(GameSaveFile::SetFromSaveText(Files::Read(path)).value().XB);
    };
    for (const double coins : {2, 3}) {
        Clock::Advance(4s);
        CurrentPlayer().XB = coins;
        SaveStore().SaveInBackground();
    }
    EXPECT_EQ(SaveOnDisk().XB, 1);

    disk.release();
    EXPECT_TRUE(Save(4));
    EXPECT_THAT(coinsAtFlush, ElementsAre(2, 4));
    EXPECT_EQ(SaveOnDisk().XB, 4);
    EXPECT_EQ(CoinsInBackup(), 2);
}

TEST_F(SaveStoreTest, NoSideFileStopsTheSaving) {
    Save(1);
    for (const std::string& path : {BackupPath(), BackupPath() + ".new", LegacySavePath()}) {
        std::filesystem::remove(path);
        std::filesystem::create_directory(path);  // unreadable even for root
        EXPECT_TRUE(Save(CurrentPlayer().XB + 1)) << path;
        EXPECT_EQ(SaveOnDisk().XB, CurrentPlayer().XB);
        std::filesystem::remove(path);
    }
    EXPECT_THAT(LogText(), HasSubstr("Error making a backup: "));
    EXPECT_EQ(CoinsInBackup(), 3);
}

// With links or without, the last step of the backup is a rename onto its name. When that fails, the failure
// is told, and the backup is not taken for made: the next write makes it.
TEST_F(SaveStoreTest, ABackupWhoseLastStepFailsIsToldAndMadeByTheNextWrite) {
    const std::string told = "Error making a backup: " + BackupPath();
    for (const bool links : {true, false}) {
        hasLinks = links;
        Save(1);
        std::filesystem::remove(BackupPath());
        std::filesystem::create_directories(BackupPath() + "/inside");  // no file can be renamed onto it
        const std::string before = LogText();
        EXPECT_TRUE(Save(2));
        EXPECT_THAT(LogText().substr(before.size()), HasSubstr(told)) << links;
        std::filesystem::remove_all(BackupPath());
        EXPECT_TRUE(Save(3));
        EXPECT_EQ(CoinsInBackup(), 2) << links;
    }
}

TEST_F(SaveStoreTest, ASaveThatWasDamagedMeanwhileDoesNotReplaceTheBackup) {
    Save(1);
    Save(2);
    std::ofstream(SavePath()) << "damaged";
    Save(3);
    EXPECT_EQ(CoinsInBackup(), 1);
    // Nor does it become the only one.
    std::filesystem::remove(BackupPath());
    std::ofstream(SavePath()) << "damaged";
    Save(4);
    EXPECT_FALSE(Files::Exists(BackupPath()));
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

// Each of these would hold the start for seconds, for ever, or for gigabytes.
TEST_F(SaveStoreTest, AHostileSaveIsRefusedAtOnceAndStaysAsItIs) {
    const std::string whole = SaveStore().CreateSaveText();
    const std::size_t firstDigits = whole.find("\"s_digits\": \"") + 13;
    const auto withDigits = [&](int count) { return std::string(whole).insert(firstDigits, count, '7'); };
    const std::string hostile = withDigits(200000);
    Files::Replace(SavePath(), hostile);
    EXPECT_THROW(LoadPlayer(), DamagedSave);
    EXPECT_EQ(Files::Read(SavePath()), hostile);
    Files::Replace(SavePath(), withDigits(999));
    EXPECT_EQ(LoadPlayer().NewJB.Precision(), 1000);

    // Lists longer than the game makes them, and rows that hold few of their members: either would swell
    // many-fold on the next write.
    const auto withRows = [&](const std::string& list, std::size_t count, const std::string& row) {
        std::string rows = row;
        for (std::size_t more = 1; more < count; ++more) rows += "," + row;
        const std::size_t start = whole.find('"' + list + "\": [") + list.size() + 5;
        return std::string(whole).insert(start, whole[start] == ']' ? rows : rows + ",");
    };
    const std::string gem = JsonWriter::Write(EquipmentModel2{.Id = "1", .Type = 1, .QualityType = 1});
    for (const auto& [list, row, most] :
         {std::tuple<std::string, std::string, std::size_t>{"PlayerRecordList", "{}", 1000},
          {"PlayerFbList", "{}", 1000},
          {"EquipmentList", gem, 100'000}}) {
        Files::Replace(SavePath(), withRows(list, most - 3, row));
        EXPECT_NO_THROW(LoadPlayer()) << list;
        Files::Replace(SavePath(), withRows(list, most + 1, row));
        EXPECT_THROW(LoadPlayer(), DamagedSave) << list;
        EXPECT_THAT(LogText(), HasSubstr("a list of over " + std::to_string(most) + " rows"));
    }
    const std::string sparse = withRows("EquipmentList", 10'000, R"({"QualityType":1})");
    Files::Replace(SavePath(), sparse);
    EXPECT_THROW(LoadPlayer(), DamagedSave);
    EXPECT_THAT(LogText(), HasSubstr("would be written back as"));
    EXPECT_EQ(Files::Read(SavePath()), sparse);

    std::filesystem::resize_file(SavePath(), GameSaveFile::kLargestSave + 1);
    EXPECT_THROW(LoadPlayer(), DamagedSave);
    EXPECT_EQ(std::filesystem::file_size(SavePath()), GameSaveFile::kLargestSave + 1);
    std::filesystem::remove(SavePath());
    ASSERT_EQ(mkfifo(SavePath().c_str(), 0600), 0);
    EXPECT_THROW(LoadPlayer(), DamagedSave);
}

// A text of `blanks` blanks and then a save of `gems` gems that hold none of their members, under an id of
// `idLength` characters: each blank lengthens the text alone, and each character of the id the text and the
// record as it is written back.
std::string SparseSave(std::size_t gems, std::size_t idLength, std::size_t blanks) {
    std::string text(blanks, ' ');
    text += R"({"Id":")" + std::string(idLength, 'i') + R"(","EquipmentList":[{})";
    for (std::size_t gem = 1; gem < gems; ++gem) text += ",{}";
    return text + "]}\nCheatKey:99999 ";
}

std::size_t WrittenBack(const std::string& text) {
    const std::size_t first = text.find('{');
    const auto record = JsonReader::Read<GameFileModel2>(text.substr(first, text.rfind('}') + 1 - first));
    return JsonWriter::Write(record, JsonWriter::Layout::Indented).size();
}

// The record of a save may be written back as JSON up to four times as long as the save, or up to 1 MiB.
TEST_F(SaveStoreTest, ASaveMayComeBackFourTimesAsLongOrAsLongAsOneMebibyte) {
    static constexpr std::size_t kMebibyte = std::size_t{1} << 20;
    // A text that comes back `over` bytes longer than four times its length, which lies beyond 1 MiB.
    const auto fourTimes = [](std::size_t over) {
        const std::size_t gems = 20'000;
        const std::size_t start = WrittenBack(SparseSave(gems, 0, 0));
        const std::size_t idLength = (4 - (start + 4 - over) % 4) % 4;
        const std::size_t written = start + idLength;
        const std::size_t blanks = (written - over) / 4 - SparseSave(gems, idLength, 0).size();
        std::string text = SparseSave(gems, idLength, blanks);
        EXPECT_EQ(WrittenBack(text), 4 * text.size() + over);
        EXPECT_GT(WrittenBack(text), kMebibyte);
        return text;
    };
    // A text far shorter than a quarter of what it comes back as: `over` bytes longer than 1 MiB.
    const auto oneMebibyte = [](std::size_t over) {
        const std::size_t row = WrittenBack(SparseSave(2, 0, 0)) - WrittenBack(SparseSave(1, 0, 0));
        const std::size_t gems = (kMebibyte - WrittenBack(SparseSave(1, 0, 0))) / row + 1;
        std::string text = SparseSave(gems, kMebibyte + over - WrittenBack(SparseSave(gems, 0, 0)), 0);
        EXPECT_EQ(WrittenBack(text), kMebibyte + over);
        EXPECT_LT(4 * text.size(), WrittenBack(text));
        return text;
    };
    EXPECT_NO_THROW(GameSaveFile::SetFromSaveText(fourTimes(0)));
    EXPECT_NO_THROW(GameSaveFile::SetFromSaveText(oneMebibyte(0)));
    for (const std::string& swollen : {fourTimes(1), oneMebibyte(1)}) {
        EXPECT_THROW(GameSaveFile::SetFromSaveText(swollen), DamagedSave);
        // Nor does any write put it in the place of the save.
        EXPECT_FALSE(SaveStore().SaveFileNew(swollen, GameSaveFile::kTextFile));
        EXPECT_FALSE(Files::Exists(SavePath()));
    }
    EXPECT_THAT(LogText(), HasSubstr("would be written back as " + std::to_string(kMebibyte + 1)));
}

TEST_F(SaveStoreTest, NothingThatWouldNotReadBackIsWritten) {
    Save(1);
    Save(2);
    CurrentPlayer().PlayerRecordList.resize(1001);
    EXPECT_FALSE(Save(3));
    CurrentPlayer().PlayerRecordList.clear();
    CurrentPlayer().NewJB = BigValue::FromDigits(std::string(1001, '7'), 0).value();
    Clock::Advance(4s);
    SaveStore().SaveInBackground();
    SaveStore().FinishWrite();
    EXPECT_FALSE(SaveStore().SaveFileNew(SaveStore().CreateSaveText(), GameSaveFile::kTextFile));
    EXPECT_FALSE(SaveStore().SaveFileNew("no legacy save", GameSaveFile::kLegacyFile));

    EXPECT_EQ(SaveOnDisk().XB, 2);
    EXPECT_EQ(CoinsInBackup(), 1);
    EXPECT_FALSE(Files::Exists(SaveStore().tempSavePath2));
    EXPECT_FALSE(Files::Exists(LegacySavePath()));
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
