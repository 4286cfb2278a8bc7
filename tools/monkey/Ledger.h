#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "state/save/GameFileModel2.h"

namespace tolmira {

// What a player owns that must never be lost or doubled. Every failed check throws.
class Ledger {
public:
    // Also checks what holds at every moment: sound balances, and each gem and mining ship in one place.
    explicit Ledger(const GameFileModel2& player);

    // Compares with the ledger from before one action. `tapped` is the path of the object, if it was a tap.
    void CheckSince(const Ledger& before, const std::string& tapped) const;

private:
    std::set<std::string> gems_;
    std::set<std::string> unsellableGems_;  // equipped or locked
    std::map<std::string, std::int64_t> miningShips_;
    std::int64_t startsOver_;  // grows with each step that may take all gems
};

}  // namespace tolmira
