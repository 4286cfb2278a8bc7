#pragma once

#include "pacing/Journal.h"

// How the simulated player spends. A habit takes no game time, changes the save through the game's own
// actions, and notes what it bought. None knows a table's rows. Each group is in the file that it names.
namespace tolmira::Pacing {

// FleetHabits.cpp
// Ship and class levels, the most damage for the gold first.
void SpendGold(Journal& journal);
// Wears each gem that makes the fleet stronger, and sells the rest.
void SortGems();
// Levels the newest flagship, and saves for a later one that would repay its price.
void SpendStarCoins(Journal& journal);

// IndustryHabits.cpp
void BuyMiningShips(Journal& journal);
// Brings the teams home and sends the best ships out again, as far as the energy goes.
void RegroupMiners(Journal& journal, bool isForTheNight);
// Turns ore into copies of the newest ship kind, up to the flagship's command, and deploys them.
void AssembleShips(Journal& journal);
void UpgradeRunes(Journal& journal);

// TechHabits.cpp
// Tech points held and spent.
double TechPointsEarned();
// The techs that add the most strength for their price, and the others with a small share of the points.
// The price of the next reincarnation challenge is kept.
void SpendTechPoints(Journal& journal);
// Makes both exchanges, and buys the cheapest reincarnation and dimension-up techs.
void SpendPrestigePoints(Journal& journal);

}  // namespace tolmira::Pacing
