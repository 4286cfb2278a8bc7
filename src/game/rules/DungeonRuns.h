#pragma once

#include "state/save/PlayerRecords.h"

// The fragments that a dungeon run pays.
namespace tolmira::DungeonRuns {

// For the run's kill of that number, counted from 1.
int FragmentsOfKill(int difficulty, int kill);
// What the run's kills have paid so far. The save holds only their number, so those of an earlier sitting are
// priced at the run's present difficulty.
int FragmentsSoFar(const PlayerFbModel& run);

}  // namespace tolmira::DungeonRuns
