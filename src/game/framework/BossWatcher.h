#pragma once

namespace tolmira {

// A page or dialog that draws what a prestige boss's death changes: points, fees, the stage or the gems. The
// battle goes on behind it, and tells it if it is on show at that moment.
class BossWatcher {
public:
    virtual ~BossWatcher() = default;
    virtual void OnBossKilled() = 0;
};

}  // namespace tolmira
