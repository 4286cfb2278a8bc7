#pragma once

#include "game/actions/Outcome.h"

// Choosing where the fleet fights. Each choice holds from the next enemy on.
namespace tolmira::StageActions {

// Goes as near to that stage as the player's best allows. The position within the stage stays.
void SetStage(int stage);
// Goes as near to that difficulty as the player's techs allow. Map 1 refuses.
Outcome SetDifficulty(int difficulty);
void SetAutoAdvance(bool isOn);

}  // namespace tolmira::StageActions
