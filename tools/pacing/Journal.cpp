/*
 * Looks up milestone times and tracks the longest wait for a new best stage.
 */
#include "pacing/Journal.h"

#include <algorithm>

namespace tolmira::Pacing {

std::optional<double> Journal::TimeOf(Milestone milestone) const {
    const auto found = Milestones.find(milestone);
    return found == Milestones.end() ? std::nullopt : std::optional(found->second);
}

void Journal::StandAt(int stage) {
    // Measured before BestStageTime moves, so the wait that a new best stage ends still counts.
    if (!TimeOf(Milestone::DimensionUp)) LongestStall = std::max(LongestStall, Now - BestStageTime);
    if (stage <= BestStage) return;
    BestStage = stage;
    BestStageTime = Now;
}

}  // namespace tolmira::Pacing
