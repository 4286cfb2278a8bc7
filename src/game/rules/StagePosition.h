#pragma once

#include <algorithm>
#include <cmath>

#include "core/Numbers.h"

namespace tolmira {

// A stage and an enemy within it, and the two ways in which a fight moves them.
struct StagePosition {
    int Level = 1;
    int Index = 1;

    // One enemy on, and `skipped` more, rounded up.
    void Advance(double enemiesPerStage, double skipped) {
        KeepWithin(enemiesPerStage);
        const int perStage = EnemiesIn(enemiesPerStage);
        const std::int64_t passed = std::int64_t{Index} + TruncateToInt(std::ceil(skipped));
        Level = ClampToInt(Level + passed / perStage);
        Index = static_cast<int>(passed % perStage) + 1;
    }

    void StepBack(double enemiesPerStage) {
        if (Index > 1) {
            --Index;
        } else if (Level > 1) {
            --Level;
            Index = EnemiesIn(enemiesPerStage);
        }
    }

    // A stage can lose enemies that the player has already passed. The position then goes back to the stage's
    // last enemy, its boss: the enemies before it have been beaten, and no stage is left without its boss.
    void KeepWithin(double enemiesPerStage) { Index = std::min(Index, EnemiesIn(enemiesPerStage)); }

private:
    static int EnemiesIn(double enemiesPerStage) { return std::max(TruncateToInt(enemiesPerStage), 1); }
};

}  // namespace tolmira
