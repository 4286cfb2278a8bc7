#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/Future.h"

namespace tolmira {

// A failure that the store or its cloud reports itself. Its message is meant for the player.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How the game identifies itself to the store and its cloud.
struct StoreClient {
    std::string ClientId;
    std::string ClientToken;
    std::string ServerUrl;
};

// A signed-in user of the store's cloud.
struct CloudUser {
    std::string ObjectId;
    std::string Username;
    // The store's authentication data, a JSON object. It holds the access token: never log or show it.
    std::string AuthData;
};

// The store's own service: signing in, and updating the game.
class StoreAccount {
public:
    struct Options {
        StoreClient Client;
        std::string Region;
        bool UsageStatistics = false;
    };

    virtual ~StoreAccount() = default;

    virtual void Initialize(const Options& options) = 0;
    // The user who is still signed in on this device, if any.
    virtual Future<std::optional<CloudUser>> GetCurrentUser() = 0;
    virtual Future<CloudUser> SignIn() = 0;
    virtual void UpdateGame() = 0;
};

}  // namespace tolmira
