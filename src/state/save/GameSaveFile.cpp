#include "state/save/GameSaveFile.h"

#include <cstdio>

#include "core/Digest.h"
#include "core/Files.h"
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

void BackUp(const std::string& path) {
    if (!Files::Exists(path)) return;
    const std::string bytes = Files::Read(path);
    const std::string backup = BackupOf(path);
    // The legacy save hardly ever changes, and a flush is dear.
    if (!Files::Exists(backup) || Files::Read(backup) != bytes) Files::Replace(backup, bytes);
}

bool IsThrottled(const StoredDate& lastWrite, DateTime now) {
    // A stamp in the future means that the clock was set back; waiting for it could stop all saving.
    const DateTime last = lastWrite.Or(kEarliestDate);
    return last <= now && now < last + kThrottle;
}

void LogLoadFailure(const std::exception& error) {
    Log::Error(std::string("Error loading game: ") + error.what());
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

// The text of a file that gives a record.
std::optional<std::string> ReadIfSound(const std::string& path) {
    if (!Files::Exists(path)) return std::nullopt;
    try {
        std::string text = Files::Read(path);
        if (GameSaveFile::SetFromSaveText(text)) return text;
    } catch (const std::exception& error) {
        LogLoadFailure(error);
    }
    return std::nullopt;
}

}  // namespace

GameSaveFile::GameSaveFile(const std::string& persistentDataPath)
    : savePath(persistentDataPath + "kvdo_1.txt"),
      tempSavePath(persistentDataPath + "temp_kvdo_1.txt"),
      savePath2(persistentDataPath + "kvdo_2.txt"),
      tempSavePath2(persistentDataPath + "temp_kvdo_2.txt") {}

bool GameSaveFile::SaveFileNew(bool isFroce) {
    if (isSealed_) return true;
    GameFileModel2& player = CurrentPlayer();
    const DateTime now = Clock::Now();
    if (!isFroce && IsThrottled(player.LastModifyTime, now)) return true;
    player.LastModifyTime = now;
    try {
        Write(CreateSaveText(), kTextFile);
        Log::Info("Game saved successfully.");
        return true;
    } catch (const std::exception& error) {
        Log::Info(std::string("Error saving game: ") + error.what());
        return false;
    }
}

bool GameSaveFile::SaveFileNew(std::string_view data, int type) {
    try {
        Write(data, type);
        return true;
    } catch (const std::exception& error) {
        Log::Error(std::string("Error saving game: ") + error.what());
        return false;
    }
}

bool GameSaveFile::SaveForNextStart(GameFileModel2 record) {
    record.LastModifyTime = Clock::Now();
    isSealed_ = SaveFileNew(SaveTextOf(record), kTextFile);
    return isSealed_;
}

void GameSaveFile::Write(std::string_view bytes, int type) {
    const std::string& temporary = type == kLegacyFile ? tempSavePath : tempSavePath2;
    Files::WriteAndFlush(temporary, bytes);
    BackupSave();
    Files::Rename(temporary, type == kLegacyFile ? savePath : savePath2);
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

std::optional<GameFileModel2> GameSaveFile::SetFromSaveText(std::string_view allTxt) {
    const std::size_t first = allTxt.find('{');
    const std::size_t last = allTxt.rfind('}');
    if (first == std::string_view::npos || last == std::string_view::npos || last < first ||
        allTxt.size() - last - 1 < kCodeTag.size()) {
        return std::nullopt;
    }
    try {
        return JsonReader::Read<GameFileModel2>(allTxt.substr(first, last - first + 1));
    } catch (const JsonError& error) {
        LogLoadFailure(error);
        throw DamagedSave();
    }
}

std::optional<GameFileModel2> GameSaveFile::ReadFile() {
    if (Files::Exists(savePath2)) {
        try {
            return SetFromSaveText(Files::Read(savePath2));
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

std::optional<GameFileModel2> GameSaveFile::ReadFile1(int type) const {
    try {
        if (type == kLegacyFile) return ReadLegacy(Files::Read(savePath));
        if (type == kTextFile) return SetFromSaveText(Files::Read(savePath2));
    } catch (const std::exception& error) {
        LogLoadFailure(error);
    }
    return std::nullopt;
}

void GameSaveFile::BackupSave() {
    BackUp(savePath2);
    BackUp(savePath);
}

std::string GameSaveFile::RollbackSave() {
    const std::optional<std::string> backup = ReadIfSound(BackupOf(savePath2));
    if (!backup) {
        Log::Error("No backup found for rollback.");
        return "无存档，回滚失败";
    }
    try {
        Files::Replace(savePath2, *backup);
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
    std::remove(savePath2.c_str());
    std::remove(savePath.c_str());
}

}  // namespace tolmira
