/*
 * Opens an SQLite file, runs statements on it and turns failing result codes into exceptions that
 * carry a message for the player. The constructor and Run pass SQLite's codes to Check, which logs
 * the details before it throws. While another process holds the database, SQLite calls
 * WaitWhileBusy, which sleeps in slices until the Patience ends. Transaction begins, commits and
 * rolls back through Run.
 */
#include "platform/local/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>

#include "core/Log.h"
#include "platform/local/LocalFailures.h"

namespace tolmira {
namespace {

// How often a wait looks again.
constexpr std::chrono::milliseconds kWaitSlice{10};
// The bits of a result code that are common to all its extended forms.
constexpr int kPrimaryCode = 0xff;

int Bind(sqlite3_stmt* statement, int index, const Database::Parameter& parameter) {
    if (const auto* number = std::get_if<double>(&parameter))
        return sqlite3_bind_double(statement, index, *number);
    const auto text = std::get<std::string_view>(parameter);
    // SQLite gets the pointer without copying, so the text must outlive the statement, which Run
    // finalizes before it returns. An empty view may hold a null pointer, which would bind NULL
    // instead of an empty text.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), nullptr,
                               SQLITE_UTF8);
}

// Makes the file, or takes from others what an earlier version let them do with it: the database holds the
// account's open id, with which anyone could use up its gift codes. SQLite gives the journal beside it the
// database's own permissions. A file that cannot be opened is left for SQLite to report.
void MakePrivate(const std::string& path) {
    constexpr mode_t kOthers = S_IRWXG | S_IRWXO;
    const int file = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return;
    struct stat status = {};
    // Mode 0644 becomes 0600; ALLPERMS drops the file type bits that st_mode also carries.
    if (fstat(file, &status) == 0 && (status.st_mode & kOthers) != 0 &&
        fchmod(file, status.st_mode & ~kOthers & ALLPERMS) != 0) {
        const std::error_code error(errno, std::generic_category());
        Log::Error("cannot keep " + path + " from other users: " + error.message());
    }
    close(file);
}

int WaitWhileBusy(void* patience, int count) {
    auto& waiting = *static_cast<Patience*>(patience);
    // SQLite counts from 0 for each new wait, so each gets the full time. Returning 0 ends it with
    // SQLITE_BUSY.
    if (count == 0) waiting.Begin();
    return waiting.Wait() ? 1 : 0;
}

}  // namespace

bool Patience::Wait() const {
    if ((isClosing_ && *isClosing_) || std::chrono::steady_clock::now() >= end_) return false;
    std::this_thread::sleep_for(kWaitSlice);
    return true;
}

Database::Database(const std::string& path, Patience patience)
    : patience_(std::make_unique<Patience>(patience)), connection_(nullptr, sqlite3_close) {
    // Comes before SQLite opens the file, so that a new one starts with the owner's permissions
    // alone, and because closing a descriptor drops the POSIX locks that the process has on the
    // file.
    MakePrivate(path);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(path.c_str(), &opened);
    // Owned before the check, since a failed open can still leave a handle, which must be closed
    // and holds the error message.
    connection_.reset(opened);
    Check(status);
    // The handler keeps this pointer, which stays valid when the Database is moved because the
    // Patience is on the heap.
    Check(sqlite3_busy_handler(opened, WaitWhileBusy, patience_.get()));
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
    int index = 0;
    for (const Parameter& parameter : parameters) Check(Bind(statement, ++index, parameter));

    std::vector<Row> rows;
    int status = 0;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // NULL and zero-length values give a null pointer, and both come back as an empty
            // string.
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            row.emplace_back(bytes ? bytes : "",
                             static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
        }
    }
    Check(status);
    return rows;
}

bool Database::IsInTransaction() const {
    return sqlite3_get_autocommit(connection_.get()) == 0;
}

void Database::CheckIntact() {
    const std::vector<Row> problems = Run("PRAGMA quick_check");
    if (problems.size() == 1 && problems[0] == Row{"ok"}) return;
    Log::Error("The local services' database is damaged: " + (problems.empty() ? "" : problems[0].at(0)));
    throw DamagedDatabase(LocalFailures::kDamaged);
}

void Database::Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    sqlite3* const connection = connection_.get();
    Log::Error(std::string("The local services' database failed: ") +
               (connection ? sqlite3_errmsg(connection) : sqlite3_errstr(status)));
    // For example, SQLITE_IOERR_WRITE, 778, becomes SQLITE_IOERR, 10.
    const int primary = status & kPrimaryCode;
    // The cause in the system, of a failure that SQLite tells only as one to read or write.
    const int cause = connection && (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN)
                          ? sqlite3_system_errno(connection)
                          : 0;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) throw DamagedDatabase(LocalFailures::kDamaged);
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) throw StoreError(LocalFailures::kDatabaseHeld);
    if (primary == SQLITE_FULL || cause == ENOSPC || cause == EDQUOT)
        throw StoreError(LocalFailures::kNoSpace);
    throw StoreError(LocalFailures::kFailed);
}

Transaction::Transaction(Database& database) : database_(database) {
    // IMMEDIATE takes the write lock here, so that a wait for another writer comes before any work
    // is done.
    database.Run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    // None is open after a commit, or when SQLite itself has rolled back after an error, and a
    // ROLLBACK would then fail.
    if (!database_.IsInTransaction()) return;
    try {
        database_.Run("ROLLBACK");
    } catch (const std::exception& error) {
        Log::Error(std::string("The local services' database cannot roll back: ") + error.what());
    }
}

void Transaction::Commit() {
    database_.Run("COMMIT");
}

}  // namespace tolmira
