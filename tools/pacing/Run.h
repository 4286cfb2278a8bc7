#pragma once

#include <cstdint>
#include <string>

#include "pacing/Journal.h"

namespace tolmira::Pacing {

struct RunOptions {
    std::uint64_t Seed = 1;
    int Days = 60;
    int DimensionUps = 1;  // the run also ends with the day that brings this many
    bool WatchesAds = true;
    std::string LegacySave;  // a file to start from, in place of a new game
};

// Plays a game from its start, in simulated time and with no scene. It takes over the global state, the clock
// and the random source. The same options give the same run.
Journal Play(const RunOptions& options);

}  // namespace tolmira::Pacing
