#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "engine/Task.h"

namespace tolmira {

// How many promises are still unanswered: the service calls, requests and worker tasks in flight.
inline std::atomic<int> pendingPromises = 0;
// How many were ever made. It also tells of one that was answered before anybody looked.
inline std::atomic<std::uint64_t> promisesMade = 0;

namespace detail {

template <class T>
struct FutureState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> Value;
    std::exception_ptr Failure;
    std::atomic<bool> IsReady = false;
};

}  // namespace detail

// The answer to work that goes on elsewhere. A routine that awaits it resumes on the main thread, in a frame.
template <class T = void>
class Future {
public:
    explicit Future(std::shared_ptr<detail::FutureState<T>> state) : state_(std::move(state)) {}

    // Always waits for a frame, so that the order of events does not depend on how fast the answer came.
    bool await_ready() const { return false; }

    void await_suspend(std::coroutine_handle<> waiting) const {
        SuspendUntil(waiting, [state = state_] { return state->IsReady.load(std::memory_order_acquire); });
    }

    T await_resume() const {
        if (state_->Failure) std::rethrow_exception(state_->Failure);
        if constexpr (!std::is_void_v<T>) return std::move(state_->Value.value());
    }

private:
    std::shared_ptr<detail::FutureState<T>> state_;
};

// The writing end of a Future: answered once, on any thread. One that is dropped unanswered fails.
template <class T = void>
class Promise {
public:
    Promise() {
        ++pendingPromises;
        ++promisesMade;
    }
    Promise(const Promise&) = delete;
    Promise& operator=(const Promise&) = delete;
    ~Promise() {
        if (!state_->IsReady) Fail(std::make_exception_ptr(std::runtime_error("the call was abandoned")));
    }

    Future<T> GetFuture() const { return Future<T>(state_); }

    template <class... Arguments>
    void Fulfil(Arguments&&... value) {
        state_->Value.emplace(std::forward<Arguments>(value)...);
        Publish();
    }

    void Fail(std::exception_ptr failure) {
        state_->Failure = std::move(failure);
        Publish();
    }

private:
    void Publish() {
        state_->IsReady.store(true, std::memory_order_release);
        --pendingPromises;
    }

    std::shared_ptr<detail::FutureState<T>> state_ = std::make_shared<detail::FutureState<T>>();
};

}  // namespace tolmira
