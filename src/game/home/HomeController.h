#pragma once

#include "game/framework/BaseBehaviour.h"
#include "state/Handles.h"

namespace tolmira {

// The home screen, shown from the start of a game until the app ends: the resource bar, the page buttons,
// the boost badges, and the one-second main loop that saves and keeps the fight values fresh.
class HomeController : public BaseBehaviour, public HomeScreen {
public:
    void UpdateResource() override;
    void UpdatePlayerUI(std::optional<int> fightType) override;
    void InitBuffer() override;

private:
    void OnFirstFrame() override;
    void OnPause(bool paused) override;

    void InitBottomButtonEvent();
    Task<> CreateBadges();
};

}  // namespace tolmira
