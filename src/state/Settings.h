#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Record.h"
#include "online/LocalServiceSettings.h"

namespace tolmira {

// The ids, addresses and links of this build. resources/settings.json holds every value, and the members are
// named as its keys. They are fixed before the game starts, so any thread may read them.
struct Settings {
    std::string storeClientId;
    std::string storeClientToken;
    std::string cloudServerUrl;
    std::string versionRecordClass;
    std::string versionRecordId;
    std::string giftServiceUrl;  // empty: the local services' endpoint
    std::string apiUrl;
    std::string adAppId;
    std::string adAppKey;
    std::string adPlacementId;
    std::string storePageUrl;
    std::string groupUrl;
    std::string integritySalt;
    std::vector<std::string> forbiddenUsers;
    LocalServiceSettings localServices;

    // The shipped settings, until Use is called.
    static const Settings& Current();
    // The shipped settings with the members of this JSON object on top. Throws JsonError, also when the store
    // or group link is not an http or https link.
    static Settings WithOverrides(std::string_view json);
    static void Use(Settings settings);

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(storeClientId);
        TOLMIRA_MEMBER(storeClientToken);
        TOLMIRA_MEMBER(cloudServerUrl);
        TOLMIRA_MEMBER(versionRecordClass);
        TOLMIRA_MEMBER(versionRecordId);
        TOLMIRA_MEMBER(giftServiceUrl);
        TOLMIRA_MEMBER(apiUrl);
        TOLMIRA_MEMBER(adAppId);
        TOLMIRA_MEMBER(adAppKey);
        TOLMIRA_MEMBER(adPlacementId);
        TOLMIRA_MEMBER(storePageUrl);
        TOLMIRA_MEMBER(groupUrl);
        TOLMIRA_MEMBER(integritySalt);
        TOLMIRA_MEMBER(forbiddenUsers);
        TOLMIRA_MEMBER(localServices);
    }
};

}  // namespace tolmira
