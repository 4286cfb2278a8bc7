/*
 * Turns ore into parts and parts into ships, and dismantles either product back into ore. Building
 * and assembling check every requirement before taking anything, so a refusal costs nothing. Ships
 * find their parts by ship class and part type, while parts are built by code. Dismantling shares
 * its refund calculation with the check that allows it, so what was checked is what is paid.
 */
#include "game/actions/FactoryActions.h"

#include <cmath>

#include "core/Lookup.h"
#include "core/Numbers.h"
#include "state/Config.h"
#include "state/GameGlobalContext.h"

namespace tolmira::FactoryActions {
namespace {

// The most of something that costs nothing.
constexpr double kFreeLimit = 1e10;
// Stands for "no limit from this material": as infinity it drops out of any minimum taken with a
// real limit.
constexpr double kUnlimited = std::numeric_limits<double>::infinity();

// Finds among part rows or part records.
template <class List>
auto FindPart(List& list, int shipClass, int componentType) {
    // The list may be const or not, and the pointer found follows suit, so the same search serves
    // for reading and for taking stock.
    return FindFirst(list, [&](const auto& part) {
        return part.Type == shipClass && part.ComponentType == componentType;
    });
}

// A part that was never built has no record and counts as 0.
double StockOf(int shipClass, int componentType) {
    const auto* stock = FindPart(CurrentPlayer().PlayerComponentList, shipClass, componentType);
    return stock ? stock->Num : 0;
}

// Whole units that the stock pays for: 10 at a cost of 3 gives 3. A negative stock gives 0, and a
// cost of zero or less sets no limit.
double Affordable(double stock, double cost) {
    if (cost <= 0) return kUnlimited;
    const double most = std::floor(std::max(stock, 0.0) / cost);
    // A huge quotient may have been rounded up to more than the stock pays for.
    return most * cost > stock ? std::floor(std::nextafter(most, 0.0)) : most;
}

// Adds the ore price of that many parts to the total. A part without a table row, or a count of
// zero or less, adds nothing.
void AddCost(Ore& total, int shipClass, int componentType, double count) {
    const ComponentModel* part = FindPart(Context().ComponentList, shipClass, componentType);
    if (!part || count <= 0) return;
    total.Jin += count * part->Jin;
    total.Yin += count * part->Yin;
    total.Tong += count * part->Tong;
}

Ore PartsRefund() {
    Ore total;
    for (const PlayerComponentModel2& stock : CurrentPlayer().PlayerComponentList)
        AddCost(total, stock.Type, stock.ComponentType, stock.Num);
    return total;
}

Ore ShipsRefund() {
    Ore total;
    // One ship of each kind is kept, so 3 owned refund the parts of 2. With none owned the count
    // comes out negative, and AddCost ignores it.
    for (const PlayerShipModel2& ship : CurrentPlayer().PlayerShipList) {
        const ShipModel* kind = FindByCode(Context().ShipList, ship.Code);
        if (!kind) continue;
        for (int type = 1; type <= kPartTypes; ++type)
            AddCost(total, kind->Type, type, (ship.Num - 1.0) * kind->PartCount(type));
    }
    return total;
}

}  // namespace

// A temporary row with just the type filled in is enough to ask for the name.
std::string PartTypeName(int componentType) {
    return ComponentModel{.ComponentType = componentType}.ComponentTypeName();
}

double OwnedParts(const std::string& code) {
    const PlayerComponentModel2* stock = FindByCode(CurrentPlayer().PlayerComponentList, code);
    return stock ? stock->Num : 0;
}

// The scarcest ore decides: if the three stocks pay for 10, 5 and 3 parts, the answer is 3.
double GetMaxNum(const ComponentModel& part) {
    const GameFileModel2& player = CurrentPlayer();
    const double most = std::min({Affordable(player.Tong, part.Tong), Affordable(player.Yin, part.Yin),
                                  Affordable(player.Jin, part.Jin)});
    // Infinity is left only when none of the three ores is needed.
    return most == kUnlimited ? kFreeLimit : most;
}

// The scarcest part type decides. Starting from kFreeLimit means that types the ship does not use
// leave the result alone.
int GetMaxNum(const ShipModel& ship) {
    double most = kFreeLimit;
    for (int type = 1; type <= kPartTypes; ++type)
        most = std::min(most, Affordable(StockOf(ship.Type, type), ship.PartCount(type)));
    // kFreeLimit is beyond a 32-bit int, and a plain cast of such a double would be undefined.
    return TruncateToInt(most);
}

Outcome BuildParts(const std::string& code, double count) {
    // Refuses NaN, infinity, negatives and fractions. A negative count would otherwise pass the
    // ore checks and pay ore out. Zero is accepted and costs nothing.
    if (!std::isfinite(count) || count < 0 || count != std::floor(count)) return Outcome::Refused();
    GameFileModel2& player = CurrentPlayer();
    const ComponentModel& part = GetByCode(Context().ComponentList, code);
    if (player.Tong < part.Tong * count) return Outcome::Refused("铜不足");
    if (player.Yin < part.Yin * count) return Outcome::Refused("银不足");
    if (player.Jin < part.Jin * count) return Outcome::Refused("金不足");

    player.Tong -= part.Tong * count;
    player.Yin -= part.Yin * count;
    player.Jin -= part.Jin * count;
    if (PlayerComponentModel2* stock = FindByCode(player.PlayerComponentList, code)) {
        stock->Num += count;
    } else {
        // The first build of a part creates its record; class and type are copied from the row
        // because assembly searches by them, not by code.
        player.PlayerComponentList.push_back({code, part.Type, part.ComponentType, count});
    }
    return Outcome::Done();
}

Outcome AssembleShips(const std::string& code, int count) {
    GameFileModel2& player = CurrentPlayer();
    const ShipModel& kind = GetByCode(Context().ShipList, code);
    PlayerShipModel2& ship = GetByCode(player.PlayerShipList, code);
    // The product is taken in double, so a large count cannot overflow int.
    const auto needed = [&](int type) { return static_cast<double>(count) * kind.PartCount(type); };
    // Level 0 marks a ship that is still locked.
    if (ship.Level == 0) return Outcome::Refused(kind.Name + "未解锁");
    if (count <= 0) return Outcome::Refused();
    for (int type = 1; type <= kPartTypes; ++type) {
        if (StockOf(kind.Type, type) < needed(type)) return Outcome::Refused(PartTypeName(type) + "不足");
    }
    // Checked before any part is taken, so reaching the ceiling does not use up stock.
    if (!SumFitsInt(ship.Num, count)) return Outcome::Refused("达到上限");

    for (int type = 1; type <= kPartTypes; ++type) {
        // A missing record can get this far only when the ship needs none of that type, so there
        // is nothing to subtract.
        if (auto* stock = FindPart(player.PlayerComponentList, kind.Type, type)) stock->Num -= needed(type);
    }
    ship.Num += count;
    return Outcome::Done();
}

Ore GetFJData(Product product) {
    return product == Product::Parts ? PartsRefund() : ShipsRefund();
}

Allowance DismantlingsToday(Product product) {
    if (product == Product::Parts) return {CurrentPlayer().FJComponentCount, Config::FJComponentCountLimit};
    return {CurrentPlayer().FJShipCount, Config::FJShipCountLimit};
}

// Changes nothing. The price is checked first, then the day's allowance, then whether there is ore
// to return; owning just one of each ship returns none.
Outcome CanDismantle(Product product) {
    if (CurrentPlayer().XB < kDismantlePrice) return Outcome::Refused("星币不足");
    if (const Allowance today = DismantlingsToday(product); today.Used >= today.Limit)
        return Outcome::Refused("分解次数不足");
    if (const Ore refund = GetFJData(product); refund.Jin == 0 && refund.Yin == 0 && refund.Tong == 0)
        return Outcome::Refused(product == Product::Parts ? "无可分解的零件" : "无可分解的飞船");
    return Outcome::Done();
}

Outcome Dismantle(Product product) {
    if (Outcome check = CanDismantle(product); !check) return check;

    GameFileModel2& player = CurrentPlayer();
    // Worked out before the lists change, since it reads the very stock that is about to be
    // removed.
    const Ore refund = GetFJData(product);
    if (product == Product::Parts) {
        player.PlayerComponentList.clear();
        ++player.FJComponentCount;
    } else {
        for (PlayerShipModel2& ship : player.PlayerShipList) {
            // Kinds with none or one keep their numbers, matching the refund, which pays only for
            // ships beyond the first.
            if (ship.Num < 2) continue;
            ship.Num = 1;
            // OnNum must not exceed the one ship left: 3 becomes 1, while 0 stays 0.
            ship.OnNum = std::min(ship.OnNum, 1);
        }
        // The whole batch counts as one dismantling, however many ships it took.
        ++player.FJShipCount;
    }
    player.Jin += refund.Jin;
    player.Yin += refund.Yin;
    player.Tong += refund.Tong;
    player.XB -= kDismantlePrice;
    return Outcome::Done();
}

}  // namespace tolmira::FactoryActions
