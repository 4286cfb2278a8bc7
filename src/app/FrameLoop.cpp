#include "app/FrameLoop.h"

#include <QGuiApplication>

#include "app/ProcessSettings.h"

namespace tolmira {
namespace {

constexpr std::chrono::milliseconds kFrame{16};

// The time since `last`, which becomes the present.
template <class TimePoint>
Duration Lap(TimePoint& last) {
    const TimePoint now = TimePoint::clock::now();
    return std::chrono::duration_cast<Duration>(now - std::exchange(last, now));
}

}  // namespace

FrameLoop::FrameLoop(Game& game) : game_(game) {
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &timer_,
                     [this](Qt::ApplicationState state) { OnApplicationState(state); });
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.start(kFrame);
}

void FrameLoop::Tick() {
    if (ProcessSettings::IsEndRequested() || game_.HasQuit()) return QCoreApplication::exit();
    // Read first, so that it never lies beyond a sleep that the other two clocks have yet to show.
    const DateTime timeOfDay = Clock::Now();
    const Duration awake = Lap(lastTick_);
    const Duration onWall = Lap(lastTickOnWall_);
    if (!isInBackground_) game_.Tick(awake, onWall, timeOfDay);
}

void FrameLoop::OnApplicationState(Qt::ApplicationState state) {
    const bool isSuspended = state == Qt::ApplicationSuspended;
    if (std::exchange(isInBackground_, isSuspended) == isSuspended) return;
    lastTick_ = std::chrono::steady_clock::now();
    lastTickOnWall_ = std::chrono::system_clock::now();
    game_.SetPaused(isSuspended);
}

}  // namespace tolmira
