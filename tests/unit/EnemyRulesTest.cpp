/*
 * Tests what a fight is made of: the rank and hit points of an enemy, the gold and gems it leaves,
 * the damage of a volley and the automatic sale of gems. Each test sets fields of the player and
 * then asks the battle rules, which read them at the call, so the order of the settings matters
 * and earlier ones stay in force. Random results are tested by the set of values seen over many
 * rolls, or by a count with a margin.
 */
#include <cmath>
#include <set>

#include "RulesTest.h"
#include "game/battle/FightRules.h"

namespace tolmira {
namespace {

class EnemyRules : public RulesTest {
protected:
    MonsterModel Enemy(int index, int level) const {
        return battle_.GetMonsterModel(index, level, Challenge::None);
    }

    // Kills that drop nothing leave no entry, so the size of the result measures the drop chance.
    // The stage is fixed at 300, above the level cap that the tests look for.
    std::vector<EquipmentModel2> Drops(int kills, const KJDataModel& tech,
                                       const VipDataModel& vip = {}) const {
        std::vector<EquipmentModel2> gems;
        while (kills-- > 0) {
            if (auto gem = battle_.EquipmentDrop(vip, tech, 300)) gems.push_back(*gem);
        }
        return gems;
    }
};

TEST_F(EnemyRules, RankFollowsPositionAndStage) {
    // Map, position, stage and expected rank. A later stage is not always a higher rank: on map 1
    // the tenth enemy has rank 4 at stage 250 but 5 at stage 200.
    const std::array<int, 4> cases[] = {{1, 3, 1, 1},    {1, 4, 1, 2},    {1, 9, 1, 3},    {1, 10, 250, 4},
                                        {1, 10, 200, 5}, {1, 10, 300, 6}, {2, 9, 1000, 1}, {2, 10, 151, 2},
                                        {2, 10, 155, 3}, {2, 10, 150, 4}, {2, 10, 300, 5}, {2, 10, 1000, 6}};
    for (const auto& [map, index, level, type] : cases) {
        player_.MapIndex = map;
        EXPECT_EQ(Enemy(index, level).Type, type) << map << ' ' << index << ' ' << level;
    }
}

TEST_F(EnemyRules, ShortStagesAndJumpsStillMeetTheirBosses) {
    // Three enemies fewer make the seventh the last of its stage, and so the boss.
    SetLevels(player_.LHKJList, {{LHTechType::FewerEnemies, 3}});
    EXPECT_EQ(Enemy(7, 150).Type, MonsterType::Boss);
    // Twelve fewer would leave none, but one always remains, and it is the boss.
    SetLevels(player_.LHKJList, {{LHTechType::FewerEnemies, 12}});
    EXPECT_EQ(Enemy(1, 150).Type, MonsterType::Boss);

    // The jump from 98 to 103 passes over stage 100, and the boss due there is met at 103.
    // Position 1 is still the last, because the tech set above stays in force.
    player_.LastMonsterLevel = 98;
    SetLevels(player_.SWKJList, {{SWTechType::SkipEnemies, 5}});
    EXPECT_EQ(Enemy(1, 103).Type, MonsterType::EliteBoss);
}

TEST_F(EnemyRules, HitPoints) {
    // 10 ÷ 1.9 = 5.3, rounded up.
    EXPECT_EQ(Enemy(1, 1).Hp, 6);
    EXPECT_EQ(Enemy(10, 3).Hp, 60);  // 10 × 2² ÷ 1.9 × 1.9 × 1.5, rounded up
    player_.LevelDifficultyIndex = 6;
    EXPECT_EQ(Enemy(1, 2).Hp, 16);  // 10 × 3 ÷ 1.9
    SetLevels(player_.LHKJList, {{LHTechType::WeakerEnemies, 100}});
    // The tech halves 10 ÷ 1.9 to 2.6, which is rounded up to 3.
    EXPECT_EQ(Enemy(1, 1).Hp, 3);

    player_.MapIndex = 1;
    EXPECT_EQ(Enemy(1, 1).Hp, 1200);
    // Numbers of this size are compared as a ratio. The exponent is (300 - 1) ÷ 10, 1.2 is raised
    // to the position, and 30 is the factor of this boss.
    EXPECT_NEAR(Enemy(10, 300).Hp.ToDouble() / (1000 * std::exp(29.9) * std::pow(1.2, 10) * 30), 1, 1e-9);
    // At stage 2006 the exponent is 200, not the 200.5 that the same division would give.
    EXPECT_NEAR(Enemy(1, 2006).Hp.ToDouble() / (1200 * std::exp(200)), 1, 1e-9);

    EXPECT_EQ(battle_.GetMonsterModel(1, 1, 1).Hp, 10000);
    player_.PlayerFbList[0].GQLevel = 3;
    EXPECT_EQ(battle_.GetMonsterModel(1, 1, 1).Hp, 30000000);
    EXPECT_EQ(battle_.GetMonsterModel(1, 1, Challenge::DimensionBoss).Hp, BigValue::Parse("1E1700"));
    // 1002 is past the last reincarnation boss, for which Config::GetLHBOSS has no value.
    player_.LHCount = 1002;
    EXPECT_THROW(battle_.GetMonsterModel(1, 1, Challenge::ReincarnationBoss), std::out_of_range);
}

TEST_F(EnemyRules, KillGold) {
    // 2.25 is rounded up to 3.
    EXPECT_EQ(battle_.GetFightSuccessJB(1, 1, 2.25), 3);
    player_.MapIndex = 1;
    EXPECT_EQ(battle_.GetFightSuccessJB(1, 1, 1), 500);
    Context().AddBuffer(BoostType::Gold, 60);
    EXPECT_EQ(battle_.GetFightSuccessJB(1, 1, 1), 1500);
    player_.Id = "vip1";
    // The boost adds twice the base of 500 and the VIP adds it once more: 500 × (1 + 2 + 1).
    EXPECT_EQ(battle_.GetFightSuccessJB(1, 1, 1), 2000);
}

TEST_F(EnemyRules, OnlyAKillBelowBossRankSizesTheGoldPack) {
    FightRules::WinOrdinary({.Type = MonsterType::Chief, .Level = 1});
    // Copied before the second win adds to the total. The player starts with no gold, so the total
    // is the chief's gold alone.
    const BigValue chiefsGold = player_.NewJB;
    FightRules::WinOrdinary({.Type = MonsterType::Boss, .Level = 1});
    EXPECT_EQ(player_.LastFightJb, chiefsGold);
}

TEST_F(EnemyRules, ACritMultipliesTheDamageAndIsCertainOnlyAbove100) {
    using Volleys = std::set<std::pair<bool, double>>;
    const Volleys both{{false, 100}, {true, 300}};
    // The roll runs to 101, so that a chance of 100 still misses now and then.
    const std::pair<int, Volleys> cases[] = {{50, both}, {100, both}, {101, {{true, 300}}}};
    for (const auto& [chance, expected] : cases) {
        Context().PlayerFightData = {.GJ = 100, .BJ = chance, .BJDamage = 3};
        Volleys volleys;
        // At a chance of 100 about one roll in a hundred misses, so a thousand rolls are enough to
        // see both outcomes.
        for (int roll = 0; roll < 1000; ++roll) {
            const FightRules::Volley volley = FightRules::RollVolley();
            volleys.emplace(volley.IsCrit, volley.Damage.ToDouble());
        }
        EXPECT_EQ(volleys, expected) << chance;
    }
}

TEST_F(EnemyRules, DimensionUpsAloneSteepenTheGrowthOfDroppedGems) {
    // The seven dimension ups bring the 0.7 in the sum below. The forty reincarnations must add
    // nothing.
    player_.SWCount = 7;
    player_.LHCount = 40;
    // Quality 1 grows by 1.3 + 0.7 a level: 10 × 2², times a spread of 0.7 to 1.1.
    std::set<long> values;
    for (int kill = 0; kill < 200; ++kill) {
        // The rate of 90 comes on top of a base of 10, so every kill drops a gem and value()
        // cannot throw.
        const EquipmentModel2 gem = battle_.EquipmentDrop({}, {.ZBDropRate = 90}, 2).value();
        const EquipmentTypeModel2& attribute = gem.EquipmentTypeList.at(0);
        if (gem.QualityType == 1 && attribute.Type == GemAttribute::Attack)
            values.insert(std::lround(attribute.Value2.ToDouble()));
    }
    EXPECT_THAT(values, ElementsAre(28, 32, 36, 40, 44));
}

TEST_F(EnemyRules, GemsDropByChanceDifficultyAndLevelCap) {
    const std::vector<EquipmentModel2> common = Drops(10000, {.ZBDropRate = 5});
    // 10 + 5 = 15% of 10000 kills, with a margin of more than three standard deviations.
    EXPECT_NEAR(common.size(), 1500, 120);
    for (const EquipmentModel2& gem : common) ASSERT_TRUE(gem.QualityType <= 2 && gem.Level == 200);

    player_.LevelDifficultyIndex = 10;
    // The third weight is so large that another pick is next to impossible.
    const VipDataModel mostlyFourOfAKind{.BSDropRate = {0, 0, 9999999}};
    std::set<std::pair<int, std::size_t>> attributesByQuality;
    for (const EquipmentModel2& gem :
         Drops(5000, {.ZBLevelLimit = 50, .ZBDropRate = 90}, mostlyFourOfAKind)) {
        // The cap of 200 seen above, raised by the 50 of ZBLevelLimit.
        ASSERT_EQ(gem.Level, 250);
        // A gem with fewer than four attributes can only have all of them alike.
        ASSERT_GE(gem.GetSameAttributeNum(), std::min<int>(4, gem.EquipmentTypeList.size()));
        attributesByQuality.emplace(gem.QualityType, gem.EquipmentTypeList.size());
    }
    // Equality of the sets also demands that all ten qualities turn up in the 5000 drops.
    EXPECT_EQ(attributesByQuality,
              (decltype(attributesByQuality){
                  {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}, {7, 4}, {8, 4}, {9, 5}, {10, 6}}));
}

TEST_F(EnemyRules, AnAttributeIsItsBaseTimesOneOfFiveSpreads) {
    struct Case {
        int Map, Type, Level, Position;
        double Base;
        int LowestTenths;
    };
    for (const Case& each :
         {Case{1, 3, 10, 1, 66, 7}, {1, 1, 10, 2, 36, 8}, {2, 4, 10, 3, 1.2, 7}, {2, 5, 3, 1, 80, 7}}) {
        player_.MapIndex = each.Map;
        std::set<long> tenths;
        for (int roll = 0; roll < 100; ++roll) {
            // The call takes level, position and type, while a Case lists type, level and
            // position.
            const BigValue value =
                battle_.GetEquipmentAttribute(each.Level, each.Position, each.Type, 10).Value2;
            // With base 66 a roll of 46.2 is 7 tenths, and less the lowest 7 it gives 0. Every
            // case thus maps to 0 to 4.
            tenths.insert(std::lround(value.ToDouble() / each.Base * 10) - each.LowestTenths);
        }
        EXPECT_THAT(tenths, ElementsAre(0, 1, 2, 3, 4)) << each.Base;
    }
}

TEST_F(EnemyRules, AnyOneAutoSaleSettingSellsAGem) {
    // Quality 5, level 10 and two attributes alike, the two of type 2.
    const EquipmentModel2 gem{.Level = 10, .QualityType = 5, .EquipmentTypeList = {{2}, {5}, {2}}};
    // Level and number of attributes alike are limits that a gem must fall below to be sold: level
    // 10 stays at a limit of 10 and goes at 11. The quality has to be in the list itself.
    const std::tuple<int, int, int, bool> cases[] = {
        {4, 10, 2, false}, {5, 10, 2, true}, {4, 11, 2, true}, {4, 10, 3, true}};
    EXPECT_FALSE(battle_.IsDropEquipment(gem));
    for (const auto& [quality, level, sameAttributes, sells] : cases) {
        player_.AutoSaleEquipmentList = {quality};
        player_.AutoSaleEquipmentLevel = level;
        player_.AutoSaleEquipmentSameAttributeNum = sameAttributes;
        EXPECT_EQ(battle_.IsDropEquipment(gem), sells);
    }
}

}  // namespace
}  // namespace tolmira
