#pragma once

#include "core/Record.h"
#include "engine/Worker.h"
#include "game/framework/BaseBehaviour.h"
#include "state/Handles.h"

namespace tolmira {

// The home screen, shown from the start of a game until the app ends: the resource bar, the page buttons,
// the boost badges, and the one-second main loop that saves and keeps the fight values fresh. It also
// has each absence simulated on a worker, and hands the result to the offline dialog.
class HomeController : public BaseBehaviour, public HomeScreen {
public:
    void UpdateResource() override;
    void UpdatePlayerUI(std::optional<int> fightType) override;
    void InitBuffer() override;
    Task<> ClaimOfflineEarnings() override;

private:
    void OnFirstFrame() override;
    void OnPause(bool paused) override;
    void OnClose() override;

    void InitBottomButtonEvent();
    Task<> CreateBadges();

    // Starts a simulation of the time since the last save, unless one is in flight.
    void AsyncCalcOffline();
    Task<> SimulateAbsence(int seconds);

    // The absence that was counted last: the save's stamp at the time, and the moment of return.
    struct Absence {
        StoredDate Left;
        DateTime Returned;
    };

    std::optional<Absence> counted_;
    bool isSimulating_ = false;
    Worker worker_;
};

}  // namespace tolmira
