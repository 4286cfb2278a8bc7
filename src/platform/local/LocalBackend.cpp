#include "platform/local/LocalBackend.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "core/FileLock.h"
#include "core/Files.h"
#include "core/Log.h"
#include "platform/local/LocalFailures.h"

namespace tolmira {
namespace {

// What SQLite keeps beside a database while it writes, or after a write that was cut short.
constexpr const char* kSideFiles[] = {"-journal", "-wal", "-shm"};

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

Database Prepare(const std::string& path, const Settings& settings, Patience patience) {
    Database database(path, patience);
    database.CheckIntact();
    Transaction transaction(database);
    for (const char* table : kSchema) database.Run(table);
    Publish(database, settings);
    transaction.Commit();
    return database;
}

// Held by one game at a time of those that share the folder; the others wait for it with their patience. On a
// file system without locks it is not held, and the log says so. The system lifts it when the process ends.
class FolderLock {
public:
    FolderLock(const std::string& path, Patience patience)
        : file_(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
        if (file_ < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + path);
        std::error_code error;
        FileLock::Outcome outcome = FileLock::TryExclusive(file_, error);
        for (patience.Begin(); outcome == FileLock::Outcome::Held && patience.Wait();)
            outcome = FileLock::TryExclusive(file_, error);
        if (outcome == FileLock::Outcome::Taken) return;
        if (outcome == FileLock::Outcome::Unsupported) {
            Log::Error(path + " cannot be locked (" + error.message() +
                       "), so two games that share the folder could both replace its database");
            return;
        }
        close(file_);
        if (outcome == FileLock::Outcome::Failed) throw std::system_error(error, "cannot lock " + path);
        Log::Error("The local services failed: " + path + " is held by another process");
        throw StoreError(LocalFailures::kFolderHeld);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { close(file_); }

private:
    int file_;
};

// Moves the database to the first free name, with the side files that a game which still has it open may have
// beside it, so that they stay together and none is taken for the new database's.
std::string SetAside(const std::string& folder) {
    const auto name = [&folder](int number) {
        return folder + "/services-damaged-" + std::to_string(number) + ".sqlite";
    };
    int number = 1;
    while (Files::Exists(name(number))) ++number;
    std::string aside = name(number);
    for (const char* side : kSideFiles) {
        const std::string path = folder + "/services.sqlite" + side;
        if (std::filesystem::exists(path)) Files::Rename(path, aside + side);
    }
    Files::Rename(folder + "/services.sqlite", aside);
    return aside;
}

}  // namespace

Database& LocalBackend::Open() {
    const std::string& folder = Options().folder;
    const std::string path = folder + "/services.sqlite";
    // Another game that shares the folder may have set the file aside, and begun a new one.
    if (const auto file = Files::VersionOf(path); !file || file->Node != file_) database_.reset();
    if (!database_) {
        try {
            std::filesystem::create_directories(folder);
            try {
                database_ = Prepare(path, settings_, Patience(&isClosing_));
            } catch (const DamagedDatabase&) {
                database_ = Replace(folder);
            }
        } catch (const std::system_error& error) {
            throw LocalFailures::OfSystem(error);
        }
        file_ = Files::VersionOf(path).value_or(Files::Version{}).Node;
    }
    return *database_;
}

Database LocalBackend::Replace(const std::string& folder) const {
    // Another game that shares the folder may have found the damage first, and replaced the file already.
    const Patience patience(&isClosing_);
    const FolderLock lock(folder + "/services.lock", patience);
    try {
        return Prepare(folder + "/services.sqlite", settings_, patience);
    } catch (const DamagedDatabase&) {
        const std::string aside = SetAside(folder);
        Log::Error("The local services' database was set aside as " + aside + ", and a new one begun.");
    }
    return Prepare(folder + "/services.sqlite", settings_, patience);
}

void LocalBackend::RequireReachable() const {
    if (Options().unreachable) throw StoreError("无法连接服务器");
}

}  // namespace tolmira
