#include "app/FrameLoop.h"

#include <QGuiApplication>
#include <csignal>

namespace tolmira {
namespace {

constexpr std::chrono::milliseconds kFrame{16};
// A gap this long is an absence, not a slow frame.
constexpr std::chrono::minutes kAbsence{1};

volatile std::sig_atomic_t endRequested = 0;

}  // namespace

FrameLoop::FrameLoop(Game& game) : game_(game) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { endRequested = 1; });
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &timer_,
                     [this](Qt::ApplicationState state) { OnApplicationState(state); });
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.start(kFrame);
}

void FrameLoop::Tick() {
    if (endRequested || game_.HasQuit()) return QCoreApplication::exit();
    const auto now = std::chrono::steady_clock::now();
    const auto nowOnWall = std::chrono::system_clock::now();
    const auto elapsed = now - std::exchange(lastTick_, now);
    const auto elapsedOnWall = nowOnWall - std::exchange(lastTickOnWall_, nowOnWall);
    if (isInBackground_) return;

    if (elapsed >= kAbsence || elapsedOnWall >= kAbsence) {
        game_.SetPaused(false);
    } else {
        game_.Advance(std::chrono::duration_cast<Duration>(elapsed));
    }
}

void FrameLoop::OnApplicationState(Qt::ApplicationState state) {
    const bool isSuspended = state == Qt::ApplicationSuspended;
    if (std::exchange(isInBackground_, isSuspended) == isSuspended) return;
    lastTick_ = std::chrono::steady_clock::now();
    lastTickOnWall_ = std::chrono::system_clock::now();
    game_.SetPaused(isSuspended);
}

}  // namespace tolmira
