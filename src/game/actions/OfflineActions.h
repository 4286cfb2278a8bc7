#pragma once

#include <optional>

#include "core/Clock.h"
#include "state/RuntimeRecords.h"
#include "state/save/GameFileModel2.h"

// What an absence does to the save record. Its earnings come from game/home/OfflineSimulation.h.
namespace tolmira::OfflineActions {

// The seconds of an absence that count; nothing when it is too short, or the clock was set back.
std::optional<int> CountedSeconds(DateTime left, DateTime now);

// How many of the result's gems the bag has room for.
int CountGemsThatFit(const OfflineModel& result);
// Pays the gold, moves the fleet on if the result is further, and stores its first `storeCount` gems.
// Returns the gold paid.
BigValue Claim(GameFileModel2& player, const OfflineModel& result, bool isDoubled, int storeCount);

}  // namespace tolmira::OfflineActions
