/*
 * Checks the formulas for prices, effects and boss hit points against fixed numbers, mostly at the
 * levels where a curve changes its course. Most tests build a bare model with only the fields its
 * formula needs and loop over a table of cases. The last one tests the weighted pick by counting
 * many seeded rolls.
 */
#include "core/Random.h"
#include "state/Config.h"
#include "state/GameHelper.h"
#include "support/GameTest.h"

namespace tolmira {
namespace {

// Cost is the sum for the levels from From up to, but not including, To: 5 to 5 costs nothing, and
// 0 to 1 costs one step.
struct Price {
    int From, To, Cost;
};

TEST(Curves, ShipPrices) {
    const ShipModel ship{.Code = "5001", .JB = 100};
    for (const auto& [from, to, cost] : {Price{5, 5, 0}, {0, 1, 100}, {0, 10, 1046}, {0, 100, 17097}})
        EXPECT_EQ(ship.GetSumOfLevels(from, to), cost);
    for (const auto& [from, to, cost] :
         {Price{5, 5, 0}, {0, 1, 9}, {0, 10, 126}, {10, 11, 19}, {100, 101, 9863}})
        EXPECT_EQ(ship.GetSumOfLevels2(from, to), cost);
    EXPECT_EQ(ShipModel{.Code = "5002"}.GetSumOfLevels2(0, 1), 36);
    EXPECT_EQ(ShipTypeModel{.JB = 100}.GetSumOfLevels(0, 1), 100);
}

TEST(Curves, ShipAttack) {
    // Each case is level, copies and attack. Levels 99 and 100 stand on both sides of a jump from
    // 490 to 1000.
    const std::array<int, 3> cases[] = {
        {0, 1, 0}, {99, 1, 490}, {100, 1, 1000}, {450, 1, 22500}, {37, 3, 540}};
    for (const auto& [level, copies, attack] : cases)
        EXPECT_EQ(ShipModel{.Attack = 5}.GetLevelAttack(level, copies), attack);
}

TEST(Curves, FlagshipAttributes) {
    QiJianModel flagship{.Type = 3, .AttributeTypeList = {5, 1, 2}};
    std::vector<std::string> lines;
    for (const auto& attribute : flagship.GetLevelAttributeList(10)) lines.push_back(attribute.ToString());
    EXPECT_THAT(lines, ElementsAre("+78 指挥", "+42% 攻击", "+2.4% 暴击率"));
    flagship.Type = 2;
    EXPECT_EQ(flagship.GetQJAttributeValue(1).ZH, 39);
    EXPECT_EQ(flagship.GetQJAttributeValue(1).SDRate, 0);
}

TEST(Curves, TechPrices) {
    const auto expect = [](const KJModel& tech, int map, std::initializer_list<Price> prices) {
        for (const auto& [from, to, cost] : prices)
            EXPECT_EQ(tech.GetSumOfLevels(from, to, map), cost) << from;
    };
    // On map 1 the price steps up at each thousand here: 990 to 1010 is 10 × 100 + 10 × 200 =
    // 3000, and 0 to 3000 is 1000 × (100 + 200 + 300).
    expect({.KJD = 100}, 1,
           {{0, 5, 500}, {3, 8, 500}, {990, 1010, 3000}, {0, 1000, 100000}, {0, 3000, 600000}});
    expect({.KJD = 7}, 1,
           {{1000, 1001, 10}, {2000, 2001, 10}, {1500, 1501, 14}, {4200, 4201, 35}, {1500, 4200, 41000}});
    expect({.KJD = 100}, 2, {{0, 1, 100}, {0, 5, 1500}, {3, 8, 2500}, {10, 11, 1100}, {99, 100, 9600}});
    // A list of prices replaces the formula, and levels past its end add nothing: 1 to 9 costs 20
    // + 45 = 65.
    expect({.KJD = 100, .KJDArr = {10, 20, 45}}, 2, {{0, 1, 10}, {1, 9, 65}});
}

TEST(Curves, TechEffects) {
    const auto expect = [](const KJModel& tech, int map, std::initializer_list<std::pair<int, int>> effects) {
        for (const auto& [level, effect] : effects) EXPECT_EQ(tech.GetLevelValue(level, map), effect);
    };
    // Just past 25000 a level counts 1.75 times: 25000 + 2500 × 1.75 = 29375. Fractions are
    // dropped, so 25001 still gives 25001.
    expect({.Type = 1, .Value = 1}, 1,
           {{25000, 25000}, {25001, 25001}, {27500, 29375}, {30000, 33750}, {50000, 112100}});
    // Type 2 has no such bend and stays at one per level.
    expect({.Type = 2, .Value = 1}, 1, {{50000, 50000}});
    expect({.Type = 1, .Value = 10}, 2, {{0, 6}, {1, 10}, {2, 15}, {3, 22}, {4, 33}, {5, 48}, {10, 340}});
    EXPECT_EQ((SWKJModel{{.Type = 4, .Description = "上限+{0}"}}.ShowDescription(4)), "上限+10");
}

TEST(Curves, BossHitPoints) {
    const std::pair<int, const char*> reincarnations[] = {{0, "1E100"},        {5, "1E1800"},
                                                          {20, "1E6300"},      {100, "1E162300"},
                                                          {1000, "1E7812300"}, {1001, "1E99999999"}};
    for (const auto& [count, hp] : reincarnations) EXPECT_EQ(Config::GetLHBOSS(count), BigValue::Parse(hp));
    const std::pair<int, const char*> dimensionUps[] = {{0, "1E1700"}, {9, "1E30800"}, {195, "1E7782800"}};
    for (const auto& [count, hp] : dimensionUps) EXPECT_EQ(Config::GetSWBOSSList(count), BigValue::Parse(hp));
    // 1001 and 195 are the last counts with a value. Past them the result is empty, and a caller
    // has to check for that.
    EXPECT_FALSE(Config::GetLHBOSS(1002));
    EXPECT_FALSE(Config::GetSWBOSSList(196));
}

TEST(WeightedPick, TheFirstEntryHasOneChanceMore) {
    Random::Seed(1);
    std::array<int, 3> picks{};
    // The weights 0, 0, 3 make four chances, one of them the extra chance of the first entry: 4000
    // ÷ 4 = 1000 picks.
    for (int i = 0; i < 4000; ++i) ++picks.at(GameHelper::GetRate(std::array{0.F, 0.F, 3.F}));
    EXPECT_NEAR(picks[0], 1000, 100);
    EXPECT_EQ(picks[1], 0);
    // An empty list gives 1, which is no index into it. Weights that are not whole numbers are
    // refused.
    EXPECT_EQ(GameHelper::GetRate({}), 1);
    EXPECT_THROW(GameHelper::GetRate(std::array{2.5F}), std::invalid_argument);
}

}  // namespace
}  // namespace tolmira
