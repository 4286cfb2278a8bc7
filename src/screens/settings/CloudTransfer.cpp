/*
 * Carries a cloud save from button press to result. OpenBox records the direction and shows the
 * confirm box; its confirm button starts Confirm, which checks the limits, pauses the main loop,
 * awaits Upload or Download, and turns an exception into a log line and a message. Upload sends
 * the save file on the disk. Download fetches the last listed save and passes it to
 * QuitIntoDownload, which checks the record before anything is stored.
 */
#include "screens/settings/CloudTransfer.h"

#include <filesystem>

#include "core/Files.h"
#include "core/Log.h"
#include "core/Lookup.h"
#include "core/Text.h"
#include "engine/Engine.h"
#include "screens/settings/QuitIntoSave.h"
#include "state/GameGlobalContext.h"

namespace tolmira {
namespace {

constexpr std::chrono::seconds kFetchTimeout{60};

// What the two directions say.
struct Wording {
    const char *Button, *Title, *Warning, *Busy, *UsedUp, *SignedOut, *Failed, *FailureLog;
};

constexpr Wording kUpload{.Button = "列表框/存档/上传存档",
                          .Title = "上传存档",
                          .Warning = "上传存档会覆盖云端存档，每天1次。",
                          .Busy = "正在上传请稍后",
                          .UsedUp = "每天仅允许上传1次",
                          .SignedOut = "未登录无法上传",
                          .Failed = "上传失败",
                          .FailureLog = "Upload failed: "};
constexpr Wording kDownload{.Button = "列表框/存档/下载存档",
                            .Title = "下载存档",
                            .Warning = "下载会覆盖本地存档，每天1次。",
                            .Busy = "正在下载，请稍后",
                            .UsedUp = "今日下载次数已用完",
                            .SignedOut = "未登录无法下载",
                            .Failed = "下载失败",
                            .FailureLog = "Download failed: "};

const Wording& WordingOf(CloudTransfer::Direction direction) {
    return direction == CloudTransfer::Direction::Upload ? kUpload : kDownload;
}

void ResumeMainLoop() {
    // Confirm ends here even after a download that quits the game; the main loop must not start
    // again then.
    if (!Engine::Current().IsQuitRequested()) Context().State = RunState::Running;
}

// Throws when the file gives no record or cannot be stored. No local file is touched before it has been read.
void QuitIntoDownload(std::string_view file, bool isLegacy) {
    std::optional<GameFileModel2> record =
        isLegacy ? GameSaveFile::ReadLegacy(file) : GameSaveFile::SetFromSaveText(file);
    // Any JSON object reads as a record, a server's error too; but every real save has an id and ships.
    if (!record || IsBlank(record->Id) || record->PlayerShipList.empty()) throw DamagedSave();
    // The marks go on the downloaded record because it takes the place of the current one. Set on
    // the current player they would be lost, and CheckAllowed would not see that today's download
    // is used up.
    record->IsLoadFile = true;
    record->UploadFileTime = Clock::Now();
    // A legacy text is first stored as it came, in the legacy file, and then as a converted
    // record. If the first write fails, the `||` skips QuitIntoSave, so the current save is not
    // replaced. Other downloads go straight to QuitIntoSave.
    if ((isLegacy && !SaveStore().SaveFileNew(file, GameSaveFile::kLegacyFile)) ||
        !QuitIntoSave(std::move(*record))) {
        throw std::runtime_error("the save cannot be written");
    }
}

}  // namespace

void CloudTransfer::OnShown() {
    for (const Direction direction : {Direction::Upload, Direction::Download}) {
        Find(WordingOf(direction).Button).SetActive(Context().IsTapTap);
        Bind(WordingOf(direction).Button, [this, direction] { OpenBox(direction); });
    }
    // `saveType` is read when the player confirms, not when this is bound, so one binding serves
    // both directions.
    TransferBox().Bind([this] { StartTask(Confirm(saveType)); }, ResumeMainLoop);
}

void CloudTransfer::OnHidden() {
    // Leaving the page with the upload box open must also lift the pause that OpenBox set, or the
    // game would stand still.
    Cancel();
}

// The home screen saves at a pause only while the main loop runs, but the battle has gone on behind the box.
void CloudTransfer::OnPause(bool paused) {
    if (paused && Context().State == RunState::Paused) SaveStore().SaveFileNew(true);
}

void CloudTransfer::OnPointerClick(const Node& hit) {
    // Only a hit on the box's own node cancels; a hit on one of its children leaves it open.
    if (hit == TransferBox().Box) Cancel();
}

void CloudTransfer::OpenBox(Direction direction) {
    saveType = direction;
    SetText("确认弹出框/文本内容", WordingOf(direction).Warning);
    TransferBox().Box.SetProperty("title", std::string(WordingOf(direction).Title));
    TransferBox().SetShown(true);
    // Only an upload reads the local file, so the game keeps running behind the download box.
    if (direction == Direction::Upload) Context().State = RunState::Paused;
}

void CloudTransfer::Cancel() {
    TransferBox().SetShown(false);
    ResumeMainLoop();
}

Task<> CloudTransfer::Confirm(Direction direction) {
    if (Succeeded(CheckAllowed(direction))) {
        // Set before the first co_await, so that a second confirmation during the transfer is
        // refused as busy.
        isUpload = true;
        Context().State = RunState::Paused;
        try {
            Task<> transfer = direction == Direction::Upload ? Upload() : Download();
            co_await transfer;
        } catch (const std::exception& error) {
            Log::Error(WordingOf(direction).FailureLog + std::string(error.what()));
            Msg(WordingOf(direction).Failed);
        }
        // Reached after a failure too, because the catch above ends the exception. If it stayed
        // true, later transfers would be refused until the component is made anew.
        isUpload = false;
    }
    // Stands outside the `if` because a refused upload still has the pause from OpenBox to lift.
    ResumeMainLoop();
}

Outcome CloudTransfer::CheckAllowed(Direction direction) const {
    const Wording& says = WordingOf(direction);
    const GameGlobalContext& context = Context();
    if (isUpload) return Outcome::Refused(says.Busy);
    if (direction == Direction::Upload ? CurrentPlayer().IsUploadFile : CurrentPlayer().IsLoadFile)
        return Outcome::Refused(says.UsedUp);
    // Must precede the next check, which reads the id through TapTapLogin.
    if (!context.TapTapLogin) return Outcome::Refused(says.SignedOut);
    if (Holds(context.ForbbidenUserList, context.TapTapLogin->ObjectId))
        return Outcome::Refused("作弊用户，禁止游戏!");
    return Outcome::Done();
}

Task<> CloudTransfer::Upload() {
    const std::string path = SaveStore().GetFilePath();
    // A write still under way has to end before the file is looked for, measured and sent.
    SaveStore().FinishWrite();
    // A new game has no file until the main loop's first write.
    if (!Files::Exists(path)) SaveStore().SaveFileNew(true);
    // DownloadFile accepts no answer above the same limit, so a larger file could be stored in the
    // cloud but not fetched back.
    if (std::filesystem::file_size(path) > CloudSaves::kLargestFile)
        throw std::runtime_error("the save is too large to be downloaded again");
    const TapTapModel account = Context().TapTapLogin.value();
    const std::string name = account.Name + "的存档_2";
    const auto saved =
        saves_.Save(account.ObjectId, {name, name, Clock::Now(), CurrentPlayer().MonsterLevel}, path);
    co_await saved;

    // Marked only once the upload has been awaited: a failure throws before this line and leaves
    // the day's upload unused. SaveFile then puts the mark on the disk.
    CurrentPlayer().IsUploadFile = true;
    CurrentPlayer().UploadFileTime = Clock::Now();
    SaveStore().SaveFile();
    Msg("上传成功");
}

Task<> CloudTransfer::Download() {
    const auto listed = saves_.List(Context().TapTapLogin.value().ObjectId);
    const std::vector<CloudSave> saves = co_await listed;
    // The emptiness test must come first, since back() on an empty vector is undefined. Having no
    // save in the cloud is not a failure: the player is told so and Confirm ends normally.
    if (saves.empty() || IsBlank(saves.back().FileUrl)) co_return Msg("未上传存档");
    // The fetch may take long, and the game is saved meanwhile.
    ResumeMainLoop();
    Task<> fetch = DownloadFile(saves.back().FileUrl);
    co_await fetch;
}

// The address is taken by value so that the coroutine owns it across its co_await; it is needed
// again after the answer.
Task<> CloudTransfer::DownloadFile(std::string downloadUrl) {
    const HttpRequest request{
        .Url = downloadUrl, .Timeout = kFetchTimeout, .LargestAnswer = CloudSaves::kLargestFile};
    const auto answer = Engine::Current().Device().Send(request);
    const HttpResponse response = co_await answer;
    // The error text travels in the exception to Confirm, which logs it and shows the general
    // failure message.
    if (!response.Succeeded()) throw std::runtime_error(response.Error);
    // An address that contains "_1.txt" is read in the legacy format, any other in the present
    // one; Upload names its saves with "_2". A damaged save throws here, before success is
    // announced.
    QuitIntoDownload(response.Body, Contains(downloadUrl, "_1.txt"));
    Msg("下载成功");
}

}  // namespace tolmira
