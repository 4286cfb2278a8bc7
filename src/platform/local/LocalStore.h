#pragma once

#include "online/CloudStore.h"
#include "platform/local/LocalBackend.h"

namespace tolmira {

// Stands in for the store's sign-in. The first sign-in makes the account, and asks nothing.
class LocalAccount : public StoreAccount {
public:
    explicit LocalAccount(LocalBackend& backend) : backend_(backend) {}

    void Initialize(const Options& /*options*/) override {}
    Future<std::optional<CloudUser>> GetCurrentUser() override;
    Future<CloudUser> SignIn() override;
    // Opens the game's page in the store.
    void UpdateGame() override;

private:
    LocalBackend& backend_;
};

// Stands in for the store's cloud.
class LocalCloud : public CloudStore {
public:
    explicit LocalCloud(LocalBackend& backend) : backend_(backend) {}

    void Initialize(const StoreClient& /*client*/) override {}
    Future<CloudObject> Get(std::string className, std::string objectId) override;
    Future<std::vector<CloudObject>> FindEqual(std::string className, std::string field,
                                               std::string value) override;
    Future<> SaveUser(CloudUser user) override;
    Future<> UpdateStatistics(CloudUser user, std::map<std::string, double> statistics,
                              bool overwrite) override;

private:
    LocalBackend& backend_;
};

}  // namespace tolmira
