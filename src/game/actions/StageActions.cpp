#include "game/actions/StageActions.h"

#include <algorithm>

#include "game/actions/PrestigeActions.h"
#include "game/rules/TechHelpers.h"
#include "state/GameGlobalContext.h"

namespace tolmira::StageActions {
namespace {

// Only a move up is held to `highest`, which is 0 in a save that has never recorded a best stage.
void MoveTo(int& value, int wanted, int highest) {
    value = std::max(wanted < value ? wanted : std::min(wanted, highest), 1);
}

}  // namespace

void SetStage(int stage) {
    MoveTo(CurrentPlayer().MonsterLevel, stage, CurrentPlayer().CurrentMaxMonsterLevel);
}

Outcome SetDifficulty(int difficulty) {
    if (Outcome allowed = PrestigeActions::CheckOnMap2(); !allowed) return allowed;
    MoveTo(CurrentPlayer().LevelDifficultyIndex, difficulty, SWHelper::Instance().GetMaxDifficulty());
    return Outcome::Done();
}

void SetAutoAdvance(bool isOn) {
    CurrentPlayer().IsMonsterNext = isOn;
}

}  // namespace tolmira::StageActions
