#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/Future.h"

namespace tolmira {

// One background thread that runs jobs in the order given. Destroying it waits for them all.
class Worker {
public:
    Worker();
    ~Worker();

    // The future carries what the job returns or throws.
    template <class Job>
    auto Run(Job job) {
        using Result = std::invoke_result_t<Job>;
        auto promise = std::make_shared<Promise<Result>>();
        Post([promise, job = std::move(job)]() mutable {
            try {
                if constexpr (std::is_void_v<Result>) {
                    job();
                    promise->Fulfil();
                } else {
                    promise->Fulfil(job());
                }
            } catch (...) {
                promise->Fail(std::current_exception());
            }
        });
        return promise->GetFuture();
    }

private:
    void Post(std::function<void()> job);
    // Empty once the worker is closing and no job is left.
    std::function<void()> WaitForJob();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool closing_ = false;
    std::thread thread_;
};

}  // namespace tolmira
