/*
 * Each action finds the player's record of a flagship by its code, refuses before anything has
 * changed, and only then alters the record and the star coins. Unlock creates the record that
 * BuyLevel and Deploy require.
 */
#include "game/actions/FlagshipActions.h"

#include "core/Lookup.h"
#include "core/Numbers.h"
#include "state/GameGlobalContext.h"

namespace tolmira::FlagshipActions {

Outcome Unlock(const std::string& code) {
    GameFileModel2& player = CurrentPlayer();
    if (FindByCode(player.PlayerQJList, code)) return Outcome::Refused();
    const double price = GetByCode(Context().QJList, code).XB;
    if (player.XB < price) return Outcome::Refused("星币不足");

    player.PlayerQJList.push_back({.Code = code, .Level = 1});
    player.XB -= price;
    return Outcome::Done();
}

Outcome BuyLevel(const std::string& code) {
    GameFileModel2& player = CurrentPlayer();
    PlayerQJModel2* flagship = FindByCode(player.PlayerQJList, code);
    if (!flagship) return Outcome::Refused();
    const double price = GetByCode(Context().QJList, code).LevelXB;
    if (player.XB < price) return Outcome::Refused("星币不足");
    // Level is an int, so one more step from kMaxInt would overflow.
    if (flagship->Level == kMaxInt) return Outcome::Refused("达到上限");

    ++flagship->Level;
    player.XB -= price;
    return Outcome::Done();
}

Outcome Deploy(const std::string& code) {
    PlayerQJModel2* flagship = FindByCode(CurrentPlayer().PlayerQJList, code);
    if (!flagship || flagship->IsOn) return Outcome::Refused();

    // The current flagship is looked up before the new one is marked; with two records marked, the
    // lookup would be ambiguous.
    Context().GetCurrentQJ().Record.IsOn = false;
    flagship->IsOn = true;
    return Outcome::Done();
}

}  // namespace tolmira::FlagshipActions
