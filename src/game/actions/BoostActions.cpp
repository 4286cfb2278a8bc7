/*
 * Changes the list of timed boosts on the current player, settling mined ore before a change to
 * the mining boost can affect it.
 */
#include "game/actions/BoostActions.h"

#include "core/Lookup.h"
#include "game/actions/MiningActions.h"
#include "state/GameGlobalContext.h"

namespace tolmira::BoostActions {

void Add(int type, double seconds) {
    if (type == BoostType::Mining) MiningActions::CollectOre();
    Context().AddBuffer(type, seconds);
}

bool CountDown(int type) {
    auto& boosts = CurrentPlayer().PlayerBufferList;
    // A boost with 2 left drops to 1 and stays; one with 1 or less is used up by this second and
    // goes on to removal. A type that is not in the list also ends in false.
    if (PlayerBufferModel2* boost = FindByType(boosts, type); boost && boost->Time > 1) {
        boost->Time -= 1;
        return true;
    }
    // Has to come before the erase, while the mining boost is still in the list.
    if (type == BoostType::Mining) MiningActions::CollectOre();
    std::erase_if(boosts, [type](const PlayerBufferModel2& boost) { return boost.Type == type; });
    return false;
}

void ShortenAll(int seconds) {
    if (CurrentPlayer().HasBoost(BoostType::Mining)) MiningActions::CollectOre();
    auto& boosts = CurrentPlayer().PlayerBufferList;
    for (PlayerBufferModel2& boost : boosts) boost.Time -= seconds;
    // Removal waits until every boost is shortened: with 30 seconds taken off, one of 30 goes and
    // one of 31 keeps 1.
    std::erase_if(boosts, [](const PlayerBufferModel2& boost) { return boost.Time <= 0; });
}

}  // namespace tolmira::BoostActions
