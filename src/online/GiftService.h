#pragma once

#include <string>

#include "core/Digest.h"
#include "core/Record.h"

namespace tolmira {

// The body of a redemption, as JSON. The service answers {"content": [{"Name": …, "Number": …}]}, or with an
// error status and {"message": …}.
struct GiftRequest {
    std::string client_id;
    std::string gift_code;
    std::string character_id;  // the account's open id
    std::string nonce_str;
    int timestamp = 0;  // Unix seconds
    std::string sign;

    static std::string GetSign(int timestamp, const std::string& nonceStr, const std::string& clientId) {
        return Digest::ToHex(Digest::Sha1(std::to_string(timestamp) + nonceStr + clientId));
    }

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(client_id);
        TOLMIRA_MEMBER(gift_code);
        TOLMIRA_MEMBER(character_id);
        TOLMIRA_MEMBER(nonce_str);
        TOLMIRA_MEMBER(timestamp);
        TOLMIRA_MEMBER(sign);
    }
};

// The store's gift-code service. The game speaks HTTP to it, and so needs only its address.
class GiftService {
public:
    // Follows the address. A GiftRequest is posted there.
    static constexpr const char* kSubmitPath = "/api/v1.0/cdk/game/submit-simple";

    virtual ~GiftService() = default;

    // Throws StoreError when there is no service to reach.
    virtual std::string Address() = 0;
};

}  // namespace tolmira
