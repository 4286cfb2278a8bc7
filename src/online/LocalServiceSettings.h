#pragma once

#include <string>
#include <vector>

#include "core/Record.h"

namespace tolmira {

// How the local stand-ins for the online services behave: the member "localServices" of the settings.
struct LocalServiceSettings {
    std::string folder;     // empty: "services" in the data folder
    std::string accountId;  // of the account, when it is first made; empty: a random one
    std::string nickname;
    int latestVersion = 0;                 // written to the version record
    std::vector<std::string> bannedUsers;  // added to the cloud's ban list
    // Faults, for trying the game's answers to them.
    bool signInFails = false;
    bool unreachable = false;
    bool adsFail = false;

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(folder);
        TOLMIRA_MEMBER(accountId);
        TOLMIRA_MEMBER(nickname);
        TOLMIRA_MEMBER(latestVersion);
        TOLMIRA_MEMBER(bannedUsers);
        TOLMIRA_MEMBER(signInFails);
        TOLMIRA_MEMBER(unreachable);
        TOLMIRA_MEMBER(adsFail);
    }
};

}  // namespace tolmira
