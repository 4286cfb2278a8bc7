/*
 * Drives the game from its start screen through sign-in, refusals, save deletion and rollback, and
 * checks the toasts, the log and the files left on disk. The fixture adds to PlayTest a way to
 * press a button and confirm its box, and a way to put SQL to the services database. Tests usually
 * write settings or a save first, then launch, and reset the game before they alter the files it
 * uses. Two tests leave the screen out and work on Database and LocalBackend directly, with
 * threads that compete for one file.
 */
#include <filesystem>
#include <latch>
#include <thread>

#include "core/ScratchFolder.h"
#include "platform/local/Database.h"
#include "platform/local/LocalBackend.h"
#include "play/PlayTest.h"

namespace tolmira {
namespace {

const std::string kStart = "开始界面/按钮/开始游戏";
// The same id stands in the bannedUsers list further down, so the account that signs in there is
// the banned one.
const std::string kAccount = R"("accountId": "0123456789abcdef01234567")";

class StartScreen : public PlayTest {
protected:
    // Presses a button of the start screen and then the confirm button of the box it opens. The
    // toasts so far, such as that of the sign-in, are read and dropped in between, so a test that
    // reads them next finds only what the confirmation raised.
    void Confirm(const std::string& button, const std::string& box) {
        game->Tap("开始界面/按钮/" + button);
        game->Toasts();
        game->Tap(box + "/确认按钮btn");
    }

    std::string ServicesPath() const { return Folder() + "/services/services.sqlite"; }

    // Opens a connection for this one statement and lets it go with the expression, so none stays
    // open between calls. Cells are compared as text: a count of one is "1".
    std::vector<Database::Row> AskServices(const char* sql) { return Database(ServicesPath()).Run(sql); }
};

bool IsOwnersAlone(const std::filesystem::path& file) {
    using std::filesystem::perms;
    // Masks the mode with the bits of group and others: 0600 and 0700 leave nothing and pass,
    // while 0640 leaves 0040 and fails.
    return (std::filesystem::status(file).permissions() & (perms::group_all | perms::others_all)) ==
           perms::none;
}

// The names of the damaged databases that were set aside in the folder.
std::vector<std::string> SetAside(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().filename().string().starts_with("services-damaged-"))
            names.push_back(file.path().filename().string());
    }
    // A directory_iterator promises no order, and a caller takes back() as the newest. The names
    // sort as text, which agrees with their numbers as long as these have one digit.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(StartScreen, TheAnnouncementShowsUntilItIsConfirmed) {
    // Two starts that do not confirm the box both show it, so having been shown once is not enough
    // to put it away.
    for (int start = 0; start < 2; ++start) EXPECT_TRUE(Driver({Folder()}).Shown("公告弹出框"));
    Launch();
    // The game ends first, so that the next driver starts from what was left in the folder.
    game.reset();
    EXPECT_FALSE(Driver({Folder()}).Shown("公告弹出框"));
}

TEST_F(StartScreen, SigningInNamesThePlayerAndKeepsTheTokenToItself) {
    UseSettings(R"({"localServices": {"nickname": "<b>舰长</b>"}})");
    Launch();
    EXPECT_THAT(game->Toasts(), ElementsAre("【<b>舰长</b>】登录成功"));
    // The stored name is the nickname with one digit from 1 to 9 after it, while the toast shows
    // the nickname alone. The markup in it stays plain text in both.
    EXPECT_THAT(AskServices("SELECT username FROM users"),
                ElementsAre(ElementsAre(testing::MatchesRegex("<b>舰长</b>[1-9]"))));
    // A copy, as the token is still searched for after this game has ended.
    const TapTapModel account = Context().TapTapLogin.value();
    game->Tap(kStart);
    game.reset();

    // Searching for an empty string finds it at position 0, so an empty token would look like a
    // leaked one below.
    ASSERT_FALSE(account.AccessToken.empty());
    EXPECT_THAT(LogText(), HasSubstr("login sucess:" + account.ObjectId + "\n"));
    std::string everything = LogText();
    // The game has ended by now, so whatever it wrote while closing is searched too, in every
    // regular file at any depth of the folder.
    for (const auto& file : std::filesystem::recursive_directory_iterator(Folder())) {
        if (file.is_regular_file()) everything += Files::Read(file.path());
    }
    EXPECT_EQ(everything.find(account.AccessToken), std::string::npos);

    Launch();
    game->Tap("强制tap登录按钮");
    // A new start in the same folder, and a tap on that button, come back to the same account
    // instead of making another.
    EXPECT_EQ(Context().TapTapLogin->ObjectId, account.ObjectId);
}

TEST_F(StartScreen, ADamagedServicesDatabaseIsSetAsideAndANewOneBegun) {
    Play();
    game.reset();
    // Read after the game has ended, so the bytes are those of a database at rest. The three
    // damages are made from this copy.
    const std::string sound = Files::Read(ServicesPath());
    constexpr std::size_t kPage = 4096;
    const std::string zeroPage(kPage, '\0');
    // The second half is cut off, the first page with SQLite's header is zeroed, or the second
    // page is zeroed and the header left whole. The file must hold at least two pages of 4096
    // bytes, as substr throws when it starts beyond the end.
    const std::string damages[] = {
        sound.substr(0, sound.size() / 2),
        zeroPage + sound.substr(kPage),
        sound.substr(0, kPage) + zeroPage + sound.substr(2 * kPage),
    };
    for (std::size_t damage = 0; damage < std::size(damages); ++damage) {
        SCOPED_TRACE(damage);
        Files::Replace(ServicesPath(), damages[damage]);
        Play();
        const std::string aside = Folder() + "/services/" + SetAside(Folder() + "/services").back();
        // Compared inside EXPECT_TRUE, so that a failure does not print two binary files. The file
        // set aside must hold the damaged bytes unchanged.
        EXPECT_TRUE(Files::Read(aside) == damages[damage]);
        EXPECT_THAT(LogText(), HasSubstr("set aside as " + aside));
    }
    // One for each damage: a later one is set aside under a name of its own and does not replace
    // an earlier one.
    EXPECT_THAT(SetAside(Folder() + "/services"), testing::SizeIs(3));
    EXPECT_THAT(AskServices("SELECT COUNT(*) FROM users"), ElementsAre(ElementsAre("1")));
    for (const auto& file : std::filesystem::directory_iterator(Folder() + "/services"))
        EXPECT_TRUE(IsOwnersAlone(file.path())) << file.path();
}

// It holds the open id that gift codes are redeemed with.
TEST_F(StartScreen, TheServicesDatabaseIsTheUsersAloneEvenWhenAnEarlierGameMadeIt) {
    Play();
    EXPECT_TRUE(IsOwnersAlone(ServicesPath()));
    game.reset();
    // Adds the read bits for group and others to the mode that is there, so 0600 becomes 0644. The
    // start after this must take them away from a file that already exists.
    std::filesystem::permissions(ServicesPath(),
                                 std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                                 std::filesystem::perm_options::add);
    Play();
    EXPECT_TRUE(IsOwnersAlone(ServicesPath()));
}

TEST_F(StartScreen, ABusyServicesDatabaseIsNotTakenForADamagedOne) {
    Play();
    const std::string account = Context().TapTapLogin->ObjectId;
    game.reset();
    Database other(ServicesPath());
    // Takes the lock at once, without waiting for a first write, and keeps it until the COMMIT
    // below.
    other.Run("BEGIN EXCLUSIVE");
    Launch();
    EXPECT_THAT(game->Toasts(), ElementsAre("登录失败：本地服务的数据库正被另一个程序占用，请稍后再试"));
    other.Run("COMMIT");
    Play();
    // The same account after the lock is gone shows that the database was kept, and the empty list
    // shows that it was never set aside.
    EXPECT_EQ(Context().TapTapLogin->ObjectId, account);
    EXPECT_THAT(SetAside(Folder() + "/services"), IsEmpty());
}

// The system's own words are for the log.
TEST_F(StartScreen, AServicesFolderThatCannotBeMadeIsToldInTheGamesWords) {
    // The folder is placed beneath the save's own path. Once WriteSave has made that a file, no
    // user can create a folder under it, not even root, so the failure does not depend on who runs
    // the test.
    UseSettings(R"({"localServices": {"folder": ")" + SavePath() + R"(/services"}})");
    WriteSave([](GameFileModel2&) {});
    Launch();
    EXPECT_THAT(game->Toasts(), ElementsAre("登录失败：本地服务出错，请稍后再试"));
    EXPECT_THAT(LogText(), HasSubstr("cannot create directories: Not a directory"));
}

// However long a wait for what another process holds would be, it ends as soon as the game closes.
TEST(LocalServices, AWaitForAHeldDatabaseEndsWhenTheGameCloses) {
    const ScratchFolder folder;
    const std::string path = folder.Path + "/services.sqlite";
    Database other(path);
    // With the table in place the SELECT below can fail for the lock only, and not for a missing
    // table.
    other.Run("CREATE TABLE users (id TEXT)");
    other.Run("BEGIN EXCLUSIVE");
    std::atomic<bool> isClosing = false;
    // An hour is far beyond the 100 ms after which the flag is set. A wait that did not look at
    // the flag would therefore hold up the test visibly.
    Database waiting(path, Patience(&isClosing, std::chrono::hours(1)));
    std::thread closing([&isClosing] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        isClosing = true;
    });
    EXPECT_THROW(waiting.Run("SELECT * FROM users"), StoreError);
    // Joined before isClosing goes out of scope, as the thread writes to it. Destroying a thread
    // that is still joinable would end the program.
    closing.join();
}

TEST(LocalServices, OfTwoGamesThatShareADamagedDatabaseOnlyOneSetsItAside) {
    const ScratchFolder folder;
    Settings settings = Settings::WithOverrides("{}");
    settings.localServices.folder = folder.Path;
    LocalBackend first(settings), second(settings);
    // From the second round on, each has a sound database open when the damaged one takes its place.
    for (int round = 0; round < 5; ++round) {
        // 8192 times the letter x lacks the header that a SQLite file begins with, so this is not
        // a database.
        Files::Replace(folder.Path + "/services.sqlite", std::string(8192, 'x'));
        // Lets both threads go on only when both have arrived, so that they meet the damage at
        // nearly the same time. A latch counts down once, which is why each round has a new one.
        std::latch ready(2);
        const auto countUsers = [&ready](LocalBackend& backend) {
            ready.arrive_and_wait();
            return backend
                .RunBefore(
                    std::chrono::steady_clock::now() + std::chrono::minutes(1),
                    [](Database& database, const auto&) { return database.Run("SELECT * FROM users"); })
                .value();
        };
        // Both must see an empty table: one replaces the damaged file, and the other has to work
        // with the replacement.
        std::thread other([&] { EXPECT_THAT(countUsers(second), IsEmpty()); });
        EXPECT_THAT(countUsers(first), IsEmpty());
        other.join();
        // One more file for each round, so three after the third. If both games had set a file
        // aside there would be six.
        EXPECT_THAT(SetAside(folder.Path), testing::SizeIs(round + 1));
    }
}

TEST_F(StartScreen, EachRefusalLeavesThePlayerOnTheStartScreen) {
    // Settings, each with the exact toasts that a press of the start button gives, in their order.
    // The unreachable service gives none.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {R"({"localServices": {"bannedUsers": ["0123456789abcdef01234567"], )" + kAccount + "}}",
         {"警告：您得账号已被封禁"}},
        {R"({"forbiddenUsers": ["0123456789abcdef01234567"]})", {"作弊用户，禁止游戏!"}},
        {R"({"localServices": {"signInFails": true}})", {"登录失败：授权被拒绝", "登录失败"}},
        {R"({"localServices": {"unreachable": true}})", {}},
    };
    for (const auto& [settings, toasts] : cases) {
        SCOPED_TRACE(settings);
        UseSettings(settings);
        Launch();
        EXPECT_EQ(ToastsOfTap(kStart), toasts);
        // Time passes before the look at the home page, so a flow that went on late would be
        // noticed.
        game->Wait(10);
        EXPECT_FALSE(game->Shown("游戏主页"));
        game.reset();
        // Looked for after the game has ended, so that a save written on closing would be found as
        // well.
        EXPECT_FALSE(Files::Exists(SavePath()));
    }
    EXPECT_THAT(LogText(), HasSubstr("登录异常1-"));
}

TEST_F(StartScreen, ANewerVersionOffersOnlyTheUpdate) {
    UseSettings(R"({"storePageUrl": "https://store.example/game", "localServices": {"latestVersion": 212}})");
    Launch();
    // The box leaves no way past it: the start button cannot be tapped, there is no cancel button,
    // and confirming opens the link but keeps the box.
    EXPECT_FALSE(game->CanTap(game->Find(kStart)));
    EXPECT_FALSE(game->Shown("更新弹出框/取消按钮btn"));
    game->Tap("更新弹出框/确认按钮btn");
    EXPECT_THAT(game->OpenedUrls(), ElementsAre("https://store.example/game"));
    EXPECT_TRUE(game->Shown("更新弹出框"));
}

TEST_F(StartScreen, TheLeaderboardIsUploadedOnceAndKeepsTheBest) {
    // Reads the stored level as text. Where no such row exists, at(0) throws and the test fails.
    const auto level = [this] {
        return AskServices("SELECT CAST(value AS INTEGER) FROM statistics WHERE name = 'level'").at(0).at(0);
    };
    Play([](GameFileModel2& player) { player.MonsterLevel = 30; });
    EXPECT_EQ(level(), "30");
    // The first game has uploaded 30, so a second one at 40 uploads nothing.
    Play([](GameFileModel2& player) { player.MonsterLevel = 40; });
    EXPECT_EQ(level(), "30");
    // With IsRanking back at 0 the level is uploaded again. 50 then replaces 30, and 1 leaves the
    // 50 as it is.
    for (const int stage : {50, 1}) {
        Play([stage](GameFileModel2& player) {
            player.MonsterLevel = stage;
            player.IsRanking = 0;
        });
        EXPECT_EQ(level(), "50");
    }
}

TEST_F(StartScreen, ASecondPressDuringTheFlowIsIgnored) {
    Launch();
    // Returns while the start is still under way, so that the tap below comes as a second press in
    // the middle of it. The unchanged id shows that no second player was made.
    game->TapWithoutSettling(game->Find(kStart));
    const std::string id = CurrentPlayer().Id;
    game->Tap(kStart);
    EXPECT_TRUE(game->Shown("游戏主页"));
    EXPECT_EQ(CurrentPlayer().Id, id);
}

TEST_F(StartScreen, DeletingTheSaveKeepsOnlyTheIdWithItsVipTag) {
    WriteSave([](GameFileModel2& player) {
        player.Id = "captain-vip5";
        player.MonsterLevel = 77;
    });
    Launch();
    game->Tap("开始界面/按钮/删除存档");
    game->Tap("删除确认框/取消按钮btn");
    EXPECT_FALSE(game->Shown("删除确认框"));
    EXPECT_EQ(SaveOnDisk().MonsterLevel, 77);

    // A deletion that cannot be written leaves the question open.
    std::filesystem::create_directory(SaveStore().tempSavePath2);
    Confirm("删除存档", "删除确认框");
    EXPECT_THAT(game->Toasts(), ElementsAre("删除存档失败"));
    EXPECT_TRUE(game->Shown("删除确认框"));
    EXPECT_FALSE(game->HasQuit());
    EXPECT_EQ(SaveOnDisk().MonsterLevel, 77);
    std::filesystem::remove(SaveStore().tempSavePath2);

    // The box is still open from the failed try, so its button is tapped directly instead of
    // through Confirm().
    game->Tap("删除确认框/确认按钮btn");
    EXPECT_THAT(game->Toasts(), ElementsAre("删除存档成功!"));
    EXPECT_TRUE(game->HasQuit());
    EXPECT_FALSE(game->Shown("删除确认框"));
    EXPECT_EQ(SaveOnDisk().Id, "captain-vip5");
    // The level is back from 77 to 1, while the id has outlived the deletion.
    EXPECT_EQ(SaveOnDisk().MonsterLevel, 1);
}

TEST_F(StartScreen, DeletingADamagedSaveKeepsTheBackupAndTakesItsId) {
    WriteSave([](GameFileModel2& player) { player.Id = "captain-vip5"; });
    const std::string sound = Files::Read(SavePath());
    // The id can come from this backup only, as neither damaged save below is whole.
    Files::Replace(SavePath() + ".bak", sound);
    // One save is cut to its first 900 bytes, the other is 24 characters of text that never was a
    // save.
    for (const std::string& damaged : {sound.substr(0, 900), "{no}" + std::string(20, ' ')}) {
        Files::Replace(SavePath(), damaged);
        Launch();
        Confirm("删除存档", "删除确认框");
        EXPECT_EQ(SaveOnDisk().Id, "captain-vip5");
        EXPECT_TRUE(Files::Read(SavePath() + ".bak") == sound);
    }
}

TEST_F(StartScreen, ADamagedSaveIsLeftAloneAndCanBeRolledBack) {
    // There is no save yet, so a rollback has nothing to return to. It must leave the game running
    // and the question open.
    Launch();
    Confirm("回滚存档", "回滚确认框");
    EXPECT_THAT(game->Toasts(), ElementsAre("无存档，回滚失败"));
    EXPECT_FALSE(game->HasQuit());
    EXPECT_TRUE(game->Shown("回滚确认框"));

    Play([](GameFileModel2& player) { player.XB = 1234; });
    game->Wait(10);
    game.reset();
    // Only the save is cut. The backup stays as the game left it, and the 1234 at the end comes
    // from there.
    const std::string damaged = Files::Read(SavePath()).substr(0, 900);
    Files::Replace(SavePath(), damaged);

    Launch();
    EXPECT_THAT(ToastsOfTap(kStart), ElementsAre("存档异常"));
    game->Wait(10);
    Launch();
    game->Tap("开始界面/按钮/回滚存档");
    game->Tap("回滚确认框/取消按钮btn");
    EXPECT_FALSE(game->Shown("回滚确认框"));
    // Neither the refused start nor the cancelled rollback has written over the damaged save.
    EXPECT_EQ(Files::Read(SavePath()), damaged);

    Confirm("回滚存档", "回滚确认框");
    EXPECT_THAT(game->Toasts(), ElementsAre("回滚成功"));
    EXPECT_TRUE(game->HasQuit());
    EXPECT_FALSE(game->Shown("回滚确认框"));
    Play();
    EXPECT_EQ(CurrentPlayer().XB, 1234);
}

TEST_F(StartScreen, ABadTableIsNamedInAToast) {
    // The first row can be read and the second has a word as its CKRate. Rows count from 1, so the
    // toast says row 2.
    UseTable("ckship", R"([{"Code": "3001"}, {"CKRate": "fast"}])");
    Launch();
    EXPECT_THAT(ToastsOfTap(kStart), ElementsAre(testing::AllOf(HasSubstr("ckship"), HasSubstr("row 2"))));
}

}  // namespace
}  // namespace tolmira
