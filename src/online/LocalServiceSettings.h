#pragma once

#include <string>
#include <vector>

#include "core/Record.h"

namespace tolmira {

// A code of the local gift service. The game sends it only codes that begin with "tolm".
struct LocalGiftCode {
    // As the service's answer names them.
    struct Item {
        std::string Name;
        int Number = 0;

        static void Members(auto& self, auto&& visit) {
            TOLMIRA_MEMBER(Name);
            TOLMIRA_MEMBER(Number);
        }
    };

    std::string code;
    std::vector<Item> items;

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(code);
        TOLMIRA_MEMBER(items);
    }
};

// How the local stand-ins for the online services behave: the member "localServices" of the settings.
struct LocalServiceSettings {
    std::string folder;     // empty: "services" in the data folder
    std::string accountId;  // of the account, when it is first made; empty: a random one
    std::string nickname;
    int latestVersion = 0;                 // written to the version record
    std::vector<std::string> bannedUsers;  // added to the cloud's ban list
    std::vector<LocalGiftCode> giftCodes;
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
        TOLMIRA_MEMBER(giftCodes);
        TOLMIRA_MEMBER(signInFails);
        TOLMIRA_MEMBER(unreachable);
        TOLMIRA_MEMBER(adsFail);
    }
};

}  // namespace tolmira
