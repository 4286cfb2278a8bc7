#pragma once

#include <cstdint>
#include <future>
#include <optional>

#include "engine/Worker.h"
#include "platform/local/Database.h"
#include "state/Settings.h"

namespace tolmira {

// What the local services share: one database in the services folder, used on one thread of its own, so that
// no call holds up a frame. The folder holds a single account.
class LocalBackend {
public:
    explicit LocalBackend(Settings settings) : settings_(std::move(settings)) {}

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

    // The same for the HTTP server's threads, which wait for the result. Never for the main thread.
    template <class Call>
    auto RunAndWait(Call call) {
        using Result = std::invoke_result_t<Call, Database&>;
        const auto job = std::make_shared<std::packaged_task<Result()>>([&] { return call(Open()); });
        std::future<Result> result = job->get_future();
        worker_.Run([job] { (*job)(); });
        return result.get();
    }

private:
    // A damaged database is set aside under another name, and a new one begun. A database that another game
    // has set aside is left for the new one.
    Database& Open();
    Database Replace(const std::string& folder) const;
    void RequireReachable() const;

    const Settings settings_;
    std::optional<Database> database_;
    std::uint64_t file_ = 0;  // what the file system calls the file that `database_` has open
    Worker worker_;           // last, so that its jobs end before the rest goes
};

}  // namespace tolmira
