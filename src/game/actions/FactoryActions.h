#pragma once

#include <string>

#include "game/actions/Outcome.h"
#include "state/tables/ShipRows.h"
#include "state/tables/SimpleRows.h"

// The two factories: ore becomes parts and parts become ships. Dismantling turns either back into ore.
namespace tolmira::FactoryActions {

inline constexpr int kPartTypes = 5;
inline constexpr int kDismantlePrice = 200;  // star coins

enum class Product { Parts, Ships };

struct Ore {
    double Jin = 0;
    double Yin = 0;
    double Tong = 0;
};

struct Allowance {
    int Used = 0;
    int Limit = 0;
};

std::string PartTypeName(int componentType);
double OwnedParts(const std::string& code);

// The most that the player's stock pays for: a whole number, never negative.
double GetMaxNum(const ComponentModel& part);
int GetMaxNum(const ShipModel& ship);

// A count that is not a whole number from 0 up is refused.
Outcome BuildParts(const std::string& code, double count);
// The new ships are not deployed.
Outcome AssembleShips(const std::string& code, int count);

// What dismantling would return. Anything that the tables no longer price counts for nothing.
Ore GetFJData(Product product);
Allowance DismantlingsToday(Product product);
// The checks of Dismantle alone.
Outcome CanDismantle(Product product);
// Takes every part, or all ships but one of each kind.
Outcome Dismantle(Product product);

}  // namespace tolmira::FactoryActions
