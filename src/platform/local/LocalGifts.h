#pragma once

#include <functional>

#include "online/GiftService.h"
#include "platform/local/LocalServer.h"

namespace tolmira {

// Stands in for the gift-code service. The codes and their items come from the settings, and each account
// can use a code once.
class LocalGifts : public GiftService {
public:
    using Answer = LocalServer::Answer;

    explicit LocalGifts(LocalServer& server) : server_(server) {}

    std::string Address() override { return server_.Address(); }

    // The server's answer to the body of a redemption. The code is used only when `isInTime()` says, just
    // before, that the answer will still be awaited, so that it is never used up without its reward.
    static Answer Redeem(Database& database, const Settings& settings, std::string_view body,
                         const std::function<bool()>& isInTime);

private:
    LocalServer& server_;
};

}  // namespace tolmira
