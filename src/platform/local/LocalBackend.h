#pragma once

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

private:
    Database& Open();
    void RequireReachable() const;

    const Settings settings_;
    std::optional<Database> database_;
    Worker worker_;  // last, so that its jobs end before the rest goes
};

}  // namespace tolmira
