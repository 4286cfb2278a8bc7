#pragma once

namespace tolmira {

class AdNetwork;
class CloudSaves;
class CloudStore;
class GiftService;
class StoreAccount;

// The outside services, handed to the components that use them. They outlive the scene's components.
struct OnlineServices {
    StoreAccount& Account;
    CloudStore& Cloud;
    AdNetwork& Ads;
    CloudSaves& Saves;
    GiftService& Gifts;
};

}  // namespace tolmira
