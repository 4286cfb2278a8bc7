/*
 * Works out one whole fight by arithmetic instead of frames, volley by volley, until the enemy has
 * no health left or the time is up.
 */
#include "pacing/Fight.h"

#include "game/battle/FightRules.h"
#include "game/rules/AttackHelper.h"
#include "state/GameGlobalContext.h"

namespace tolmira::Pacing {
namespace {

// A volley leaves in the frame after its timer has run out.
constexpr double kFrameSeconds = 1.0 / 60;

void Win(const MonsterModel& enemy) {
    // Relies on the order of MonsterType: values below Dungeon are ordinary and values above it
    // are bosses, so the place of a new value decides how its win is settled.
    if (enemy.Type < MonsterType::Dungeon) {
        FightRules::WinOrdinary(enemy);
    } else if (enemy.Type == MonsterType::Dungeon) {
        FightRules::WinDungeon(enemy);
    } else {
        FightRules::WinBoss(enemy);
    }
}

}  // namespace

double FightNextEnemy() {
    const GameFileModel2& player = CurrentPlayer();
    const FightDataModel& fight = CurrentFightData();
    MonsterModel enemy =
        AttackHelper::Instance().GetMonsterModel(player.MonsterIndex, player.MonsterLevel, Context().FbType);

    for (int volleys = 1;; ++volleys) {
        // Volley n leaves after n reloads and lands one flight later. With a shot time of 1
        // second, the third leaves at 3.05. A volley that would land at or after the end of the
        // fight does not count.
        const double impact = volleys * (fight.FightShotTime + kFrameSeconds) + FightRules::kFlightSeconds;
        if (impact >= FightRules::kFightSeconds) break;
        const FightRules::Volley volley = FightRules::RollVolley();
        for (int i = 0; i < volley.Projectiles; ++i) enemy.CurrentHp -= volley.Damage;
        if (enemy.CurrentHp <= 0) {
            Win(enemy);
            return fight.NextEnemyTime + impact;
        }
    }
    FightRules::Lose();
    return fight.NextEnemyTime + FightRules::kFightSeconds;
}

}  // namespace tolmira::Pacing
