#pragma once

#include "game/actions/PrestigeActions.h"
#include "game/framework/BossWatcher.h"
#include "game/framework/PopFormController.h"

namespace tolmira {

// What the reincarnation and dimension-up dialogs share: the challenge of the loop's boss, and the techs that
// its points buy. The twins differ only in their loop and their labels.
class BossFrmController : public Dialog<>, public BossWatcher {
protected:
    explicit BossFrmController(PrestigeActions::Loop loop) : loop_(loop) {}

    virtual void ShowData() = 0;

private:
    void Initialize() override;
    void OnBossKilled() override { ShowData(); }

    ConfirmBox ChallengeBox() const { return ConfirmBox{Find("确认弹出框")}; }
    void ShowList();
    void Challenge();
    void LevelUp(const Node& row, const std::string& code);

    PrestigeActions::Loop loop_;
};

class LHFrmController : public BossFrmController {
public:
    LHFrmController() : BossFrmController(PrestigeActions::Loop::Reincarnation) {}

private:
    void ShowData() override;
};

class SWFrmController : public BossFrmController {
public:
    SWFrmController() : BossFrmController(PrestigeActions::Loop::DimensionUp) {}

private:
    void ShowData() override;
};

}  // namespace tolmira
