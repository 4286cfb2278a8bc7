#pragma once

#include <functional>
#include <future>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "core/Files.h"
#include "state/GameHelperJson.h"
#include "state/save/GameFileModel2.h"

namespace tolmira {

// A save exists but gives no record. The message is for the player.
class DamagedSave : public std::runtime_error {
public:
    DamagedSave() : std::runtime_error("存档异常") {}
};

// The local save store of the global state's `Player`. Save file 2 is the text save; save file 1 is the
// binary save of old versions, read when there is no text save. docs/save-format.md describes both.
//
// No file is ever changed in place: a failed write, or a kill at any moment, leaves the save and its backup
// whole, and the save no older than before. Nor does any write lose an absence: the record is stamped with
// `AccountedUntil`, so the time after that stays owed, and earnings that wait for a claim are written as
// paid.
//
// For the main thread only. One write at a time runs beside it, and whatever else reads or changes the files
// waits for that one first.
class GameSaveFile {
public:
    static constexpr int kLegacyFile = 1;
    static constexpr int kTextFile = 2;
    // A save of 100,000 gems, the most that one may hold, takes up to about 100 MB; a larger file, or one
    // that is no plain file, is damaged.
    static constexpr std::size_t kLargestSave = std::size_t{256} << 20;

    explicit GameSaveFile(const std::string& persistentDataPath);
    GameSaveFile(const GameSaveFile&) = delete;
    GameSaveFile& operator=(const GameSaveFile&) = delete;
    ~GameSaveFile();

    // Writes `Player`, unless the last write is less than 4 seconds old and `isFroce` is false. The save is
    // on the disk when this returns. A failure is logged and gives false; a throttled call is no failure.
    bool SaveFileNew(bool isFroce);
    // The main loop's write: throttled likewise, but a copy of `Player` is written on another thread. It
    // never waits, and does nothing while the write before it is still running.
    void SaveInBackground();
    // Waits for that write. A failure raises a toast that says its cause, unless one was raised since the
    // last success.
    void FinishWrite();
    // Writes these bytes as save file 1 or 2, leaving `Player` alone. A failure is logged and gives false.
    bool SaveFileNew(std::string_view data, int type);
    // Writes another record as save file 2, for a game that is about to quit. `Player` stays, since only
    // start-up makes a record fit to play, and after a success it is never written again. A failure gives
    // false.
    bool SaveForNextStart(GameFileModel2 record);
    // Marks where the record has changed. It writes nothing: the main loop's next write stores the change.
    void SaveFile() {}

    std::string CreateSaveText() const;
    static std::string GenerateCheatKeyFromJson(std::string_view json);
    // The one reader of save text: the start, a download, a roll-back and the writer's own check all read
    // through it. Nothing when the text holds no JSON object or was cut short. Throws DamagedSave when its
    // JSON is bad or breaks a bound, or when the record would be written back as JSON over four times as long
    // as the text and over 1 MiB. `writtenFrom`, the record whose save text this is, spares writing it again
    // to measure that when the text reads back as that record.
    static std::optional<GameFileModel2> SetFromSaveText(std::string_view allTxt,
                                                         const GameFileModel2* writtenFrom = nullptr);
    // The converted record of a legacy save's bytes. Throws when they are not one.
    static GameFileModel2 ReadLegacy(std::string_view bytes);
    // Copies a record, or a list of them, into another kind, member by name. The rest keep their defaults.
    template <class To, class From>
    static std::optional<To> Convert(const std::optional<From>& t) {
        return t ? GameHelper::ToObject<To>(GameHelper::ToJson(*t)) : std::nullopt;
    }

    // The record of the text save, else of the legacy save. Throws DamagedSave for an unreadable text save.
    std::optional<GameFileModel2> ReadFile();
    // The record of one file. A failure is logged and gives nothing.
    std::optional<GameFileModel2> ReadFile1(int type);
    // The same of the text save's backup.
    std::optional<GameFileModel2> ReadBackup();

    // Puts the backup, unless it is damaged, in the place of save file 2, and returns what to tell the
    // player.
    std::string RollbackSave();
    bool IsExistFile() const;
    // Backups stay.
    void DeleteFile();
    const std::string& GetFilePath() const { return savePath2; }

    std::string savePath;
    std::string tempSavePath;
    std::string savePath2;
    std::string tempSavePath2;
    static constexpr std::string_view warningText =
        "Editing the save can result in corrupted data or unexpected behaviour, proceed with caution.\n"
        "It will also mark your game as cheated forever.\n";

private:
    bool IsWriteDue(bool isForced) const;
    // Notes the outcome of a write, and returns whether it succeeded.
    bool Note(const std::error_code& error);

    // These touch the files and `soundSave_` alone, so they can run on the other thread. A failure is logged
    // as an error, and its code returned.
    std::error_code WriteRecord(const GameFileModel2& record);
    static std::error_code Attempt(const std::function<void()>& write);
    // `writtenFrom` as for SetFromSaveText.
    void Write(std::string_view bytes, int type, const GameFileModel2* writtenFrom = nullptr);
    // Whether the readers would take these bytes for a record. A refusal is logged.
    static bool IsReadable(std::string_view bytes, int type, const GameFileModel2* writtenFrom);
    void BackupSave();

    bool isSealed_ = false;
    bool isFailureTold_ = false;
    // Save file 2 when it was last known to give a record, which spares the backup a reading.
    std::optional<Files::Version> soundSave_;
    std::future<std::error_code> write_;
};

}  // namespace tolmira
