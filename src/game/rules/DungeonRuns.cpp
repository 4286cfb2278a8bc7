/*
 * Prices dungeon kills by difficulty, kill number and technology bonus, preferring a tally kept in
 * the context over a recount.
 */
#include "game/rules/DungeonRuns.h"

#include "core/Lookup.h"
#include "core/Numbers.h"
#include "game/rules/TechHelpers.h"
#include "state/GameGlobalContext.h"

namespace tolmira::DungeonRuns {

int FragmentsOfKill(int difficulty, int kill) {
    // A negative bonus counts as none; at 50, kill 3 of difficulty 2 pays 1.5 * 6 = 9.
    const double bonus = std::max(LHHelper::Instance().GetKJData().FB, 0.0);
    return TruncateToInt((bonus / 100 + 1) * (difficulty * static_cast<double>(kill)));
}

int FragmentsSoFar(const PlayerFbModel& run) {
    // Whatever reset the run has left its old tally behind.
    if (run.GQLevel == 0) return 0;
    const auto& tallies = Context().ProcessFbSpCount;
    if (const auto tally = tallies.find(run.Type); tally != tallies.end()) return tally->second;

    int fragments = 0;
    // Kills beyond the dungeon's limit pay nothing.
    for (int kill = std::min(run.GQLevel, GetByType(Context().FbList, run.Type).LimitLevel); kill > 0; --kill)
        Increase(fragments, FragmentsOfKill(run.FbLevel, kill));
    return fragments;
}

}  // namespace tolmira::DungeonRuns
