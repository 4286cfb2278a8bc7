#pragma once

#include <string>
#include <vector>

#include "state/RuntimeRecords.h"

// What a volley deals, and what the end of a fight does to the save record. Nothing here knows the scene.
namespace tolmira::FightRules {

inline constexpr int kFightSeconds = 30;
// What a fight without a scene allows for a projectile to reach the enemy.
inline constexpr double kFlightSeconds = 0.12;

struct Volley {
    BigValue Damage;  // of each projectile
    bool IsCrit = false;
    int SuperCritLevel = 0;
    int Projectiles = 1;
};

Volley RollVolley();

// Each pays for a kill and returns the reward tips to show.
using Tips = std::vector<std::string>;
Tips WinOrdinary(const MonsterModel& enemy);
Tips WinDungeon(const MonsterModel& enemy);
Tips WinBoss(const MonsterModel& enemy);

// Steps back one enemy, switches auto-advance off and ends a running challenge.
void Lose();

}  // namespace tolmira::FightRules
