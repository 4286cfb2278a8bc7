#pragma once

namespace tolmira {

class AdNetwork;
class CloudStore;
class StoreAccount;

// The outside services, handed to the components that use them. They outlive the scene's components.
struct OnlineServices {
    StoreAccount& Account;
    CloudStore& Cloud;
    AdNetwork& Ads;
};

}  // namespace tolmira
