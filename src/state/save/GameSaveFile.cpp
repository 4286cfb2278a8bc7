#include "state/save/GameSaveFile.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <concepts>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "core/Digest.h"
#include "core/JsonReader.h"
#include "core/JsonWriter.h"
#include "core/Log.h"
#include "state/GameGlobalContext.h"
#include "state/Settings.h"

namespace tolmira {
namespace {

constexpr std::string_view kCodeTag = "\nCheatKey:99999 ";
constexpr std::chrono::seconds kThrottle{4};

std::string BackupOf(const std::string& path) {
    return path + ".bak";
}

bool IsThrottled(const StoredDate& lastWrite, DateTime now) {
    // A stamp in the future means that the clock was set back; waiting for it could stop all saving.
    const DateTime last = lastWrite.Or(kEarliestDate);
    return last <= now && now < last + kThrottle;
}

void LogLoadFailure(const std::exception& error) {
    Log::Error(std::string("Error loading game: ") + error.what());
}

// The cause of a failed write, said so that a player knows what to mend.
std::string FailureText(const std::error_code& error) {
    switch (error.default_error_condition().value()) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return "存档失败，请检查存储空间";
        case EACCES:
        case EPERM:
        case EROFS: return "存档失败，没有写入存档文件夹的权限";
        case EMFILE:
        case ENFILE: return "存档失败，打开的文件过多，请关闭一些程序";
        case ENOMEM: return "存档失败，内存不足";
        default: return "存档失败，无法写入存档文件夹";
    }
}

std::string SaveTextOf(const GameFileModel2& record) {
    // A full bag makes megabytes, where growing and copying the text would cost more than writing it.
    constexpr std::size_t kBytesPerGem = 1200;
    std::string text(GameSaveFile::warningText);
    text.reserve(record.EquipmentList.size() * kBytesPerGem);
    JsonWriter::Append(text, record, JsonWriter::Layout::Indented);
    const std::string code = GameSaveFile::GenerateCheatKeyFromJson(
        std::string_view(text).substr(GameSaveFile::warningText.size()));
    text.append(kCodeTag).append(code);
    return text;
}

// Stamps `Player`, and gives the record that a write must store for it.
GameFileModel2 TakeSnapshot() {
    const GameGlobalContext& context = Context();
    CurrentPlayer().LastModifyTime = context.AccountedUntil.Or(Clock::Now());
    GameFileModel2 record = CurrentPlayer();
    if (context.Unclaimed) context.Unclaimed->PayInto(record);
    return record;
}

// Whether two records are written as the same text, told without writing either: member by member, each as
// the writer writes it.
class SameText {
public:
    template <Record T>
    bool operator()(const T& a, const T& b) {
        // The members of `a`, in order, which are those of `b` in type too. One list for each level of
        // nesting is kept, so that the rows of a long list cost no allocation.
        if (levels_.size() == depth_) levels_.emplace_back();
        const std::size_t level = depth_++;
        levels_.at(level).clear();
        T::Members(
            a, [&](std::string_view, const auto& member, auto...) { levels_.at(level).push_back(&member); });
        std::size_t at = 0;
        bool isSame = true;
        T::Members(b, [&](std::string_view, const auto& member, auto...) {
            using Member = std::remove_cvref_t<decltype(member)>;
            isSame = isSame && Same(*static_cast<const Member*>(levels_.at(level).at(at++)), member);
        });
        --depth_;
        return isSame;
    }

private:
    template <class T>
    bool Same(const T& a, const T& b) {
        if constexpr (Record<T>) {
            return (*this)(a, b);
        } else if constexpr (std::same_as<T, double>) {
            // 0 and -0 are written apart.
            return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
        } else if constexpr (std::same_as<T, BigValue>) {
            // The same value with the same exponent has the same digits.
            return a.Exponent() == b.Exponent() && a == b;
        } else {
            return a == b;
        }
    }

    template <class T>
    bool Same(const std::vector<T>& a, const std::vector<T>& b) {
        return std::ranges::equal(a, b, [this](const T& x, const T& y) { return Same(x, y); });
    }

    std::vector<std::vector<const void*>> levels_;
    std::size_t depth_ = 0;
};

// A failure is logged and gives nothing.
std::optional<GameFileModel2> RecordOf(const std::string& path, int type) {
    const auto bytes = [&] { return Files::Read(path, GameSaveFile::kLargestSave); };
    try {
        if (type == GameSaveFile::kLegacyFile) return GameSaveFile::ReadLegacy(bytes());
        if (type == GameSaveFile::kTextFile) return GameSaveFile::SetFromSaveText(bytes());
    } catch (const std::exception& error) {
        LogLoadFailure(error);
    }
    return std::nullopt;
}

// A failure is only logged: the save matters more than its backup.
void BackUp(const std::string& path, int type, const std::optional<Files::Version>& knownSound) {
    const std::string backup = BackupOf(path);
    const std::optional<Files::Version> version = Files::VersionOf(path);
    if (!Files::Exists(path) || (version && version == Files::VersionOf(backup))) return;
    const bool isKnownSound = version && version == knownSound;
    // A damaged file must not take the place of the backup, which may be the only sound one.
    if (!isKnownSound && !RecordOf(path, type)) return;
    try {
        Files::Duplicate(path, backup);
    } catch (const std::system_error& error) {
        Log::Error(std::string("Error making a backup: ") + error.what());
    }
}

}  // namespace

GameSaveFile::GameSaveFile(const std::string& persistentDataPath)
    : savePath(persistentDataPath + "kvdo_1.txt"),
      tempSavePath(persistentDataPath + "temp_kvdo_1.txt"),
      savePath2(persistentDataPath + "kvdo_2.txt"),
      tempSavePath2(persistentDataPath + "temp_kvdo_2.txt") {}

GameSaveFile::~GameSaveFile() {
    if (write_.valid()) write_.wait();
}

bool GameSaveFile::IsWriteDue(bool isForced) const {
    return !isSealed_ && (isForced || !IsThrottled(CurrentPlayer().LastModifyTime, Clock::Now()));
}

bool GameSaveFile::SaveFileNew(bool isFroce) {
    if (!IsWriteDue(isFroce)) return true;
    FinishWrite();
    return Note(WriteRecord(TakeSnapshot()));
}

void GameSaveFile::SaveInBackground() {
    if (write_.valid() && write_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    FinishWrite();
    if (!IsWriteDue(false)) return;
    write_ = std::async(std::launch::async, [this, snapshot = TakeSnapshot()]() mutable {
        // Moved out, so that this thread frees it too.
        const GameFileModel2 record = std::move(snapshot);
        return WriteRecord(record);
    });
}

void GameSaveFile::FinishWrite() {
    if (!write_.valid()) return;
    const std::error_code error = write_.get();
    if (Note(error)) return;
    if (!std::exchange(isFailureTold_, true)) Context().Msg(FailureText(error));
}

bool GameSaveFile::Note(const std::error_code& error) {
    if (!error) isFailureTold_ = false;
    return !error;
}

bool GameSaveFile::SaveFileNew(std::string_view data, int type) {
    FinishWrite();
    return Note(Attempt([&] { Write(data, type); }));
}

bool GameSaveFile::SaveForNextStart(GameFileModel2 record) {
    record.LastModifyTime = Clock::Now();
    FinishWrite();
    isSealed_ = Note(Attempt([&] { Write(SaveTextOf(record), kTextFile, &record); }));
    return isSealed_;
}

std::error_code GameSaveFile::WriteRecord(const GameFileModel2& record) {
    const std::error_code error = Attempt([&] { Write(SaveTextOf(record), kTextFile, &record); });
    if (error) return error;
    soundSave_ = Files::VersionOf(savePath2);
    Log::Info("Game saved successfully.");
    return error;
}

std::error_code GameSaveFile::Attempt(const std::function<void()>& write) {
    try {
        write();
        return {};
    } catch (const std::exception& error) {
        Log::Error(std::string("Error saving game: ") + error.what());
        if (const auto* system = dynamic_cast<const std::system_error*>(&error)) return system->code();
        const bool isOutOfMemory = dynamic_cast<const std::bad_alloc*>(&error) != nullptr;
        return std::make_error_code(isOutOfMemory ? std::errc::not_enough_memory : std::errc::io_error);
    }
}

void GameSaveFile::Write(std::string_view bytes, int type, const GameFileModel2* writtenFrom) {
    // Whatever its cause, a file that the reader would refuse must not take the place of one that it reads.
    if (!IsReadable(bytes, type, writtenFrom)) {
        throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                                "the save would not read back");
    }
    const std::string& temporary = type == kLegacyFile ? tempSavePath : tempSavePath2;
    Files::WriteAndFlush(temporary, bytes);
    BackupSave();
    Files::Rename(temporary, type == kLegacyFile ? savePath : savePath2);
}

bool GameSaveFile::IsReadable(std::string_view bytes, int type, const GameFileModel2* writtenFrom) {
    try {
        if (bytes.size() > kLargestSave) return false;
        if (type == kTextFile) return SetFromSaveText(bytes, writtenFrom).has_value();
        ReadLegacy(bytes);
        return true;
    } catch (const std::exception& error) {
        LogLoadFailure(error);
        return false;
    }
}

void GameSaveFile::BackupSave() {
    BackUp(savePath2, kTextFile, soundSave_);
    BackUp(savePath, kLegacyFile, std::nullopt);
}

std::string GameSaveFile::CreateSaveText() const {
    return SaveTextOf(CurrentPlayer());
}

std::string GameSaveFile::GenerateCheatKeyFromJson(std::string_view json) {
    return Digest::ToBase64(Digest::Sha256OfPieces([&](const Digest::Sink& sink) {
        // Pieces end at line breaks, and so never within a character.
        constexpr std::size_t kPieceSize = 16384;
        while (!json.empty()) {
            const std::string_view piece = json.substr(0, json.find('\n', kPieceSize));
            sink(WithoutBlanks(piece));
            json.remove_prefix(piece.size());
        }
        sink(Settings::Current().integritySalt);
    }));
}

std::optional<GameFileModel2> GameSaveFile::SetFromSaveText(std::string_view allTxt,
                                                            const GameFileModel2* writtenFrom) {
    const std::size_t first = allTxt.find('{');
    const std::size_t last = allTxt.rfind('}');
    if (first == std::string_view::npos || last == std::string_view::npos || last < first ||
        allTxt.size() - last - 1 < kCodeTag.size()) {
        return std::nullopt;
    }
    const std::string_view json = allTxt.substr(first, last - first + 1);
    std::optional<GameFileModel2> record;
    try {
        record = JsonReader::Read<GameFileModel2>(json);
    } catch (const JsonError& error) {
        LogLoadFailure(error);
        throw DamagedSave();
    }
    // A save of the game's writes back about as long as it was; one of rows with few of their members, which
    // the game never writes, would swell many-fold, and past the reader's bounds at last. The text of the
    // record that it reads back as is the JSON itself.
    constexpr std::size_t kSmallSave = std::size_t{1} << 20;
    constexpr std::size_t kMostGrowth = 4;
    const auto writtenBack = [&] {
        // Room for as much as was read, which is about what the game's own saves come back as: growing a text
        // of megabytes step by step would take longer than writing it.
        std::string text;
        text.reserve(json.size());
        JsonWriter::Append(text, *record, JsonWriter::Layout::Indented);
        return text.size();
    };
    const std::size_t written =
        writtenFrom && SameText()(*record, *writtenFrom) ? json.size() : writtenBack();
    if (written > kSmallSave && (written + kMostGrowth - 1) / kMostGrowth > allTxt.size()) {
        LogLoadFailure(std::length_error("its " + std::to_string(allTxt.size()) +
                                         " bytes would be written back as " + std::to_string(written)));
        throw DamagedSave();
    }
    return record;
}

std::optional<GameFileModel2> GameSaveFile::ReadFile() {
    FinishWrite();
    if (Files::Exists(savePath2)) {
        try {
            std::optional<GameFileModel2> record = SetFromSaveText(Files::Read(savePath2, kLargestSave));
            if (record) soundSave_ = Files::VersionOf(savePath2);
            return record;
        } catch (const std::system_error& error) {
            LogLoadFailure(error);
            throw DamagedSave();
        }
    }
    if (!Files::Exists(savePath)) return std::nullopt;
    std::optional<GameFileModel2> record = ReadFile1(kLegacyFile);
    // With a backup of the text save in place, the next start reads that.
    if (!record) RollbackSave();
    return record;
}

std::optional<GameFileModel2> GameSaveFile::ReadFile1(int type) {
    FinishWrite();
    return RecordOf(type == kLegacyFile ? savePath : savePath2, type);
}

std::optional<GameFileModel2> GameSaveFile::ReadBackup() {
    FinishWrite();
    const std::string backup = BackupOf(savePath2);
    return Files::Exists(backup) ? RecordOf(backup, kTextFile) : std::nullopt;
}

std::string GameSaveFile::RollbackSave() {
    if (!ReadBackup()) {
        Log::Error("No backup found for rollback.");
        return "无存档，回滚失败";
    }
    try {
        Files::Replace(savePath2, Files::Read(BackupOf(savePath2), kLargestSave));
    } catch (const std::system_error& error) {
        Log::Error(std::string("Error rolling back: ") + error.what());
        return "回滚失败";
    }
    Log::Info("Rollback to previous save.");
    return "回滚成功";
}

bool GameSaveFile::IsExistFile() const {
    return Files::Exists(savePath2) || Files::Exists(savePath);
}

void GameSaveFile::DeleteFile() {
    FinishWrite();
    std::remove(savePath2.c_str());
    std::remove(savePath.c_str());
}

}  // namespace tolmira
