#pragma once

#include <QTimer>
#include <chrono>

#include "app/Game.h"

namespace tolmira {

// Feeds a game sixty frames a second of real time, also while its window is minimised, and ends the
// application when the game quits or the process is asked to end.
class FrameLoop {
public:
    explicit FrameLoop(Game& game);

private:
    void Tick();
    void OnApplicationState(Qt::ApplicationState state);

    Game& game_;
    QTimer timer_;
    std::chrono::steady_clock::time_point lastTick_ = std::chrono::steady_clock::now();
    // The steady clock stands still while the machine sleeps; this one does not.
    std::chrono::system_clock::time_point lastTickOnWall_ = std::chrono::system_clock::now();
    bool isInBackground_ = false;
};

}  // namespace tolmira
