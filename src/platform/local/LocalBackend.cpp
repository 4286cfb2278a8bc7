#include "platform/local/LocalBackend.h"

#include <filesystem>

#include "online/StoreAccount.h"

namespace tolmira {
namespace {

constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, open_id TEXT, union_id TEXT, username TEXT)",
    "CREATE TABLE IF NOT EXISTS objects (class TEXT, id TEXT, field TEXT, value TEXT, PRIMARY KEY (class, "
    "id, field))",
    "CREATE TABLE IF NOT EXISTS statistics (user TEXT, name TEXT, value REAL, PRIMARY KEY (user, name))",
    "CREATE TABLE IF NOT EXISTS saves (id INTEGER PRIMARY KEY, user TEXT, name TEXT, summary TEXT, modified "
    "TEXT, "
    "progress INTEGER, token TEXT UNIQUE, file_name TEXT, file BLOB)",
    "CREATE TABLE IF NOT EXISTS used_gift_codes (open_id TEXT, code TEXT, PRIMARY KEY (open_id, code))",
};

// The settings play the part of the store's operator: they publish the newest version and ban accounts.
void Publish(Database& database, const Settings& settings) {
    database.Run(
        "INSERT INTO objects VALUES (?, ?, 'version', ?) ON CONFLICT DO UPDATE SET value = excluded.value "
        "WHERE value != excluded.value",
        {settings.versionRecordClass, settings.versionRecordId,
         std::to_string(settings.localServices.latestVersion)});
    database.Run("DELETE FROM objects WHERE class = 'BlackObject' AND id LIKE 'settings:%'");
    for (const std::string& user : settings.localServices.bannedUsers) {
        database.Run("INSERT OR IGNORE INTO objects VALUES ('BlackObject', 'settings:' || ?1, 'UserId', ?1)",
                     {user});
    }
}

}  // namespace

Database& LocalBackend::Open() {
    if (!database_) {
        std::filesystem::create_directories(Options().folder);
        Database database(Options().folder + "/services.sqlite");
        database.Run("BEGIN IMMEDIATE");
        for (const char* table : kSchema) database.Run(table);
        Publish(database, settings_);
        database.Run("COMMIT");
        database_ = std::move(database);
    }
    return *database_;
}

void LocalBackend::RequireReachable() const {
    if (Options().unreachable) throw StoreError("无法连接服务器");
}

}  // namespace tolmira
