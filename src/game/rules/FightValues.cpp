/*
 * Works out the figures that a fight runs on, from attack and gold to the time between shots and
 * the enemies per stage. Bonuses from each source are folded in first, then the sums are trimmed,
 * and only then is the shot time taken from the trimmed speed. One public method picks the rule
 * set by the player's map, the other insists on the second.
 */
#include "game/rules/AttackHelper.h"
#include "game/rules/ShipHelper.h"
#include "state/Config.h"
#include "state/GameGlobalContext.h"

namespace tolmira {
namespace {

constexpr double kShortestShotTime = 0.1;

// The type of `percent` decides in which arithmetic the factor is worked out, and so its digits.
template <class Number>
BigValue Factor(const Number& percent) {
    return (percent + 100) / 100;
}

// Crit and speed add up, but crit damage and gold multiply: two sources of 50 percent give 1.5 *
// 1.5 = 2.25.
template <class Number>
void AddBonuses(FightDataModel& fight, const Number& crit, const Number& speed, const Number& critDamage,
                const Number& gold) {
    fight.BJ += crit;
    fight.SD += speed;
    fight.BJDamage *= Factor(critDamage);
    fight.JB *= Factor(gold);
}

void AddClassBonuses(FightDataModel& fight) {
    ShipTypeData sum;
    // Zero further levels are asked for, since only the rates matter here and not the price.
    for (const ShipTypeData& shipClass : ShipTypeHelper::Instance().GetAllShipTypeDataList(0)) {
        sum.BJRate += shipClass.BJRate;
        sum.SDRate += shipClass.SDRate;
        sum.BJDamageRate += shipClass.BJDamageRate;
        sum.JBRate += shipClass.JBRate;
    }
    AddBonuses(fight, sum.BJRate, sum.SDRate, sum.BJDamageRate, sum.JBRate);
}

// A speed of 100 gives 0.5 seconds, and the boost halves that to 0.25 if the VIP rate is 0. The
// floor is applied before the division and again after it, so the result is at least 0.1.
double ShotTime(const BigValue& speed, const VipDataModel& vip) {
    double seconds = speed > 0 ? 1 / (speed.ToDouble() / 100 + 1) : 1;
    if (seconds <= kShortestShotTime) seconds = static_cast<float>(kShortestShotTime);
    const double divisor = (CurrentPlayer().HasBoost(BoostType::AttackSpeed) ? 2 : 1) + vip.SDRate;
    return std::max(seconds / divisor, kShortestShotTime);
}

FightDataModel FightValues(bool secondRules) {
    const FleetBonuses bonuses = FleetBonuses::Current();
    const auto& [gems, flagship, tech, reincarnation] = bonuses;

    FightDataModel fight{.BJDamage = 1, .JB = 1, .GWNum = Config::EnemiesPerStage};
    fight.GJ = (secondRules ? 2 : 500) + ShipHelper::Instance().GetTotalAttack(bonuses);
    if (secondRules) {
        AddBonuses(fight, gems.BJRate, gems.SDRate, gems.BJDamageRate, gems.JBRate);
    } else {
        AddClassBonuses(fight);
    }
    AddBonuses(fight, flagship.AttackBJRate, flagship.SDRate, flagship.AttackBJDamageRate, flagship.JBRate);
    AddBonuses(fight, tech.BJRate, tech.SDRate, tech.BJDamageRate, tech.JBRate);
    // Added after the percentages, so rebirths are not multiplied: a factor of 1.5 with 3 rebirths
    // becomes 4.5.
    if (const int rebirths = CurrentPlayer().ZSCount; rebirths >= 1) fight.JB += rebirths;
    for (BigValue* value : {&fight.SD, &fight.GJ, &fight.JB, &fight.BJ, &fight.BJDamage})
        *value = value->Trim(secondRules ? 17 : 10);

    const VipDataModel vip = VipHelper::Instance().GetVipData();
    fight.FightShotTime = ShotTime(fight.SD, vip);
    fight.NextEnemyTime = 1 - vip.MonsterRefreshTime;
    if (secondRules) {
        if (reincarnation.GW > 0) fight.GWNum -= reincarnation.GW;
        // A stage keeps at least one enemy, however large the reduction.
        if (fight.GWNum <= 0) fight.GWNum = 1;
        fight.TG = std::max(SWHelper::Instance().GetKJData().TG, 0.0);
    }
    return fight;
}

}  // namespace

FightDataModel AttackHelper::GetAttackModel() const {
    return FightValues(CurrentPlayer().MapIndex >= 2);
}

FightDataModel AttackHelper::GetAttackModel2() const {
    return FightValues(true);
}

}  // namespace tolmira
