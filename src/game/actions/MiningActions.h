#pragma once

#include <string>
#include <vector>

#include "game/actions/Outcome.h"
#include "state/save/PlayerRecords.h"

// Buying mining ships, sending teams to planets, and what the passing time brings: energy and ore.
//
// Both catch up from time stamps in the save, so it does not matter how seldom they are asked for. While the
// clock is behind a stamp, nothing is gained and nothing is lost.
namespace tolmira::MiningActions {

using Team = std::vector<PlayerXqShipModel2>;

inline constexpr int kRefreshPrice = 10;  // star coins

// Ships of one kind, idle and out together.
int ShipLimit();
// All zero for a kind that was never bought.
PlayerCkShipModel2 ShipsOf(const std::string& code);
BigValue ShipPrice(const std::string& code);
Outcome BuyShip(const std::string& code);

// A point for each whole minute, up to the cap. True when any was gained.
bool GainEnergy();
// Moves ore from every mined planet into its team's hold, each second at the rate that the boost then gave.
// False when no team is out.
bool CollectOre();

int TeamsOut();
// Stops at the 32-bit limit.
int CountShips(const Team& team);
// Whether one team may hold that many ships.
Outcome CheckTeamSize(int ships);
// The team names each kind at most once; entries with no ships are left out. `offeredAt` is the record's
// CKRefreshStartTime when the planet was chosen: a later refresh may put another of its kind in its slot.
Outcome Dispatch(const std::string& code, int index, const StoredDate& offeredAt, Team team);
// Brings a team home with its hold, and with the ore of an absence that was not collected yet.
Outcome Recall(const std::string& code, int index);

bool IsRefreshDue();
int StarCoinRefreshLimit();
// Today's paid refreshes, of both kinds together.
int RefreshesUsed();
int RefreshLimit();
// Whether today still has a refresh of this kind, a PlanetRefresh. The reward of the ad is
// CKHelper::UpdatePlayerXqList.
Outcome CheckRefreshLeft(int type);
Outcome RefreshForStarCoins();

}  // namespace tolmira::MiningActions
