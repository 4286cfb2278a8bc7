/*
 * Feeds a single thread from a queue guarded by a mutex; the thread sleeps while there is nothing
 * to run.
 */
#include "engine/Worker.h"

namespace tolmira {

// The thread is the last member declared, so the mutex, queue and flag exist before it first uses
// them.
Worker::Worker()
    : thread_([this] {
          while (const auto job = WaitForJob()) job();
      }) {}

Worker::~Worker() {
    {
        const std::scoped_lock lock(mutex_);
        closing_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void Worker::Post(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

std::function<void()> Worker::WaitForJob() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
    // Reached with no jobs only when closing. Jobs still queued at that point are handed out
    // first, and the empty function then ends the thread's loop.
    if (jobs_.empty()) return {};
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    return job;
}

}  // namespace tolmira
