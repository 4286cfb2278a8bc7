/*
 * Takes a snapshot of a player's gems and mining ships and compares it with an earlier one.
 * Building the snapshot already throws when the record contradicts itself, so CheckSince can take
 * both sides as consistent and look only at what changed between them.
 */
#include "monkey/Ledger.h"

#include <algorithm>
#include <cmath>

#include "core/Text.h"

namespace tolmira {
namespace {

void Require(bool holds, const char* complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

void RequireSound(double amount) {
    Require(std::isfinite(amount) && amount >= 0, "a balance or stock is negative or not a number");
}

void CheckBalances(const GameFileModel2& player) {
    Require(player.NewJB >= 0 && player.NewKJD >= 0, "gold or tech points are negative");
    for (const double amount :
         {player.XB, player.Tong, player.Yin, player.Jin, player.LHKJD, player.SWKJD, player.CKLevelExp})
        RequireSound(amount);
    RequireSound(player.CKNL);
    for (const auto& part : player.PlayerComponentList) RequireSound(part.Num);
    for (const auto& rune : player.PlayerFwList) RequireSound(rune.ChipNum);
    // One negative field makes the smallest negative, so a single test covers all three.
    for (const auto& ship : player.PlayerShipList) RequireSound(std::min({ship.Level, ship.Num, ship.OnNum}));
    for (const auto& planet : player.PlayerXqList)
        RequireSound(std::min(planet.LeftNum, planet.CurrentCollectNum));
}

}  // namespace

// Either count going up changes the sum, and CheckSince then skips the comparison of gems.
Ledger::Ledger(const GameFileModel2& player) : startsOver_(std::int64_t{player.LHCount} + player.SWCount) {
    CheckBalances(player);

    std::set<std::pair<int, int>> slots;
    std::multiset<std::string> onClasses;
    for (const auto& shipClass : player.PlayerShipTypeList) {
        for (const auto& gem : shipClass.EquapmentList) onClasses.insert(gem.Id);
    }
    for (const EquipmentModel2& gem : player.EquipmentList) {
        Require(gems_.insert(gem.Id).second, "a gem is doubled");
        if (gem.IsEquiped || gem.IsLock) unsellableGems_.insert(gem.Id);
        // erase returns how many entries it removed. An equipped gem with index 0 must be held by
        // exactly one class, and other gems by none; a gem held by two classes gives 2 and fails.
        // Ids still left after the loop belong to no gem.
        Require(onClasses.erase(gem.Id) == (gem.IsEquiped && gem.EquipIndex == 0 ? 1 : 0),
                "a gem is in no place, or in two");
        if (gem.EquipIndex > 0)
            Require(slots.insert({gem.EquipIndex, gem.Type}).second, "two gems share a slot");
    }
    Require(onClasses.empty(), "a ship class holds a gem that is gone");

    std::map<std::string, std::int64_t> out;
    for (const auto& planet : player.PlayerXqList) {
        for (const auto& team : planet.ShipList) out[team.Code] += team.Num;
    }
    for (const PlayerCkShipModel2& ships : player.PlayerCkShipList) {
        Require(ships.Num >= 0 && ships.CkNum == out[ships.Code], "the mining ships out are miscounted");
        // Ships at home and out are added up, so sending a team out or calling it back leaves the
        // total as it was.
        miningShips_[ships.Code] = std::int64_t{ships.Num} + ships.CkNum;
    }
}

void Ledger::CheckSince(const Ledger& before, const std::string& tapped) const {
    const bool isSale = tapped.ends_with("/出售按钮") || tapped.ends_with("背包装备/按钮框/卸下按钮btn");
    if (startsOver_ == before.startsOver_) {
        // Only losses count here, as new gems may come at any time. After a sale, just the gems
        // that were equipped or locked before it must still be there.
        Require(std::ranges::includes(gems_, isSale ? before.unsellableGems_ : before.gems_),
                "a gem is lost");
    }

    std::map<std::string, std::int64_t> expected = before.miningShips_;
    for (const auto& [code, count] : miningShips_) {
        // Only a tap on the buy button of this very code may raise its total, and by one: 4 to 5,
        // or 0 to 1 for a code that had no entry.
        const bool isBought =
            Contains(tapped, "/" + code + "/按钮框/购买按钮") && count == expected[code] + 1;
        if (isBought) ++expected[code];
    }
    Require(miningShips_ == expected, "a mining ship is lost or doubled");
}

}  // namespace tolmira
