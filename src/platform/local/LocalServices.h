#pragma once

#include "online/OnlineServices.h"
#include "platform/local/LocalAds.h"
#include "platform/local/LocalGifts.h"
#include "platform/local/LocalSaves.h"
#include "platform/local/LocalStore.h"

namespace tolmira {

// All the stand-ins for the store, its cloud and the ad network, so that the game plays with no network.
class LocalServices {
public:
    LocalServices(const Settings& settings, const Node& root)
        : backend_(settings),
          ads_(root.Find("广告界面").AddComponent<LocalAds>(settings.localServices.adsFail)) {}
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;
    // Before the server goes, whose threads may be waiting for the services' thread.
    ~LocalServices() { backend_.Close(); }

    OnlineServices Interfaces() { return {account_, cloud_, ads_, saves_, gifts_}; }

private:
    LocalBackend backend_;
    LocalAccount account_{backend_};
    LocalCloud cloud_{backend_};
    LocalServer server_{backend_};
    LocalSaves saves_{backend_, server_};
    LocalGifts gifts_{server_};
    LocalAds& ads_;
};

}  // namespace tolmira
