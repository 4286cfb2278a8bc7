/*
 * Opens and sells levels for a whole ship class. BuyLevels and CheckGemSlots both pass on a
 * refusal of CheckShipsBought before they look at the class's own record. That record appears with
 * the first purchase, so its absence means level 0 to the one and no gems yet to the other.
 */
#include "game/actions/ShipClassActions.h"

#include "core/Lookup.h"
#include "core/Money.h"
#include "core/Numbers.h"
#include "state/GameGlobalContext.h"

namespace tolmira::ShipClassActions {

Outcome CheckShipsBought(const ShipTypeModel& row) {
    const auto isMissing = [&](const PlayerShipModel2& ship) {
        return ship.Type == row.Type && ship.Level == 0;
    };
    if (std::ranges::none_of(CurrentPlayer().PlayerShipList, isMissing)) return Outcome::Done();
    return Outcome::Refused("请先解锁所有【" + row.TypeName() + "】飞船");
}

Outcome BuyLevels(const std::string& code, int levels) {
    const ShipTypeModel& row = GetByCode(Context().ShipTypeList, code);
    if (Outcome bought = CheckShipsBought(row); !bought) return bought;
    GameFileModel2& player = CurrentPlayer();
    const PlayerShipTypeModel2* record = FindByCode(player.PlayerShipTypeList, code);
    const int level = record ? record->Level : 0;
    if (!SumFitsInt(level, levels)) return Outcome::Refused("达到上限");
    // The range runs from the present level to the one wanted: 3 levels bought at level 4 are
    // priced from 4 to 7.
    const BigValue price = row.GetSumOfLevels(level, level + levels);
    if (player.NewJB < price) return Outcome::Refused("金币不足");

    // The record is added only after the gold check. Added earlier, a refused purchase would leave
    // one behind, and CheckGemSlots would accept it.
    FindOrAdd(player.PlayerShipTypeList, {code, row.Type}).Level += levels;
    Money::Debit(player.NewJB, price);
    return Outcome::Done();
}

Outcome CheckGemSlots(const std::string& code) {
    const ShipTypeModel& row = GetByCode(Context().ShipTypeList, code);
    if (Outcome bought = CheckShipsBought(row); !bought) return bought;
    if (FindByCode(CurrentPlayer().PlayerShipTypeList, code)) return Outcome::Done();
    return Outcome::Refused("请先升级【" + row.TypeName() + "】到1级");
}

}  // namespace tolmira::ShipClassActions
