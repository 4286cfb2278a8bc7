#pragma once

#include "engine/Http.h"
#include "game/framework/BaseBehaviour.h"
#include "online/GiftService.h"

namespace tolmira {

// The gift-code box of the settings page. A code that begins with "tolm" goes to the gift service; any other
// is looked up in the built-in table. An answer is granted whole or not at all.
class GiftCodeBox : public BaseBehaviour {
public:
    enum LocalResult : int { Unknown = -1, Refused = 0, Granted = 1 };

    // `service` serves unless the settings name another address.
    explicit GiftCodeBox(GiftService& service) : service_(service) {}

    LocalResult GetLocalGift(const std::string& code);
    Task<> StartRequest(std::string giftCode);

private:
    void OnCreated() override;

    void OnRedeemPressed();
    static LocalResult RepairFromLegacySave();
    Task<HttpResponse> Submit(std::string giftCode);

    GiftService& service_;
};

}  // namespace tolmira
