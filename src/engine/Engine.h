#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Platform.h"

namespace tolmira {

// Runs the components and routines of one scene. The platform feeds it frames, taps and changes; it keeps
// no clock of its own. One exists at a time, on the main thread.
class Engine {
public:
    enum class WhenHidden { Stop, GoOn };

    Engine(Platform& platform, Node root);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();

    Platform& Device() const { return platform_; }
    Node Root() const { return root_; }

    // The time of day for which the running frame was made. Unlike the clock, it does not jump when the
    // machine sleeps in the middle of the frame.
    DateTime FrameTime() const { return frameTime_; }
    // Counts the frames from one, so that two things can be told to have happened in the same frame.
    std::uint64_t FrameNumber() const { return frame_; }

    // Takes effect after the frame.
    void Quit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }

    // For the platform. No hook runs before Begin, so that the whole scene can be wired first.
    void Begin();
    void Frame(Duration elapsed, DateTime timeOfDay);
    void SetPaused(bool paused);
    void Close();
    void Tap(const Node& hit);
    void Changed(const Node& changed);

    // For Node, Component and the waits of Task.h.
    void Register(const std::shared_ptr<Component>& component, const Node& node);
    void RunActivityHooks();
    void Start(Task<> task);
    void Start(Task<> task, const Node& owner, WhenHidden whenHidden);
    void Suspend(std::coroutine_handle<> waiting, std::function<bool()> isReady);
    void SuspendFor(std::coroutine_handle<> waiting, Duration duration);

private:
    struct Routine;

    void RunActivityHooks(Component& component);
    void Resume(Routine& routine);
    void ResumeReadyRoutines();
    // Components added meanwhile are left out.
    void ForEachShown(const std::function<void(Component&)>& call);

    Platform& platform_;
    Node root_;
    std::vector<std::shared_ptr<Component>> components_;
    std::list<Routine> routines_;
    Routine* running_ = nullptr;
    Duration time_{};
    DateTime frameTime_;
    std::uint64_t frame_ = 0;
    bool begun_ = false;
    bool quitRequested_ = false;
};

}  // namespace tolmira
