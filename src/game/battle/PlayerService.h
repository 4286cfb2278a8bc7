#pragma once

#include <memory>
#include <optional>

#include "game/battle/FightRules.h"
#include "game/framework/BaseBehaviour.h"
#include "state/Kinds.h"

namespace tolmira {

// The flagship, and with it the auto-battle: wait out the delay, spawn an enemy, fire volleys until it dies
// or the fight timer runs out, and start again. It runs whatever the global `State`.
class PlayerService : public BaseBehaviour {
public:
    // Redraws the flagship, and sets the fight state when one is given.
    void UpdateUI(std::optional<int> fightType);

private:
    void OnCreated() override;
    void OnFrame(double seconds) override;

    Node Area() const { return Self().Parent(); }
    Node BattleFrame() const { return Area().Parent(); }
    Node EnemyShip() const { return Area().Find("敌方飞船"); }

    void ReloadTimers();
    void StartFight();
    std::shared_ptr<MonsterModel> GenerateEnemy();
    void Fight(double seconds);
    void Fire(double degrees);
    Task<> ShowAttackTip(std::string text);
    void DestoryTips();
    void UpdateFightTimeCorontinue();

    void EnemyComponent_fightFinish();
    void EnemyComponent_fightFBFinish();
    Task<> EnemyComponent_fightLHFinish();
    // Pays for the current enemy, if there is one, and goes back to waiting.
    void FinishFight(FightRules::Tips (*pay)(const MonsterModel&));
    void AwardJB(const std::string& str);

    int FightTime = FightRules::kFightSeconds;
    double FightShotTime = 0;
    int FightType = FightState::Waiting;
    std::shared_ptr<MonsterModel> enemyModel;  // null once it has paid out
    double NextEnemyTime = 0;
    bool isStartFightTime = false;
};

}  // namespace tolmira
