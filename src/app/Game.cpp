/*
 * Builds a game from its parts and drives it by elapsed time. The constructor puts the settings in
 * place and resets the shared context before it makes the services and installs the game and its
 * screens on the root node, and only then begins the engine. After that, Advance feeds each frame
 * to the engine and then to the scene until the time is used up or the engine reports a quit.
 */
#include "app/Game.h"

#include "app/DataFolder.h"
#include "app/StartFailure.h"
#include "core/Files.h"
#include "core/Log.h"
#include "game/InstallGame.h"
#include "platform/local/LocalServices.h"
#include "platform/qt/QuickScene.h"
#include "screens/InstallScreens.h"
#include "state/GameGlobalContext.h"

namespace tolmira {
namespace {

// Far beyond any real settings file: the built-in one, with every setting, has about a kilobyte.
constexpr std::size_t kLargestSettings = std::size_t{1} << 20;

}  // namespace

Settings Game::LoadSettings(const std::string& file) {
    try {
        return Settings::WithOverrides(file.empty() ? "{}" : Files::Read(file, kLargestSettings));
    } catch (const std::exception& error) {
        throw StartFailure("cannot read the settings file " + file + ": " + error.what(),
                           "设置文件有误，游戏没有启动。\n请改正 --settings 指定的文件，或者不用它。");
    }
}

Game::Game(Settings settings, const DataFolder& folder, QQuickWindow& window, Platform& platform)
    : scene_(std::make_unique<QuickScene>(window)), engine_(platform, scene_->Root()) {
    if (settings.localServices.folder.empty()) settings.localServices.folder = folder.Path() + "/services";
    Settings::Use(std::move(settings));
    GameGlobalContext::Reset();
    Context().PersistentDataPath = folder.PersistentDataPath();

    // Made here and not in the initialiser list, as it is given the settings that Settings::Use
    // has just put in place.
    services_ = std::make_unique<LocalServices>(Settings::Current(), Root());
    InstallGame(Root(), services_->Interfaces());
    InstallScreens(Root(), services_->Interfaces());
    engine_.Begin();
}

Game::~Game() {
    // Its handles point at components that are about to go.
    GameGlobalContext::Reset();
}

void Game::Advance(Duration elapsed, DateTime timeOfDay) {
    // 60 ms run as frames of 25, 25 and 10 ms, and zero elapsed time still runs one frame. The
    // quit is checked again before each frame, as the one before may have asked for it.
    while (!HasQuit()) {
        const Duration frame = std::min(elapsed, kLongestFrame);
        engine_.Frame(frame, timeOfDay);
        scene_->EndFrame(frame);
        elapsed -= frame;
        if (elapsed <= Duration::zero()) break;
    }
}

void Game::Tick(Duration awake, Duration onWall, DateTime timeOfDay) {
    constexpr std::chrono::minutes kAbsence{1};
    // The larger gap decides, so a night asleep counts even when awake is a few milliseconds. None
    // of that time is played.
    if (std::max(awake, onWall) >= kAbsence) return SetPaused(false);
    Advance(awake, timeOfDay);
}

void Game::SetPaused(bool paused) {
    if (!HasQuit()) engine_.SetPaused(paused);
}

void Game::Close() {
    engine_.Close();
}

}  // namespace tolmira
