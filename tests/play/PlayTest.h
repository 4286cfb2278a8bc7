#pragma once

#include <memory>

#include "core/Files.h"
#include "drive/Driver.h"
#include "support/GameTest.h"

namespace tolmira {

// The base of the end-to-end tests, which play the real game through the driver.
class PlayTest : public GameTest {
protected:
    // Settings for the launches that follow.
    void UseSettings(const std::string& json) {
        settingsFile_ = Folder() + "/settings.json";
        Files::Replace(settingsFile_, json);
    }

    // Opens the game, closing one that runs, and confirms the announcement.
    void Launch() {
        game.reset();
        game = std::make_unique<Driver>(Driver::Options{Folder(), settingsFile_, TablesFolder()});
        if (game->Shown("公告弹出框")) game->Tap("公告弹出框/确认按钮btn");
    }

    // Launches and presses the start button. A second call is a restart.
    void Play() {
        Launch();
        game->Tap("开始界面/按钮/开始游戏");
        ASSERT_TRUE(game->Shown("游戏主页")) << testing::PrintToString(game->Toasts());
        game->Toasts();
    }

    // The same, on a save changed by `edit`.
    void Play(const std::function<void(GameFileModel2&)>& edit) {
        game.reset();
        WriteSave(edit);
        Play();
    }

    // Taps, and gives the toasts that the tap raised.
    std::vector<std::string> ToastsOfTap(const std::string& path) {
        game->Toasts();
        game->Tap(path);
        return game->Toasts();
    }

    // Plays on in steps of `seconds` until the condition holds, and fails when `steps` are not enough.
    void WaitInSteps(int steps, double seconds, const std::function<bool()>& isReached) {
        for (int step = 0; step < steps && !isReached(); ++step) game->Wait(seconds);
        ASSERT_TRUE(isReached());
    }

    std::unique_ptr<Driver> game;

private:
    std::string settingsFile_;
};

}  // namespace tolmira
