#include "pacing/Judgement.h"

#include <algorithm>
#include <cmath>

#include "game/rules/AttackHelper.h"
#include "state/GameGlobalContext.h"

namespace tolmira::Pacing {
namespace {

// Without some hope of a crit, neither the first crit chance nor the first crit damage would look useful.
constexpr double kLeastCritChance = 0.01;

double DamageOf(const FightDataModel& fight) {
    const double chance = std::clamp(fight.BJ.ToDouble() / 100, kLeastCritChance, 1.0);
    return Log10(fight.GJ) + Log10(fight.BJDamage * chance + (1 - chance)) - std::log10(fight.FightShotTime);
}

}  // namespace

double Log10(const BigValue& value) {
    return std::log10(std::stod(value.Digits())) + value.Exponent();
}

double Damage() {
    return DamageOf(AttackHelper::Instance().GetAttackModel());
}

double Strength() {
    const FightDataModel fight = AttackHelper::Instance().GetAttackModel();
    return DamageOf(fight) + GoldWeight() * Log10(fight.JB);
}

double GoldWeight() {
    // On map 2 the ship kinds run out within the hour, and ship levels then turn gold into little damage.
    return CurrentPlayer().MapIndex >= 2 ? 0.2 : 1;
}

bool CanKillWithin(const MonsterModel& enemy, double seconds) {
    return Damage() + std::log10(seconds) >= Log10(enemy.Hp);
}

}  // namespace tolmira::Pacing
