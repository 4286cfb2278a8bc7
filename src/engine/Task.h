#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "core/Clock.h"

namespace tolmira {

namespace detail {

template <class T>
struct TaskResult {
    void return_value(T value) { Value = std::move(value); }
    T Take() { return std::move(Value.value()); }
    std::optional<T> Value;
};

template <>
struct TaskResult<void> {
    void return_void() {}
    void Take() {}
};

}  // namespace detail

// A coroutine on the main thread. It does nothing until it is awaited, or started by a component.
//
// Take its arguments by value, since it outlives the call that made it. Awaiting it gives its result or
// throws its exception.
//
// What follows a co_await, of a Task, a Future or any other awaitable, must not build an aggregate in braces
// (`Info{…}`, or `{…}` for a parameter of aggregate type) that has a member with a destructor: GCC 12
// compiles it without a word, then destroys that temporary twice, and frees its members' memory twice. Name
// the aggregate, or what is to be awaited, in a statement of its own first.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ResumeCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle done) noexcept { return done.promise().Caller; }
    };

    struct promise_type : detail::TaskResult<T> {
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void unhandled_exception() { Failure = std::current_exception(); }

        std::coroutine_handle<> Caller = std::noop_coroutine();
        std::exception_ptr Failure;
    };

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return handle_.done(); }

    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        handle_.promise().Caller = caller;
        return handle_;
    }

    T await_resume() {
        if (handle_.promise().Failure) std::rethrow_exception(handle_.promise().Failure);
        return handle_.promise().Take();
    }

private:
    explicit Task(Handle handle) : handle_(handle) {}

    Handle handle_;
};

// Parks the running routine until a frame finds `isReady` true.
void SuspendUntil(std::coroutine_handle<> waiting, std::function<bool()> isReady);

struct NextFrame : std::suspend_always {
    static void await_suspend(std::coroutine_handle<> waiting);
};

// Waits that much game time. Waits in a row count from one another's ends, so a ticker does not drift.
class WaitSeconds : public std::suspend_always {
public:
    explicit WaitSeconds(double seconds) : duration_(FromSeconds(seconds)) {}
    void await_suspend(std::coroutine_handle<> waiting) const;

private:
    Duration duration_;
};

}  // namespace tolmira
