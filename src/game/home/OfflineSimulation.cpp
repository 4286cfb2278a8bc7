/*
 * Plays out the fights that would have filled an absence and totals their gold, gems and final
 * stage. Capture copies the player's state on the main thread; CalcOffline then builds a one-use
 * Simulation, which repeats fights until the seconds are used up. Each fight sizes an enemy from
 * running hit-point and gold values, rolls once for a crit, and either pays out and may advance,
 * or counts a failure and steps back. Those running values must follow the stage whenever it
 * changes.
 */
#include "game/home/OfflineSimulation.h"

#include <fmt/core.h>

#include <cmath>
#include <map>

#include "core/Money.h"
#include "core/Random.h"
#include "game/battle/FightRules.h"
#include "game/rules/AttackHelper.h"
#include "game/rules/Enemies.h"
#include "state/Config.h"
#include "state/GameGlobalContext.h"

namespace tolmira {
namespace {

// What one stage multiplies hit points and gold by on map 1.
constexpr double kHpGrowth = 1.105170918;
constexpr double kGoldGrowth = 1.08328;

// Making a BigValue of a double costs more than the rest of a fight, and a run needs only a few.
class Factors {
public:
    // try_emplace builds the BigValue only for a double not seen before. A map's references stay
    // valid as it grows, so a caller may hold one while asking for another.
    const BigValue& Of(double value) { return known_.try_emplace(value, value).first->second; }

private:
    std::map<double, BigValue> known_;
};

class Simulation {
public:
    // The members depend on their order of declaration: shotSeconds_ sets maxShots_, and growth_
    // and position_ set baseHP_. On map 2, DimensionUps of 3 gives a growth of 3 * 0.2 + 2 = 2.6,
    // and stage 1 starts from 10 hit points.
    explicit Simulation(const OfflineInputs& inputs)
        : in_(inputs),
          shotSeconds_(inputs.Fight.FightShotTime + FightRules::kFlightSeconds),
          maxShots_(TruncateToInt(FightRules::kFightSeconds / shotSeconds_)),
          critPercent_(inputs.Fight.BJ.ToDouble()),
          critDamage_(inputs.Fight.GJ * inputs.Fight.BJDamage),
          growth_(inputs.IsOnMap2 ? std::max(inputs.DimensionUps, 0) * 0.2 + 2 : kHpGrowth),
          position_(inputs.Start),
          isAdvancing_(inputs.IsAdvancing),
          baseHP_(inputs.IsOnMap2 ? 10 * BigValue(growth_).Pow(position_.Level - 1)
                                  : Enemies::BaseHp(position_.Level)),
          baseGold_(inputs.BaseGold) {}

    // Moves the result out, so an instance runs once. A fight begun before the time is up counts
    // in full, even if it ends later.
    OfflineModel Run() && {
        while (elapsed_ < in_.Seconds) Fight();
        // 3725 seconds read as 1, 2 and 5: hours, minutes, seconds.
        result_.Time =
            fmt::format("{}小时{}分钟{}秒", in_.Seconds / 3600, in_.Seconds % 3600 / 60, in_.Seconds % 60);
        result_.NormalIncome = gold_ * Config::OffLineRate;
        // Twice NormalIncome, at the same offline rate.
        result_.ThreeIncome = gold_ * (2 * Config::OffLineRate);
        result_.MonsterLevel = position_.Level;
        result_.MonsterIndex = position_.Index;
        return std::move(result_);
    }

private:
    void Fight() {
        const MonsterModel enemy = GetMonsterModel();
        const bool isCrit = Random::Fraction() * 100 < critPercent_;
        // Kept from before the move, because FollowStage needs the difference between the two
        // levels.
        const int level = position_.Level;
        // The wait for the enemy is charged win or lose; only a win adds shooting time.
        elapsed_ += in_.Fight.NextEnemyTime;
        ++result_.Count;
        if (const std::optional<int> shots = ShotsToKill(enemy, isCrit ? critDamage_ : in_.Fight.GJ)) {
            elapsed_ += shotSeconds_ * *shots;
            EarnGold(enemy);
            DropGem(enemy);
            if (isAdvancing_) position_.Advance(in_.Fight.GWNum, in_.Fight.TG);
        } else {
            ++result_.FailCount;
            // One loss ends the climb for the rest of the run: later wins stay where they are, and
            // later losses step back again.
            isAdvancing_ = false;
            position_.StepBack(in_.Fight.GWNum);
        }
        FollowStage(position_.Level - level);
    }

    MonsterModel GetMonsterModel() {
        MonsterModel enemy{.Level = position_.Level, .Index = position_.Index};
        if (in_.IsOnMap2) {
            // A short stage uses the last positions of a full one: with 6 of 10 enemies on screen,
            // index 1 plays position 5 and index 6 plays position 10.
            const int place = SaturatingAdd(enemy.Index, Config::EnemiesPerStage - in_.EnemiesOnScreen);
            enemy.Type = Enemies::TypeAt2(place, enemy.Level);
            enemy.Hp = baseHP_ / hpDivisor_ * factors_.Of(Enemies::PositionFactor2(place)) *
                       enemy.GetTypeAttributeRate2();
            if (in_.Weakening > 0) enemy.Hp /= factors_.Of(in_.Weakening / 100 + 1);
        } else {
            enemy.Type = Enemies::TypeAt(enemy.Index, enemy.Level);
            enemy.Hp = baseHP_ * factors_.Of(std::pow(1.2, enemy.Index)) * enemy.GetTypeAttributeRate();
        }
        enemy.CurrentHp = enemy.Hp;
        return enemy;
    }

    // Whole shots, the fraction dropped; nothing when the fight's time runs out first.
    std::optional<int> ShotsToKill(const MonsterModel& enemy, const BigValue& damage) const {
        BigValue shots;
        try {
            shots = enemy.Hp / damage;
        } catch (const std::exception&) {
            // A quotient that cannot be worked out counts as a lost fight instead of ending the
            // run.
            return std::nullopt;
        }
        if (shots.Sign() <= 0) shots = 1;
        // Tested before the conversion: maxShots_ was made from an int, so what passes fits one. A
        // quotient of 0.4 becomes 0 shots, a kill that costs only the wait.
        if (shots > maxShots_) return std::nullopt;
        return shots < 1 ? 0 : TruncateToInt(shots.Trim(maxShots_.Precision()).ToDouble());
    }

    void EarnGold(const MonsterModel& enemy) {
        BigValue gold = baseGold_ * enemy.GetTypeAwardRate();
        // Without a positive multiplier the base gold stands, rather than dropping to nothing.
        if (in_.Fight.JB.Sign() > 0) gold *= in_.Fight.JB;
        Money::Credit(gold_, gold * factors_.Of(in_.GoldBonus));
    }

    void DropGem(const MonsterModel& enemy) {
        std::optional<EquipmentModel2> gem = in_.Gems.RollOutline(enemy.Level);
        if (!gem) return;
        // The sale rule comes first, so a sold gem takes no place in the list. Only a gem that is
        // kept gets completed.
        if (in_.AutoSale.Sells(*gem)) {
            ++result_.EquipSaleCount;
            Money::Credit(result_.TotalSaleJb, GemPrice::Of(*gem, GemPrice::kWhileAway));
        } else if (std::ssize(result_.EquipmentList) < Config::EquipmentStoreNum) {
            in_.Gems.Complete(result_.EquipmentList.emplace_back(std::move(*gem)));
        } else {
            ++result_.SurplusGemCount;
        }
    }

    // On map 2 the gold stays that of the stage where the absence began.
    void FollowStage(int stagesGained) {
        if (stagesGained > 0) {
            // Scaling the last value saves working out a power for each fight. On map 2, a jump of
            // 3 stages at a growth of 2 multiplies by 8.
            baseHP_ *= in_.IsOnMap2 ? StagesOfGrowth(stagesGained) : factors_.Of(growth_);
            if (!in_.IsOnMap2) baseGold_ *= factors_.Of(kGoldGrowth);
        } else if (stagesGained < 0) {
            baseHP_ /= factors_.Of(growth_);
            if (!in_.IsOnMap2) baseGold_ /= factors_.Of(kGoldGrowth);
        }
    }

    // A jump of hundreds of stages in one kill, which no level that the rules allow makes, is beyond the
    // range of a double.
    BigValue StagesOfGrowth(int stages) {
        const double factor = std::pow(growth_, stages);
        return std::isfinite(factor) ? factors_.Of(factor) : BigValue(growth_).Pow(stages);
    }

    // A reference, so the inputs must outlive the run; CalcOffline's temporary does not outlast
    // its call.
    const OfflineInputs& in_;
    const double shotSeconds_;
    const BigValue maxShots_;
    const double critPercent_;
    const BigValue critDamage_;
    const double growth_;
    const BigValue hpDivisor_{Enemies::kHpDivisor2};
    Factors factors_;

    double elapsed_ = 0;
    StagePosition position_;
    bool isAdvancing_;
    BigValue baseHP_;
    BigValue baseGold_;
    BigValue gold_;
    OfflineModel result_;
};

}  // namespace

// BaseGold is worked out here for the starting level, and the gem rules are built from the player
// here, because the run itself must not read the global state.
OfflineInputs OfflineInputs::Capture(int seconds) {
    const GameFileModel2& player = CurrentPlayer();
    const VipDataModel vip = VipHelper::Instance().GetVipData();
    return {.Seconds = seconds,
            .Fight = AttackHelper::Instance().GetAttackModel(),
            .EnemiesOnScreen = TruncateToInt(CurrentFightData().GWNum),
            .Start = {player.MonsterLevel, player.MonsterIndex},
            .IsAdvancing = player.IsMonsterNext,
            .IsOnMap2 = player.MapIndex >= 2,
            .DimensionUps = player.SWCount,
            .Weakening = LHHelper::Instance().GetKJData().JX,
            .BaseGold = AttackHelper::Instance().GetBaseFightSuccessJB(player.MonsterLevel),
            .GoldBonus = Enemies::GoldBonus(player.HasBoost(BoostType::Gold), vip.JBRate),
            .Gems = GemRoller(player, vip, KJHelper::Instance().GetKJData()),
            .AutoSale = GemSaleRule::AutoSaleOf(player)};
}

OfflineModel CalcOffline(const OfflineInputs& inputs) {
    return Simulation(inputs).Run();
}

}  // namespace tolmira
