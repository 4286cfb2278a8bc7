#pragma once

#include <optional>

#include "online/CloudSaves.h"
#include "platform/local/LocalServer.h"

namespace tolmira {

// Stands in for the store's cloud saves. It keeps an account's latest few, files included, in the database,
// and the local server hands each file out under an unguessable token.
class LocalSaves : public CloudSaves {
public:
    LocalSaves(LocalBackend& backend, LocalServer& server) : backend_(backend), server_(server) {}

    Future<> Save(std::string accountId, CloudSaveInfo info, std::string filePath) override;
    Future<std::vector<CloudSave>> List(std::string accountId) override;

    // For the server: the file that has this token, if any.
    static std::optional<std::string> ReadFile(Database& database, const std::string& token);

private:
    LocalBackend& backend_;
    LocalServer& server_;
};

}  // namespace tolmira
