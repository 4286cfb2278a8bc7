#include "platform/local/LocalSaves.h"

#include <filesystem>

#include "core/Digest.h"
#include "core/Files.h"
#include "core/Text.h"

namespace tolmira {
namespace {

constexpr std::size_t kTokenBytes = 16;
constexpr double kSavesKept = 10;

}  // namespace

Future<> LocalSaves::Save(std::string accountId, CloudSaveInfo info, std::string filePath) {
    return backend_.RunInCloud([=](Database& database) {
        // First, so that the save is never stored by a call that then fails.
        database.Run(
            "DELETE FROM saves WHERE id IN "
            "(SELECT id FROM saves WHERE user = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
            {accountId, kSavesKept - 1});
        database.Run(
            "INSERT INTO saves (user, name, summary, modified, progress, token, file_name, file) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, CAST(? AS BLOB))",
            {accountId, info.Name, info.Summary, FormatDateTime(info.ModifiedAt),
             static_cast<double>(info.ProgressValue), Digest::RandomToken(kTokenBytes),
             std::filesystem::path(filePath).filename().string(), Files::Read(filePath, kLargestFile)});
    });
}

Future<std::vector<CloudSave>> LocalSaves::List(std::string accountId) {
    const std::string files = server_.Address() + LocalServer::kFilesPath;
    return backend_.RunInCloud([=](Database& database) {
        std::vector<CloudSave> saves;
        for (const Database::Row& row :
             database.Run("SELECT name, summary, modified, progress, token || '/' || file_name FROM saves "
                          "WHERE user = ? ORDER BY id",
                          {accountId})) {
            const CloudSaveInfo info{row[0], row[1], ParseDateTime(row[2]).value_or(kEarliestDate),
                                     ParseInt(row[3]).value_or(0)};
            saves.push_back({info, files + row[4]});
        }
        return saves;
    });
}

std::optional<std::string> LocalSaves::ReadFile(Database& database, const std::string& token) {
    auto rows = database.Run("SELECT file FROM saves WHERE token = ?", {token});
    if (rows.empty()) return std::nullopt;
    return std::move(rows[0][0]);
}

}  // namespace tolmira
