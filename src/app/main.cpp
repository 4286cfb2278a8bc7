/*
 * Starts the program: reads the command line, sets up the process, loads the settings and the data
 * folder, connects to the display and runs the game in Qt's event loop. An exception on the way
 * unwinds Run, its QGuiApplication included, before RunProgram prints it and ShowStartFailure
 * makes an application of its own for its window.
 */
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <iostream>

#include "app/DataFolder.h"
#include "app/FrameLoop.h"
#include "app/ProcessSettings.h"
#include "app/StartFailure.h"
#include "core/Arguments.h"
#include "core/Log.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QuickScene.h"
#include "platform/qt/Utf8Locale.h"
#include "state/GameGlobalContext.h"

namespace tolmira {
namespace {

constexpr const char* kUsage = R"(Usage: tolmira [--data-dir DIR] [--settings FILE]

An idle space-battle game.

  --data-dir DIR    where the save is kept (default: ~/.local/share/tolmira)
  --settings FILE   a JSON object whose members override the built-in settings
  --help            this text
  --version         the game's version
)";

constexpr QSize kDesignSize{540, 960};

// Without a display Qt prints several lines and aborts; this says it in one.
void OnMessageWhileConnecting(QtMsgType type, const QMessageLogContext& /*context*/,
                              const QString& /*text*/) {
    // Messages below fatal are dropped while this handler is installed.
    if (type != QtFatalMsg) return;
    std::cerr << "tolmira: cannot open a display\n";
    // Ends the process before Qt can abort it, and runs no destructors or exit handlers.
    std::_Exit(1);
}

void Run(int argc, char** argv) {
    const Arguments arguments(argc, argv, {"--data-dir", "--settings"});
    if (arguments.Has("--help") || arguments.Has("--version")) {
        std::cout << (arguments.Has("--help")
                          ? kUsage
                          : std::string("Tolmira ") + GameGlobalContext::VersionStr + "\n");
        return;
    }
    ProcessSettings::Make(ProcessSettings::Signals::End);
    const Settings settings = Game::LoadSettings(arguments.Value("--settings"));
    const DataFolder folder(arguments.Value("--data-dir"));

    // Qt gets only the program's name, not the game's options. QGuiApplication keeps a reference
    // to this count, so it must outlive the application and is declared before it.
    int qtArgc = 1;
    UseUtf8Characters();
    qInstallMessageHandler(OnMessageWhileConnecting);
    const QGuiApplication application(qtArgc, argv);
    qInstallMessageHandler(nullptr);
    QuickScene::Prepare();

    QQuickWindow window;
    window.setTitle("Tolmira");
    window.setIcon(QIcon(":/sprites/图标/应用.svg"));
    window.setMinimumSize(kDesignSize / 2);
    // At most the design size, at its ratio, within 95% of the free screen: 1366 x 728 free pixels
    // allow 1298 x 692, which gives a window of 389 x 692.
    window.resize(kDesignSize.scaled(kDesignSize.boundedTo(window.screen()->availableSize() * 0.95),
                                     Qt::KeepAspectRatio));
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [] { Log::Info("First frame drawn."); },
        Qt::SingleShotConnection);

    // Destruction runs backwards from here: frame loop, game, platform, window, application. Each
    // may therefore use those declared before it.
    QtPlatform platform(folder.Path());
    Game game(settings, folder, window, platform);
    const FrameLoop frames(game);
    window.show();
    QGuiApplication::exec();
    game.Close();
}

}  // namespace
}  // namespace tolmira

int main(int argc, char** argv) {
    return tolmira::RunProgram(
        "tolmira", [&] { tolmira::Run(argc, argv); },
        [&](const std::exception& error) { tolmira::ShowStartFailure(error, argv[0]); });
}
