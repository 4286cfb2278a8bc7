/*
 * Spends gold on ship levels and sets how many ships of each kind are deployed. Both purchases
 * compare the price with the player's gold before they touch the ship's record, and SetFormation
 * totals the counts before it writes them, so a refusal changes nothing.
 */
#include "game/actions/ShipActions.h"

#include "core/Lookup.h"
#include "core/Money.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "game/rules/ShipHelper.h"
#include "state/GameGlobalContext.h"

namespace tolmira::ShipActions {

Outcome BuyLevels(const std::string& code, int levels) {
    GameFileModel2& player = CurrentPlayer();
    PlayerShipModel2* ship = FindByCode(player.PlayerShipList, code);
    if (!ship || !FindByCode(Context().ShipList, code)) return Outcome::Refused("数据错误");
    if (!SumFitsInt(ship->Level, levels)) return Outcome::Refused("达到上限");
    const BigValue price = ShipHelper::Instance().GetShipData(code, levels).Used;
    if (player.NewJB < price) return Outcome::Refused("金币不足");

    // Must run before the level rises, since level 0 is what marks a first purchase. Owning 0
    // gives 1 ship, deployed; owning 3 keeps 3 and deploys them all.
    if (ship->Level == 0) ship->OnNum = ship->Num = std::max(ship->Num, 1);
    ship->Level += levels;
    Money::Debit(player.NewJB, price);
    return Outcome::Done();
}

Outcome Unlock(const std::string& code) {
    GameFileModel2& player = CurrentPlayer();
    const BigValue price = GetByCode(Context().ShipList, code).JSJB;
    if (player.NewJB < price) return Outcome::Refused("金币不足");

    PlayerShipModel2& ship = GetByCode(player.PlayerShipList, code);
    ship.Level = ship.OnNum = 1;
    // Ships already owned are kept, but unlike in BuyLevels only one is deployed.
    ship.Num = std::max(ship.Num, 1);
    Money::Debit(player.NewJB, price);
    return Outcome::Done();
}

Outcome SetFormation(const std::map<std::string, int>& counts) {
    const double cap = Context().GetCurrentQJ().Attributes().ZH;
    double total = 0;
    for (const auto& [code, count] : counts) total += count;
    if (cap < total) return Outcome::Refused("超过旗舰最大编队数量" + PlainNumber(cap));

    for (PlayerShipModel2& ship : CurrentPlayer().PlayerShipList) {
        if (const auto chosen = counts.find(ship.Code); chosen != counts.end()) ship.OnNum = chosen->second;
    }
    return Outcome::Done();
}

}  // namespace tolmira::ShipActions
