#pragma once

#include "game/framework/BaseBehaviour.h"

namespace tolmira {

// The main page: the fleet's fight values, the stage and difficulty selectors, and the ways into the prestige
// dialogs. It is built once, stays under the other pages, and refreshes itself every second.
class PageGameController : public BaseBehaviour {
public:
    static int GetMaxDifficultyIndex();

private:
    void OnCreated() override { Initialize(); }

    void Initialize();
    void UpdatePlayerAttribute();
    void UpdateGuanQia();
    void BindButtonEvent();
    void GameMainUpdateThread();

    void SetDifficulty(int difficulty);
    void MoveStage(int stages);
    void SetStep(int step);
    void DrawDifficulty();
    void DrawStage();
};

}  // namespace tolmira
