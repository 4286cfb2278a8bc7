/*
 * Uploads and downloads saves through the settings page, against a local database that plays the
 * part of the cloud. The tests open that same database to plant rows, count them or make it fail,
 * and compare the files on disk before and after. A transfer pauses the game while its box is
 * open, and a successful download ends the game, so the new save takes effect at the next start.
 * Both directions have a daily limit, which failed attempts must not use up.
 */
#include <filesystem>

#include "platform/local/Database.h"
#include "play/SettingsPlayTest.h"

namespace tolmira {
namespace {

const std::string kBox = "系统页面/确认弹出框";
const std::string kConfirm = kBox + "/按钮框/确认按钮";
const std::string kCancel = kBox + "/按钮框/取消按钮";
const std::string kUpload = "系统页面/列表框/存档/上传存档";
const std::string kDownload = "系统页面/列表框/存档/下载存档";

class CloudSave : public SettingsPlayTest {
protected:
    // Confirms a transfer and gives its toasts. Unless the game has quit, it must be running again.
    std::vector<std::string> Transfer(const std::string& button) {
        game->Tap(button);
        std::vector<std::string> toasts = ToastsOfTap(kConfirm);
        // After a successful download there is no box left to close and no running state to check.
        if (game->HasQuit()) return toasts;
        EXPECT_EQ(Context().State, RunState::Running);
        game->Tap(kCancel);
        return toasts;
    }

    // Opens the file anew for each call, next to the game's own use of it.
    Database Services() const { return Database(Folder() + "/services/services.sqlite"); }

    // Goes around the upload, and so around its checks and its daily limit. The row belongs to the
    // signed-in user, so a login must exist. The random token keeps rows with equal contents
    // apart.
    void PutInCloud(const std::string& fileName, const std::string& bytes) const {
        Services().Run(
            "INSERT INTO saves (user, token, file_name, file) VALUES (?, lower(hex(randomblob(16))), ?, ?)",
            {Context().TapTapLogin->ObjectId, fileName, bytes});
    }

    // The save and its backup.
    std::string LocalFiles() const { return Files::Read(SavePath()) + Files::Read(SavePath() + ".bak"); }
};

TEST_F(CloudSave, TheLatestUploadReachesASecondDeviceOnceADay) {
    UseSettings(R"({"localServices": {"folder": ")" + Folder() + R"(/services"}})");
    Play();
    game->Tap("系统按钮");
    EXPECT_THAT(Transfer(kUpload), ElementsAre("上传成功"));
    EXPECT_THAT(Transfer(kUpload), ElementsAre("每天仅允许上传1次"));
    game.reset();
    // The limit goes by the clock, so a day later an upload is allowed again.
    Clock::Advance(std::chrono::days(1));
    OpenPage([](GameFileModel2& player) {
        player.XB = 777;
        player.LastModifyTime = Clock::Now();
    });
    EXPECT_THAT(Transfer(kUpload), ElementsAre("上传成功"));
    EXPECT_EQ(Services().Run("SELECT name, progress FROM saves").back(),
              Database::Row({"指挥官的存档_2", "1"}));

    const auto playOnSecondDevice = [&] {
        game.reset();
        // The second device has its own data folder but shares the settings file, and through it
        // the services folder.
        game = std::make_unique<Driver>(Driver::Options{Folder() + "/second", Folder() + "/settings.json"});
        if (game->Shown("公告弹出框")) game->Tap("公告弹出框/确认按钮btn");
        game->Tap("开始界面/按钮/开始游戏");
        game->Tap("系统按钮");
    };
    playOnSecondDevice();
    const std::string previousId = CurrentPlayer().Id;
    game->Tap(kDownload);
    // Does not wait for the download, so that the next tap leaves the page while it runs. It must
    // still finish, give its toast and quit.
    game->TapWithoutSettling(game->Find(kConfirm));
    EXPECT_THAT(ToastsOfTap("飞船按钮"), ElementsAre("下载成功"));
    EXPECT_TRUE(game->HasQuit());
    EXPECT_THAT(Files::Read(Folder() + "/second/fileskvdo_2.txt.bak"), HasSubstr(previousId));

    playOnSecondDevice();
    EXPECT_EQ(CurrentPlayer().XB, 777);
    // The record now loaded came from the first device, which never downloaded. The limit holds
    // all the same.
    EXPECT_THAT(Transfer(kDownload), ElementsAre("今日下载次数已用完"));
}

TEST_F(CloudSave, TheCloudKeepsTheTenNewestSaves) {
    OpenPage();
    for (int save = 0; save < 10; ++save) PutInCloud("kvdo_2.txt", "");
    EXPECT_THAT(Transfer(kUpload), ElementsAre("上传成功"));
    // The ten planted rows have the ids 1 to 10. The upload adds an eleventh, and the oldest goes.
    EXPECT_EQ(Services().Run("SELECT COUNT(*), MIN(id) FROM saves")[0], Database::Row({"10", "2"}));
}

TEST_F(CloudSave, ALegacyDownloadIsWhatTheNextStartLoads) {
    OpenPage();
    const std::string previousId = CurrentPlayer().Id;
    // The file name tells the format: kvdo_1.txt is the legacy one, and it is stored at a path of
    // its own.
    PutInCloud("kvdo_1.txt", TestData("legacy-save.bin"));
    EXPECT_THAT(Transfer(kDownload), ElementsAre("下载成功"));
    EXPECT_EQ(Files::Read(LegacySavePath()), TestData("legacy-save.bin"));
    EXPECT_THAT(Files::Read(SavePath() + ".bak"), HasSubstr(previousId));
    Play();
    EXPECT_EQ(CurrentPlayer().Id, LegacyRecord().Id);
}

TEST_F(CloudSave, ADownloadThatFailsTouchesNothingAndCanBeTriedAgain) {
    OpenPage();
    game->Wait(10);
    const std::string files = LocalFiles();
    const std::string player = PlayerJson();
    const std::string good = Files::Read(SavePath());
    EXPECT_THAT(Transfer(kDownload), ElementsAre("未上传存档"));
    // In order: nothing, half a save, a good save made too large by 33 MiB of harmless spaces,
    // JSON that has an Id but is no save, a web page, and a current save under the legacy name.
    const std::pair<std::string, std::string> badFiles[] = {
        {"kvdo_2.txt", ""},
        {"kvdo_2.txt", good.substr(0, good.size() / 2)},
        {"kvdo_2.txt", good + std::string(33 << 20, ' ')},
        {"kvdo_2.txt", R"({"error":"not found","Id":"request 7"})" + std::string(80, ' ')},
        {"kvdo_2.txt", "<html><style>p {}</style><p>Bad gateway</p></html>"},
        {"kvdo_1.txt", good},
        {"", good},  // its address finds nothing
    };
    for (const auto& [name, bytes] : badFiles) {
        // Each new row is the latest, so it is the one that the next download fetches.
        PutInCloud(name, bytes);
        EXPECT_THAT(Transfer(kDownload), ElementsAre("下载失败")) << name << bytes.size();
    }
    // Equal to the last field, so no failure was counted as a download either.
    EXPECT_EQ(PlayerJson(), player);

    PutInCloud("kvdo_2.txt", good);
    // A directory in the place of the temporary file makes the write fail after the download
    // itself went well.
    std::filesystem::create_directory(SaveStore().tempSavePath2);  // so that no write succeeds
    EXPECT_THAT(Transfer(kDownload), ElementsAre("下载失败"));
    EXPECT_EQ(LocalFiles(), files);
    EXPECT_FALSE(Files::Exists(LegacySavePath()));
    std::filesystem::remove(SaveStore().tempSavePath2);
    EXPECT_THAT(Transfer(kDownload), ElementsAre("下载成功"));
}

TEST_F(CloudSave, AFailingCloudUsesUpNothing) {
    OpenPage();
    // Without its table every call of the cloud fails.
    Services().Run("ALTER TABLE saves RENAME TO away");
    EXPECT_THAT(Transfer(kUpload), ElementsAre("上传失败"));
    EXPECT_THAT(Transfer(kDownload), ElementsAre("下载失败"));
    Services().Run("ALTER TABLE away RENAME TO saves");
    // A write that the database refuses, as it would on a full disk.
    Services().Run("CREATE TRIGGER refuse BEFORE INSERT ON saves BEGIN SELECT RAISE(ABORT, 'full'); END");
    EXPECT_THAT(Transfer(kUpload), ElementsAre("上传失败"));
    Services().Run("DROP TRIGGER refuse");

    // Nor does a save that could not be downloaded again.
    const std::string good = Files::Read(SavePath());
    // Read back, this save would be refused for its size, so the upload refuses it first.
    Files::Replace(SavePath(), good + std::string(33 << 20, ' '));
    EXPECT_THAT(Transfer(kUpload), ElementsAre("上传失败"));
    Files::Replace(SavePath(), good);

    game->Tap(kUpload);
    game->TapWithoutSettling(game->Find(kConfirm));
    // The second tap comes while the first upload runs: it is told to wait and starts no other.
    // The success also shows that the failures above left the day's one upload unused.
    EXPECT_THAT(ToastsOfTap(kConfirm), ElementsAre("正在上传请稍后", "上传成功"));
}

TEST_F(CloudSave, BannedAndSignedOutPlayersAreRefused) {
    OpenPage();
    Context().ForbbidenUserList.push_back(Context().TapTapLogin->ObjectId);
    EXPECT_THAT(Transfer(kUpload), ElementsAre("作弊用户，禁止游戏!"));
    // Comes after the ban, which needs the id of the login.
    Context().TapTapLogin.reset();
    EXPECT_THAT(Transfer(kUpload), ElementsAre("未登录无法上传"));
    EXPECT_THAT(Transfer(kDownload), ElementsAre("未登录无法下载"));
}

TEST_F(CloudSave, NoWayOutOfTheUploadBoxLeavesTheGameUnsaved) {
    OpenPage();
    // The ship button must come last, because it leaves the page that holds the upload button.
    for (const std::string& exit : {kCancel, kBox, std::string("飞船按钮")}) {
        game->Tap(kUpload);
        EXPECT_EQ(Context().State, RunState::Paused);
        game->Tap(exit);
        EXPECT_EQ(Context().State, RunState::Running) << exit;
    }
    EXPECT_FALSE(CurrentPlayer().IsUploadFile);
    game->Tap("系统按钮");
    game->Tap(kUpload);
    CurrentPlayer().XB = 555;
    // Closes the game with the box still open and the game paused. The change must reach the disk
    // even so.
    game.reset();
    EXPECT_EQ(SaveOnDisk().XB, 555);
}

}  // namespace
}  // namespace tolmira
