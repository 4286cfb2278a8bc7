/*
 * Checks how CalcOffline turns a span of absence into fights, gold, gems and a new position, and
 * how OfflineActions hands out the result. Minute builds inputs with fixed fight figures, so the
 * expected numbers follow from hit points, attack and time. The tests then change single inputs
 * before they run the simulation.
 */
#include "game/home/OfflineSimulation.h"

#include "game/actions/OfflineActions.h"
#include "state/Config.h"
#include "support/GameTest.h"

namespace tolmira {
namespace {

const BigValue kOverwhelming = BigValue::Parse("1E999999");

class OfflineSimulation : public GameTest {
protected:
    // A minute at the first position, standing still, with one shot a second and no crits.
    static OfflineInputs Minute(int map, const BigValue& attack) {
        // Capture takes no map, so the map has to be set on the current player beforehand.
        CurrentPlayer().MapIndex = map;
        OfflineInputs inputs = OfflineInputs::Capture(60);
        inputs.Fight = {
            .GJ = attack, .BJDamage = 3, .JB = 1, .FightShotTime = 1, .NextEnemyTime = 1, .GWNum = 10};
        inputs.IsAdvancing = false;
        return inputs;
    }

    GameFileModel2& player = LoadPlayer();
};

TEST_F(OfflineSimulation, AFightTakesTheSpawnDelayAndItsWholeShots) {
    struct Case {
        int Map, StageSize;
        double Attack, Crit, Weakening;
        int Fights, Lost;
    };
    // The first enemy has 1200 hit points on map 1, and 5.26 on map 2, or 6.32 in a stage of eight.
    for (const Case& c : {Case{1, 10, 500, 0, 0, 19, 0},
                          {1, 10, 500, 100, 0, 60, 0},
                          {1, 10, 47, 0, 0, 3, 0},
                          {1, 10, 46, 0, 0, 60, 60},
                          {1, 10, 0, 0, 0, 60, 60},
                          {2, 10, 2, 0, 0, 19, 0},
                          {2, 8, 2, 0, 0, 14, 0},
                          {2, 10, 2, 0, 100, 29, 0}}) {
        // A fight may take 26 shots: 47 × 26 = 1222 beats 1200, but 46 × 26 = 1196 falls short.
        // Attack 500 needs 3 shots, or 1 when a crit triples it to 1500. On map 2, attack 2 needs
        // 3 shots for 5.26 and 4 for 6.32.
        SCOPED_TRACE(testing::Message() << "map " << c.Map << ", attack " << c.Attack);
        OfflineInputs inputs = Minute(c.Map, c.Attack);
        inputs.Fight.BJ = c.Crit;
        inputs.EnemiesOnScreen = c.StageSize;
        inputs.Weakening = c.Weakening;
        const OfflineModel result = CalcOffline(inputs);
        EXPECT_EQ(result.Count, c.Fights);
        EXPECT_EQ(result.FailCount, c.Lost);
        EXPECT_EQ(std::pair(result.MonsterLevel, result.MonsterIndex), std::pair(1, 1));
    }
}

TEST_F(OfflineSimulation, GoldGrowsWithTheStageOnlyOnMap1) {
    // A stage's ten enemies pay 23 times its base gold on map 1, and 11 times on map 2.
    for (const auto& [map, gold] : {std::pair{1, 23 * (500 + 541.64)}, {2, 11 * 2}}) {
        OfflineInputs inputs = Minute(map, kOverwhelming);
        // At one enemy a second, 20 seconds clear two stages of ten, so the fleet ends at stage 3.
        // Base gold rises from 500 to 541.64 on map 1 and stays at 1 on map 2.
        inputs.Seconds = 20;
        inputs.IsAdvancing = true;
        const OfflineModel result = CalcOffline(inputs);
        EXPECT_EQ(result.MonsterLevel, 3);
        EXPECT_NEAR(result.ThreeIncome.ToDouble(), gold, 1e-6);
        EXPECT_NEAR(result.NormalIncome.ToDouble(), gold / 2, 1e-6);
    }
}

TEST_F(OfflineSimulation, TheFleetStaysOneStepBehindTheEnemyThatBeatIt) {
    // 26 shots of 2 fall short of the elite that ends stage 3, and are just enough for the start of stage 5.
    OfflineInputs inputs = Minute(2, 2);
    inputs.Seconds = 3600;
    inputs.IsAdvancing = true;
    OfflineModel result = CalcOffline(inputs);
    // The tenth enemy of stage 3 wins once. A single loss in an hour shows that the fleet then
    // stays at the ninth.
    EXPECT_EQ(std::tuple(result.FailCount, result.MonsterLevel, result.MonsterIndex), std::tuple(1, 3, 9));

    inputs.Start = {6, 1};
    result = CalcOffline(inputs);
    // Each loss moves the fleet back one enemy: the first of stage 6, then the tenth down to the
    // second of stage 5, make ten losses.
    EXPECT_EQ(std::tuple(result.FailCount, result.MonsterLevel, result.MonsterIndex), std::tuple(10, 5, 1));
}

TEST_F(OfflineSimulation, ALongRunLosesNoCoinAndAccountsForEveryGem) {
    OfflineInputs inputs = Minute(2, kOverwhelming);
    inputs.Seconds = 28799;
    inputs.GoldBonus = 3;
    inputs.Gems = GemRoller(player, {}, {.ZBDropRate = 90});
    inputs.AutoSale.Qualities = {2};
    const OfflineModel result = CalcOffline(inputs);
    EXPECT_EQ(result.Time, "7小时59分钟59秒");
    // The fleet stands still, so 28799 fights pay 1 × 3 each, and NormalIncome is half of that.
    EXPECT_EQ(result.NormalIncome, 43198.5);
    EXPECT_GT(result.EquipSaleCount, 0);
    EXPECT_EQ(result.TotalSaleJb, result.EquipSaleCount * 1000);
    ASSERT_EQ(std::ssize(result.EquipmentList), Config::EquipmentStoreNum);
    // Sold, stored and surplus gems add up to the number of fights, so at this drop rate each
    // fight yields one.
    EXPECT_EQ(result.EquipSaleCount + Config::EquipmentStoreNum + result.SurplusGemCount, result.Count);
    EXPECT_NE(result.EquipmentList.front().Id, result.EquipmentList.back().Id);
    EXPECT_GT(result.EquipmentList.back().EquipmentTypeList.at(0).Value2, 0);
}

TEST_F(OfflineSimulation, AClaimFillsOnlyTheBagsRoomAndNeverMovesTheFleetBack) {
    const OfflineModel result{
        .MonsterLevel = 7, .MonsterIndex = 2, .EquipmentList = std::vector<EquipmentModel2>(8)};
    // The bag holds 100, the equipped gem takes no room, and an overfull bag gives 0, not a
    // negative number. The last round must be the one with 95 gems, because the claim below fills
    // up from there.
    for (const auto& [held, room] : {std::pair{0U, 8}, {103U, 0}, {95U, 5}}) {
        player.EquipmentList.assign(held, {});
        player.EquipmentList.push_back({.IsEquiped = true});
        EXPECT_EQ(OfflineActions::CountGemsThatFit(result), room);
    }
    player.MonsterLevel = 7;
    player.MonsterIndex = 9;
    OfflineActions::Claim(CurrentPlayer(), result, false, 5);
    EXPECT_EQ(player.CountBagGems(), 100);
    EXPECT_EQ(player.MonsterIndex, 9);
}

}  // namespace
}  // namespace tolmira
