#pragma once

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

// An SQLite file, for one thread at a time. Other processes may have it open too. Failures throw StoreError,
// and DamagedDatabase for a damaged file. The file is made, or kept, such that only its owner can use it.
class Database {
public:
    using Parameter = std::variant<std::string_view, double>;
    using Row = std::vector<std::string>;

    explicit Database(const std::string& path);

    // Runs one statement with its "?" bound to the parameters. Columns come back as their bytes.
    std::vector<Row> Run(const char* sql, std::initializer_list<Parameter> parameters = {});
    // Reads every page, and throws DamagedDatabase when they do not fit together.
    void CheckIntact();
    // Whether a transaction that BEGIN opened is still open.
    bool IsInTransaction() const;

private:
    void Check(int status) const;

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
