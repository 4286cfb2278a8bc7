#pragma once

#include "engine/Worker.h"
#include "game/framework/BaseBehaviour.h"
#include "state/Handles.h"

namespace tolmira {

// The home screen, shown from the start of a game until the app ends: the resource bar, the page buttons,
// the boost badges, and the one-second main loop that saves and keeps the fight values fresh. It also
// has each absence simulated on a worker, and hands the result to the offline dialog.
//
// It alone moves the global state's `AccountedUntil`: with each frame played, and past an absence only
// together with that absence's result. So however the process ends, the save owes the absence or holds it
// paid.
class HomeController : public BaseBehaviour, public HomeScreen {
public:
    void UpdateResource() override;
    void UpdatePlayerUI(std::optional<int> fightType) override;
    void InitBuffer() override;
    Task<> ClaimOfflineEarnings() override;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame(double seconds) override;
    void OnPause(bool paused) override;

    void InitBottomButtonEvent();
    Task<> CreateBadges();

    // Starts a simulation of the time that is not accounted for, unless one is in flight.
    void AsyncCalcOffline(DateTime now);
    Task<> SimulateAbsence(int seconds, DateTime returned);

    bool isSimulating_ = false;
    Worker worker_;
};

}  // namespace tolmira
