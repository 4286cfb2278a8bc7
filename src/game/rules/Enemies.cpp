/*
 * Works out what an enemy is, how much it can take and what its kill pays, under two rule sets.
 * The free functions hold the curves and read no state; the AttackHelper methods add the player's
 * map, boosts and progress. The methods without a trailing 2 hand over to the second rule set
 * according to the map, and challenges leave the stage curves for a boss table or a dungeon's own
 * climb. A change to the shared curves therefore alters both the live battle and the offline
 * simulation.
 */
#include "game/rules/Enemies.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/Lookup.h"
#include "core/Numbers.h"
#include "game/rules/AttackHelper.h"
#include "state/Config.h"
#include "state/GameGlobalContext.h"

namespace tolmira {
namespace {

constexpr int kLastPosition = Config::EnemiesPerStage;
// Up to here a power of e is worked out in doubles.
constexpr double kLargestDoublePower = 200;
// Every fifth stage ends in a chief or better.
constexpr int kMilestoneStep = 5;

// scale × e^power.
BigValue Exponential(int scale, double power) {
    if (power < kLargestDoublePower) return std::pow(Config::E, power) * scale;
    return scale * BigValue(Config::E).Pow(RoundToInt(power));
}

// Climbs in a straight line with GQLevel. Difficulty 1 with a limit of 100 stands at 1E+04 +
// (1E+08 - 1E+04) / 100 * 50 = 50005000 at GQLevel 50. A difficulty outside 1 to 10 makes at()
// throw, and a limit below 1 is taken as 1 to avoid dividing by zero.
BigValue DungeonHp(const FbModel& row, const PlayerFbModel& run) {
    // A run of difficulty f climbs from anchor f − 1 to anchor f.
    constexpr std::array kAnchors{"1E+04",   "1E+08",   "1E+10",   "1E+100",   "1E+500",  "1E+1000",
                                  "1E+2000", "1E+4000", "1E+8000", "1E+16000", "1E+25000"};
    const auto difficulty = static_cast<std::size_t>(run.FbLevel);
    const BigValue low = BigValue::Parse(kAnchors.at(difficulty - 1));
    const BigValue high = BigValue::Parse(kAnchors.at(difficulty));
    return low + (high - low) / std::max(row.LimitLevel, 1) * run.GQLevel;
}

MonsterModel WithHp(MonsterModel monster, const BigValue& hp) {
    monster.Hp = monster.CurrentHp = hp;
    return monster;
}

// The two bosses take their hit points from tables by how often the player has reincarnated or
// changed dimension. Any other challenge is a dungeon, whose strength comes from the saved run;
// the stage level is only recorded.
MonsterModel ChallengeEnemy(int index, int level, int fbType) {
    const GameFileModel2& player = CurrentPlayer();
    MonsterModel monster{.FbType = fbType, .Level = level, .Index = index};
    if (fbType == Challenge::ReincarnationBoss || fbType == Challenge::DimensionBoss) {
        const bool isReincarnation = fbType == Challenge::ReincarnationBoss;
        const auto hp =
            isReincarnation ? Config::GetLHBOSS(player.LHCount) : Config::GetSWBOSSList(player.SWCount);
        if (!hp) throw std::out_of_range("the boss table has no further boss");
        monster.Type = isReincarnation ? MonsterType::ReincarnationBoss : MonsterType::DimensionBoss;
        return WithHp(monster, *hp);
    }
    const PlayerFbModel& run = GetByType(player.PlayerFbList, fbType);
    monster.Type = MonsterType::Dungeon;
    monster.FbLevel = run.FbLevel;
    monster.FbGJLevel = run.GQLevel;
    return WithHp(monster, DungeonHp(GetByType(Context().FbList, fbType), run));
}

// The boost and the VIP rate add up before they multiply: boosted with a VIP rate of 0.5, the gold
// is multiplied by 3.5. A jbRate of zero or less is ignored instead of wiping out the gold.
BigValue KillGold(const BigValue& base, double typeRate, const BigValue& jbRate) {
    BigValue gold = base * typeRate;
    if (jbRate > 0) gold *= jbRate;
    return gold * Enemies::GoldBonus(CurrentPlayer().HasBoost(BoostType::Gold),
                                     VipHelper::Instance().GetVipData().JBRate);
}

}  // namespace

int Enemies::TypeAt(int position, int level) {
    if (position == kLastPosition) {
        // Tested before 100, because every multiple of 300 is also one of 100: level 300 ends in a
        // chief boss, level 200 in an elite boss.
        if (level % 300 == 0) return MonsterType::ChiefBoss;
        return level % 100 == 0 ? MonsterType::EliteBoss : MonsterType::Boss;
    }
    if (position >= 7 && position <= 9) return MonsterType::Chief;
    return position >= 4 && position <= 6 ? MonsterType::Elite : MonsterType::Minion;
}

// Only the last position is special. The tests run from the rarest down, since 1000 is also a
// multiple of 100, 50 and 5: level 150 gives a boss, 15 a chief and 7 an elite.
int Enemies::TypeAt2(int position, int level) {
    if (position != kLastPosition) return MonsterType::Minion;
    if (level % 1000 == 0) return MonsterType::ChiefBoss;
    if (level % 100 == 0) return MonsterType::EliteBoss;
    if (level % 50 == 0) return MonsterType::Boss;
    return level % kMilestoneStep == 0 ? MonsterType::Chief : MonsterType::Elite;
}

BigValue Enemies::BaseHp(int level) {
    // Level 1 has a power of 0 and so 1000 hit points; level 11 has a power of 1 and about 2718.
    const double power = (level - 1) * 0.1;
    const BigValue hp = Exponential(1000, power);
    return power < kLargestDoublePower ? hp : hp.Trim(17);
}

double Enemies::PositionFactor2(int position) {
    // Runs from 1 at position 1 to 1.9 at position 10, which kHpDivisor2 cancels, so the last
    // enemy has the stage's full hit points before its type's rate.
    return (position - 1) * 0.1 + 1;
}

double Enemies::GoldBonus(bool hasGoldBoost, double vipRate) {
    return (hasGoldBoost ? 3 : 1) + vipRate;
}

MonsterModel AttackHelper::GetMonsterModel(int monsterIndex, int monsterLevel, int fbType) const {
    if (CurrentPlayer().MapIndex >= 2) return GetMonsterModel2(monsterIndex, monsterLevel, fbType);
    if (fbType >= 1) return ChallengeEnemy(monsterIndex, monsterLevel, fbType);

    const MonsterModel monster{
        .Type = Enemies::TypeAt(monsterIndex, monsterLevel), .Level = monsterLevel, .Index = monsterIndex};
    // Each position adds a fifth to the one before: at level 1, index 1 has 1200 before the type's
    // rate.
    const BigValue hp = Enemies::BaseHp(monsterLevel) * std::pow(1.2, monsterIndex);
    return WithHp(monster, (hp * monster.GetTypeAttributeRate()).Trim(16));
}

MonsterModel AttackHelper::GetMonsterModel2(int monsterIndex, int monsterLevel, int fbType) const {
    if (fbType >= 1) return GetFBMonsterModel2(monsterIndex, monsterLevel, fbType);

    const GameFileModel2& player = CurrentPlayer();
    // A difficulty index of 3 and an SWCount of 2 give 2 + 0.4 + 0.4 = 2.8 per stage.
    const double growth = 2 + 0.2 * (player.LevelDifficultyIndex - 1) + 0.2 * player.SWCount;
    const BigValue base = 10 * BigValue(growth).Pow(monsterLevel - 1) / BigValue(Enemies::kHpDivisor2);
    // Shifts a shorter stage to the end of a full one, so its final enemy still gets the last
    // position's type and factor. The monster itself keeps the unshifted index.
    const int position = monsterIndex + kLastPosition - TruncateToInt(CurrentFightData().GWNum);

    const MonsterModel monster{
        .Type = GetNextMonsterType(position, monsterLevel), .Level = monsterLevel, .Index = monsterIndex};
    BigValue hp = (base * Enemies::PositionFactor2(position) * monster.GetTypeAttributeRate2()).Trim(17);
    // A weakening of 25 divides by 1.25. The rounding up comes after it, so the hit points stay
    // whole.
    if (const double weakening = LHHelper::Instance().GetKJData().JX; weakening > 0)
        hp /= weakening / 100 + 1;
    return WithHp(monster, hp.Ceiling());
}

MonsterModel AttackHelper::GetFBMonsterModel2(int monsterIndex, int monsterLevel, int fbType) const {
    const MonsterModel monster = ChallengeEnemy(monsterIndex, monsterLevel, fbType);
    return WithHp(monster, monster.Hp.Ceiling());
}

int AttackHelper::GetNextMonsterType(int monsterIndex, int monsterLevel) const {
    // A jump over stages does not skip their bosses: the first one passed is met next.
    if (CurrentFightData().TG > 0) {
        // Coming from level 98 to 103, stage 100 is found first and its elite boss type is
        // returned, whatever the position. The hit points still follow the current level. The
        // range includes LastMonsterLevel but not monsterLevel, so it is empty when the two are
        // equal.
        for (int passed = CurrentPlayer().LastMonsterLevel; passed < monsterLevel; ++passed) {
            if (passed % kMilestoneStep == 0) return Enemies::TypeAt2(kLastPosition, passed);
        }
    }
    return Enemies::TypeAt2(monsterIndex, monsterLevel);
}

BigValue AttackHelper::GetBaseFightSuccessJB(int monsterLevel) const {
    if (CurrentPlayer().MapIndex == 2) return GetBaseFightSuccessJB2(monsterLevel);
    return Exponential(500, (monsterLevel - 1) * 0.08);
}

BigValue AttackHelper::GetBaseFightSuccessJB2(int monsterLevel) const {
    // The offline simulation starts from this curve, while a live kill in GetFightSuccessJB2 grows
    // by 1.7 per stage: level 3 gives 2.4025, rounded up to 3, here and 2.89 there. Changing one
    // leaves the other as it is.
    return BigValue(1.55).Pow(monsterLevel - 1).Ceiling();
}

BigValue AttackHelper::GetFightSuccessJB(double monsterTypeRate, int monsterLevel,
                                         const BigValue& jbRate) const {
    if (CurrentPlayer().MapIndex == 2) return GetFightSuccessJB2(monsterTypeRate, monsterLevel, jbRate);
    return KillGold(GetBaseFightSuccessJB(monsterLevel), monsterTypeRate, jbRate);
}

BigValue AttackHelper::GetFightSuccessJB2(double monsterTypeRate, int monsterLevel,
                                          const BigValue& jbRate) const {
    // Rounded up only after all the factors, so that they work on the exact base.
    return KillGold(BigValue(1.7).Pow(monsterLevel - 1), monsterTypeRate, jbRate).Ceiling();
}

}  // namespace tolmira
