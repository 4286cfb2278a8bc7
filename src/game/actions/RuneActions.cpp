/*
 * Sells one rune tier for fragments. All refusals come first, and only then do the level and the
 * fragment count change together, so a refused call leaves the record as it was.
 */
#include "game/actions/RuneActions.h"

#include "core/Lookup.h"
#include "game/rules/FWHelper.h"
#include "state/GameGlobalContext.h"

namespace tolmira::RuneActions {

Outcome Upgrade(const std::string& code) {
    PlayerFwModel& rune = GetByCode(CurrentPlayer().PlayerFwList, code);
    const bool isMining = rune.Type == RuneType::MiningShip;
    if (rune.Level >= FWHelper::GetHighestLevel(rune.Type)) return Outcome::Refused("达到上限");

    // A rune's level is also the index of the tier to buy: at level 3 it pays for entry 3, the
    // fourth. The cap is checked before this index is used.
    const auto next = static_cast<std::size_t>(rune.Level);
    const FWHelper& runes = FWHelper::Instance();
    // The fleet's values decide which tiers are active, never what one costs.
    const int price = isMining                       ? runes.GetKCList().at(next).ChipNum
                      : rune.Type == RuneType::Speed ? runes.GetSDList(0).at(next).ChipNum
                                                     : runes.GetBJList(0).at(next).ChipNum;
    if (rune.ChipNum < price) return Outcome::Refused("碎片不足");
    if (isMining && runes.GetKCList().at(next).RequireCkLevel > CurrentPlayer().CKLevel)
        return Outcome::Refused("采矿等级不足");

    ++rune.Level;
    rune.ChipNum -= price;
    return Outcome::Done();
}

}  // namespace tolmira::RuneActions
