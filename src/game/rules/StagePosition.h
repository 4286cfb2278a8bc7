#pragma once

#include <cmath>

#include "core/Numbers.h"

namespace tolmira {

// A stage and an enemy within it, and the two ways in which a fight moves them.
struct StagePosition {
    int Level = 1;
    int Index = 1;

    // One enemy on, and `skipped` more, rounded up.
    void Advance(double enemiesPerStage, double skipped) {
        const int perStage = std::max(TruncateToInt(enemiesPerStage), 1);
        const std::int64_t passed =
            std::int64_t{std::min(Index, perStage)} + TruncateToInt(std::ceil(skipped));
        Level = ClampToInt(Level + passed / perStage);
        Index = static_cast<int>(passed % perStage) + 1;
    }

    void StepBack(double enemiesPerStage) {
        if (Index > 1) {
            --Index;
        } else if (Level > 1) {
            --Level;
            Index = std::max(TruncateToInt(enemiesPerStage), 1);
        }
    }
};

}  // namespace tolmira
