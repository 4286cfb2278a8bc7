#pragma once

#include "game/framework/BossWatcher.h"
#include "game/framework/PopFormController.h"

namespace tolmira {

// The ad shop: turns watched ads into reincarnation points, and those into dimension points.
class ExchangeFrmController : public Dialog<>, public BossWatcher {
    void Initialize() override;
    void OnBossKilled() override { InitLHExchange(); }

    void InitAdExchange();
    void InitLHExchange();
    void BindExchange(std::string_view button, Outcome (*exchange)(), std::string toast);
};

}  // namespace tolmira
