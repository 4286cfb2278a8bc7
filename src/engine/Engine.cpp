/*
 * Drives a scene's components and coroutines from the calls of its platform. Frame advances the
 * time, runs the first-frame and frame hooks, resumes the routines whose wait is over, and only
 * then clears away what has ended. A routine runs inside Resume, which notes it in running_; its
 * next wait stores there the handle and the condition that ResumeReadyRoutines tests in later
 * frames. RunActivityHooks compares each component's last known state with its node's and calls
 * the hooks for a change.
 */
#include "engine/Engine.h"

#include "core/Log.h"

namespace tolmira {
namespace {

Engine* current = nullptr;

}  // namespace

struct Engine::Routine {
    Task<> Body;
    Node Owner;
    WhenHidden OnHidden;
    // The innermost coroutine, the frame in which it stopped, and what it waits for.
    std::coroutine_handle<> Waiting;
    // Keeps a routine from being resumed again in the frame in which it began to wait.
    std::uint64_t WaitingSince = 0;
    std::function<bool()> IsReady;
    // Set by a timed wait alone; any other wait clears it.
    std::optional<Duration> LastDeadline;
    bool IsOver = false;
};

Engine::Engine(Platform& platform, Node root) : platform_(platform), root_(std::move(root)) {
    current = this;
}

Engine::~Engine() {
    // Destroying a coroutine destroys its locals, so this comes while Current still works for
    // their destructors.
    routines_.clear();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

void Engine::Begin() {
    begun_ = true;
    RunActivityHooks();
}

void Engine::Frame(Duration elapsed, DateTime timeOfDay) {
    time_ += elapsed;
    frameTime_ = timeOfDay;
    ++frame_;
    // Every first frame comes before anything else, because other components rely on what it sets up.
    ForEachShown([](Component& component) {
        // The flag is set before the call, so a hook that throws is not tried again.
        if (!std::exchange(component.hadFirstFrame_, true)) component.OnFirstFrame();
    });
    ForEachShown([seconds = ToSeconds(elapsed)](Component& component) {
        // A component shown too late for the pass above has to wait for its first frame.
        if (component.hadFirstFrame_) component.OnFrame(seconds);
    });
    ResumeReadyRoutines();

    // Routines are only marked as over while the list is in use, and removed here, where no loop
    // or Resume still refers to them.
    routines_.remove_if([](const Routine& routine) { return routine.IsOver; });
    std::erase_if(components_, [](const auto& component) { return !component->node_; });
}

void Engine::SetPaused(bool paused) {
    ForEachShown([paused](Component& component) { component.OnPause(paused); });
}

void Engine::Close() {
    // Once a quit is requested, a further call sends no second pause.
    if (quitRequested_) return;
    SetPaused(true);
    Quit();
}

void Engine::Tap(const Node& hit) {
    if (!hit || quitRequested_) return;
    // A copy, because a handler may rebind its own button.
    if (const auto handler = hit.Object()->ClickHandler) return Log::Guarded(handler);
    for (Node node = hit; node; node = node.Parent()) {
        // The list is copied because a hook may attach components to this object. If a hook
        // destroys the object, its Parent is absent and the climb ends.
        for (const auto& component : std::vector(node.Object()->Components)) {
            Log::Guarded([&] { component->OnPointerClick(hit); });
        }
    }
}

void Engine::Changed(const Node& changed) {
    if (!changed) return;
    if (const auto handler = changed.Object()->ChangeHandler) Log::Guarded(handler);
}

void Engine::Register(const std::shared_ptr<Component>& component, const Node& node) {
    component->node_ = node;
    components_.push_back(component);
    if (begun_) RunActivityHooks(*component);
}

void Engine::RunActivityHooks() {
    if (!begun_) return;
    // NOLINTNEXTLINE(modernize-loop-convert): by index, because a hook may add components.
    for (std::size_t i = 0; i < components_.size(); ++i) RunActivityHooks(*components_[i]);
}

void Engine::RunActivityHooks(Component& component) {
    const bool active = component.node_.IsActive();
    // The new state is stored before any hook runs, so a nested call made by a hook does not
    // repeat the same change.
    if (std::exchange(component.shown_, active) == active) return;
    if (active) {
        if (!std::exchange(component.created_, true)) Log::Guarded([&] { component.OnCreated(); });
        // OnCreated may have hidden the object again, which clears shown_.
        if (component.shown_) Log::Guarded([&] { component.OnShown(); });
    } else if (component.node_) {
        // This is for an object that still exists. A destroyed one gets no OnHidden, and
        // ResumeReadyRoutines ends its routines because their owner is absent.
        for (Routine& routine : routines_) {
            if (routine.OnHidden == WhenHidden::Stop && routine.Owner == component.node_)
                routine.IsOver = true;
        }
        Log::Guarded([&] { component.OnHidden(); });
    }
}

void Engine::ForEachShown(const std::function<void(Component&)>& call) {
    // NOLINTNEXTLINE(modernize-loop-convert): by index, because a call may add components.
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
        Component& component = *components_[i];
        // Tested at each turn, as an earlier call may have hidden or destroyed this one's object.
        if (component.shown_ && component.node_) Log::Guarded([&] { call(component); });
    }
}

void Engine::Start(Task<> task) {
    Start(std::move(task), root_, WhenHidden::GoOn);
}

void Engine::Start(Task<> task, const Node& owner, WhenHidden whenHidden) {
    Routine& routine = routines_.emplace_back(Routine{std::move(task), owner, whenHidden});
    routine.Waiting = routine.Body.await_suspend(std::noop_coroutine());
    Resume(routine);
}

void Engine::Resume(Routine& routine) {
    // A routine may start another while it runs; the outer one must be put back, or its own next
    // wait would be stored in the wrong place.
    Routine* const outer = std::exchange(running_, &routine);
    routine.Waiting.resume();
    running_ = outer;
    if (routine.Body.await_ready()) {
        routine.IsOver = true;
        Log::Guarded([&] { routine.Body.await_resume(); });
    }
}

void Engine::ResumeReadyRoutines() {
    for (Routine& routine : routines_) {
        if (!routine.Owner) routine.IsOver = true;
        // Even a wait that is ready at once lasts until the next frame. That also passes over
        // routines which a resumed one appends to the list during this loop.
        if (!routine.IsOver && routine.WaitingSince < frame_ && routine.IsReady()) Resume(routine);
    }
}

void Engine::Suspend(std::coroutine_handle<> waiting, std::function<bool()> isReady) {
    // Waits are valid only inside a routine, as running_ is null elsewhere.
    running_->Waiting = waiting;
    running_->WaitingSince = frame_;
    running_->IsReady = std::move(isReady);
    running_->LastDeadline.reset();
}

void Engine::SuspendFor(std::coroutine_handle<> waiting, Duration duration) {
    // Counts from the last deadline, not from the frame that noticed it, so repeated waits do not
    // drift: a one-second wait due at 1.0 but resumed at 1.02 is followed by one due at 2.0.
    const Duration deadline = running_->LastDeadline.value_or(time_) + duration;
    Suspend(waiting, [this, deadline] { return time_ >= deadline; });
    // Must follow Suspend, which clears it.
    running_->LastDeadline = deadline;
}

void SuspendUntil(std::coroutine_handle<> waiting, std::function<bool()> isReady) {
    Engine::Current().Suspend(waiting, std::move(isReady));
}

void NextFrame::await_suspend(std::coroutine_handle<> waiting) {
    SuspendUntil(waiting, [] { return true; });
}

void WaitSeconds::await_suspend(std::coroutine_handle<> waiting) const {
    Engine::Current().SuspendFor(waiting, duration_);
}

}  // namespace tolmira
