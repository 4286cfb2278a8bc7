#pragma once

#include <memory>
#include <string>

#include "core/Clock.h"
#include "engine/Engine.h"
#include "state/Settings.h"

class QQuickWindow;

namespace tolmira {

class DataFolder;
class LocalServices;
class QuickScene;

// The whole game wired together: scene, engine, services and controllers. The program and the driver both run
// one of these, and differ only in where its frames come from. One exists at a time.
class Game {
public:
    // No frame is longer, so that no projectile can pass through an enemy.
    static constexpr Duration kLongestFrame = std::chrono::milliseconds(25);

    // The shipped settings, with those of the file on top unless its path is empty. Throws on a bad file.
    static Settings LoadSettings(const std::string& file);

    Game(Settings settings, const DataFolder& folder, QQuickWindow& window, Platform& platform);
    ~Game();

    Node Root() const { return engine_.Root(); }
    bool HasQuit() const { return engine_.IsQuitRequested(); }

    // Runs that much game time in one or more frames. After a quit it does nothing.
    void Advance(Duration elapsed, DateTime timeOfDay = Clock::Now());
    // The same for a tick of real time, of which the machine was awake for a part. After a gap of a minute or
    // more the game returns to the foreground instead.
    void Tick(Duration awake, Duration onWall, DateTime timeOfDay);
    void SetPaused(bool paused);
    // The window is closing.
    void Close();

private:
    std::unique_ptr<QuickScene> scene_;
    std::unique_ptr<LocalServices> services_;
    Engine engine_;
};

}  // namespace tolmira
