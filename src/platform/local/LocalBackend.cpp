#include "platform/local/LocalBackend.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "core/Files.h"
#include "core/Log.h"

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

Database Prepare(const std::string& path, const Settings& settings) {
    Database database(path);
    database.CheckIntact();
    database.Run("BEGIN IMMEDIATE");
    for (const char* table : kSchema) database.Run(table);
    Publish(database, settings);
    database.Run("COMMIT");
    return database;
}

// Held by one game at a time of those that share the folder. The system lifts it when the process ends.
class FolderLock {
public:
    explicit FolderLock(const std::string& path)
        : file_(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
        if (file_ < 0 || flock(file_, LOCK_EX) != 0) {
            const std::error_code error(errno, std::generic_category());
            if (file_ >= 0) close(file_);
            throw std::system_error(error, "cannot lock " + path);
        }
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
        std::filesystem::create_directories(folder);
        try {
            database_ = Prepare(path, settings_);
        } catch (const DamagedDatabase&) {
            database_ = Replace(folder);
        }
        file_ = Files::VersionOf(path).value_or(Files::Version{}).Node;
    }
    return *database_;
}

Database LocalBackend::Replace(const std::string& folder) const {
    // Another game that shares the folder may have found the damage first, and replaced the file already.
    const FolderLock lock(folder + "/services.lock");
    try {
        return Prepare(folder + "/services.sqlite", settings_);
    } catch (const DamagedDatabase& damage) {
        const std::string aside = SetAside(folder);
        Log::Error(std::string("The local services' database is damaged (") + damage.what() +
                   "). It was set aside as " + aside + ", and a new one begun.");
    }
    return Prepare(folder + "/services.sqlite", settings_);
}

void LocalBackend::RequireReachable() const {
    if (Options().unreachable) throw StoreError("无法连接服务器");
}

}  // namespace tolmira
