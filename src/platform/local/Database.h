#pragma once

#include <atomic>
#include <chrono>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "online/StoreAccount.h"

struct sqlite3;

namespace tolmira {

// A file that is no database, or one whose pages do not fit together. A busy or locked one is not damaged.
class DamagedDatabase : public StoreError {
public:
    using StoreError::StoreError;
};

// How long the local services wait for what another process holds, the services' lock or the database while
// it writes: a few seconds, far longer than the game itself ever holds either, and not at all once
// `isClosing` is set, so that the game can close however long another holds them.
class Patience {
public:
    static constexpr std::chrono::seconds kLongest{3};

    // Without a flag, only the time ends a wait.
    explicit Patience(const std::atomic<bool>* isClosing = nullptr,
                      std::chrono::milliseconds longest = kLongest)
        : isClosing_(isClosing), longest_(longest) {}

    void Begin() { end_ = std::chrono::steady_clock::now() + longest_; }
    // Sleeps a moment and says true, or says false at once when the wait is over.
    bool Wait() const;

private:
    const std::atomic<bool>* isClosing_;
    std::chrono::milliseconds longest_;
    std::chrono::steady_clock::time_point end_;
};

// An SQLite file, for one thread at a time. Other processes may have it open too, and a statement waits with
// `patience` for one that writes. Failures throw StoreError, and DamagedDatabase for a damaged file, with a
// message of LocalFailures; the log has SQLite's own. The file is made, or kept, such that only its owner can
// use it.
class Database {
public:
    using Parameter = std::variant<std::string_view, double>;
    using Row = std::vector<std::string>;

    explicit Database(const std::string& path, Patience patience = Patience());

    // Runs one statement with its "?" bound to the parameters. Columns come back as their bytes.
    std::vector<Row> Run(const char* sql, std::initializer_list<Parameter> parameters = {});
    // Reads every page, and throws DamagedDatabase when they do not fit together.
    void CheckIntact();
    // Whether a transaction that BEGIN opened is still open.
    bool IsInTransaction() const;

private:
    void Check(int status) const;

    std::unique_ptr<Patience>
        patience_;  // where SQLite's busy handler finds it, for as long as the connection
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

// A transaction that BEGIN IMMEDIATE opens, and that is rolled back when it goes uncommitted, however that
// comes about, so that nothing is left open on a connection that lives on.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& database_;
};

}  // namespace tolmira
