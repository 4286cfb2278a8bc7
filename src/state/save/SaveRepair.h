#pragma once

#include "state/save/GameFileModel2.h"
#include "state/tables/GameTables.h"

namespace tolmira {

// Brings a record of any version up to date, and mends values that no rule can work with. A sound, current
// record is left exactly as it is. Afterwards:
// - every ship, dungeon and rune row has its record, and exactly one known flagship is deployed;
// - every ship and class record is the only one of a row, and has that row's type;
// - no level, count or balance is negative, and every selector is within its range;
// - no big number is so small, and no gem so strong, that the fight values cannot be worked out;
// - each gem has an id of its own, and is in the bag, on a loadout page, or on one ship class;
// - each planet is of a known kind, and `CkNum` counts the mining ships that are out;
// - there is at most one boost of each type.
void RepairSave(GameFileModel2& player, const GameTables& tables);

}  // namespace tolmira
