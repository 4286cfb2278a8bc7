#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "state/RuntimeRecords.h"

namespace tolmira {

// The enemy ship: one scene object, given a new record at each spawn. It takes hits, draws the hit-point bar,
// and announces each record's death once.
class Enemy : public Component {
public:
    using FightFinish = std::function<void()>;

    void Spawn(std::shared_ptr<MonsterModel> model);
    // A hit on a dead enemy is ignored.
    void TakeDamage(const BigValue& damage, bool isBj, int sbLevel);

    // The death of an ordinary enemy, of a dungeon enemy, and of a prestige boss.
    FightFinish fightFinish;
    FightFinish fightFBFinish;
    FightFinish fightLHFinish;

private:
    void DrawHitPoints() const;
    void ShowDamage(const BigValue& damage, bool isBj, int sbLevel);
    void Die();

    std::shared_ptr<MonsterModel> dfModel;
    bool isEventTrigge = false;
    Node newestNumber_;
    std::uint64_t newestNumberFrame_ = 0;
};

}  // namespace tolmira
