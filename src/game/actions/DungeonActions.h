#pragma once

#include <string>

#include "game/actions/Outcome.h"

// Starting, resetting and sweeping dungeon runs; the battle fights them. Each action is refused while that
// dungeon is being fought, and only Start disturbs a fight in another.
namespace tolmira::DungeonActions {

// One difficulty up, and from the highest back to 1. A run that was begun goes on at the new one.
Outcome NextDifficulty(const std::string& code);
// Gives up the run's kills, at the cost of one of the day's entries.
Outcome Reset(const std::string& code);
// Makes this dungeon the challenge, in place of any other. The entry is counted when the run is complete.
Outcome Start(const std::string& code);
// Pays the fragments of today's last complete run again, for one entry.
Outcome Sweep(const std::string& code);

}  // namespace tolmira::DungeonActions
