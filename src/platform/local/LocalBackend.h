#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "engine/Worker.h"
#include "platform/local/Database.h"
#include "state/Settings.h"

namespace tolmira {

// What the local services share: one database in the services folder, used on one thread of its own, so that
// no call holds up a frame. The folder holds a single account. A call that waits for what another process
// holds waits with Patience, and fails after it.
class LocalBackend {
public:
    explicit LocalBackend(Settings settings) : settings_(std::move(settings)) {}
    LocalBackend(const LocalBackend&) = delete;
    LocalBackend& operator=(const LocalBackend&) = delete;
    ~LocalBackend() { Close(); }

    // Ends at once every wait of the calls for what another process holds, and every later one, so that the
    // calls left end soon and the game can close. Any thread.
    void Close() { isClosing_ = true; }

    const Settings& GameSettings() const { return settings_; }
    const LocalServiceSettings& Options() const { return settings_.localServices; }

    // Runs `call(database)` on the services' thread.
    template <class Call>
    auto Run(Call call) {
        return worker_.Run([this, call = std::move(call)] { return call(Open()); });
    }

    // The same for a call to the cloud, which fails while the settings make it unreachable.
    template <class Call>
    auto RunInCloud(Call call) {
        return Run([this, call = std::move(call)](Database& database) {
            RequireReachable();
            return call(database);
        });
    }

    // For the HTTP server's threads, never the main thread: runs `call(database, isInTime)` on the services'
    // thread, and waits for it until `deadline`. Nothing when it has not ended by then. Before it makes a
    // change that its answer must report, the call asks `isInTime()`: once that has said yes, the thread
    // waits for the answer however long it takes, and once the thread has given up, it says no.
    template <class Call>
    auto RunBefore(std::chrono::steady_clock::time_point deadline, Call call) {
        using Result = std::invoke_result_t<Call, Database&, const std::function<bool()>&>;
        enum class Wait { Waiting, Kept, GivenUp };
        const auto wait = std::make_shared<std::atomic<Wait>>(Wait::Waiting);
        const std::function<bool()> isInTime = [wait] {
            Wait was = Wait::Waiting;
            return wait->compare_exchange_strong(was, Wait::Kept) || was == Wait::Kept;
        };
        const auto job = std::make_shared<std::packaged_task<Result()>>(
            [this, isInTime, call = std::move(call)] { return call(Open(), isInTime); });
        std::future<Result> result = job->get_future();
        worker_.Run([job] { (*job)(); });
        Wait was = Wait::Waiting;
        if (result.wait_until(deadline) == std::future_status::timeout &&
            wait->compare_exchange_strong(was, Wait::GivenUp))
            return std::optional<Result>();
        return std::optional<Result>(result.get());
    }

private:
    // A damaged database is set aside under another name, and a new one begun. A database that another game
    // has set aside is left for the new one.
    Database& Open();
    Database Replace(const std::string& folder) const;
    void RequireReachable() const;

    const Settings settings_;
    std::atomic<bool> isClosing_ = false;
    std::optional<Database> database_;
    std::uint64_t file_ = 0;  // what the file system calls the file that `database_` has open
    Worker worker_;           // last, so that its jobs end before the rest goes
};

}  // namespace tolmira
