/*
 * Checks the mining rules of CKHelper: refreshing planets, recalling a team, rates and limits, and
 * recounting old levels. SendTeam puts a working team on planet 3, and the helper's calls are then
 * judged mostly by what they leave in player_.
 */
#include "RulesTest.h"
#include "game/rules/CKHelper.h"

namespace tolmira {
namespace {

class MiningRules : public RulesTest {
protected:
    void SendTeam(const std::string& kind, double collected) {
        player_.PlayerXqList[3] = {.Code = kind,
                                   .Index = 3,
                                   .LeftNum = 7,
                                   .IsCollect = true,
                                   .CurrentCollectNum = collected,
                                   .ShipList = {{"slow", 3}, {"fast", 2}}};
    }

    const CKHelper& mining_ = CKHelper::Instance();
};

TEST_F(MiningRules, ARefreshGrowsOreWithTheLevelAndKeepsAWorkedPlanet) {
    SendTeam("copper", 0);
    player_.CKLevel = 2;
    mining_.UpdatePlayerXqList(PlanetRefresh::Ad);
    ASSERT_EQ(player_.PlayerXqList.size(), 15);
    // LeftNum 7 marks the worked planet as untouched. The others are filled anew: at level 2
    // copper has 121 per quality step, which is 100 × 1.1 × 1.1, and other kinds have 100.
    for (const PlayerXqModel2& planet : player_.PlayerXqList)
        EXPECT_EQ(planet.LeftNum,
                  planet.Index == 3 ? 7 : planet.QualityType * (planet.Code == "copper" ? 121 : 100));
    EXPECT_EQ(player_.XQAdUpdateCount, 1);
    EXPECT_EQ(player_.XQXbUpdateCount, 0);

    // The clock stops 3725 seconds short of four hours: 3600 + 2 × 60 + 5.
    Clock::Advance(std::chrono::seconds(4 * 3600 - 3725));
    EXPECT_EQ(mining_.GetRefreshFormattedTime().Text, "01时02分05秒");
}

TEST_F(MiningRules, ARecallPaysOnceAndMayRaiseSeveralLevels) {
    player_.PlayerCkShipList = {{"slow", 1, 3}};
    SendTeam("copper", 25000);
    // A kind that doesn't match the planet is refused without ending the trip, so the proper
    // recall still pays. It ends the trip, and the repeat is refused.
    EXPECT_FALSE(mining_.ReturnBackCKShip("mystery", 3));
    EXPECT_TRUE(mining_.ReturnBackCKShip("copper", 3));
    EXPECT_FALSE(mining_.ReturnBackCKShip("copper", 3));
    EXPECT_EQ(player_.Tong, 25000);
    EXPECT_THAT(player_.PlayerCkShipList,
                ElementsAre(testing::FieldsAre("slow", 4, 0), testing::FieldsAre("fast", 2, 0)));

    SendTeam("mystery", 1100000);
    mining_.ReturnBackCKShip("mystery", 3);
    EXPECT_EQ(player_.XB, 1100100);
    EXPECT_EQ(player_.CKLevel, 2);
    // Both hauls count at 10000 to one: 2.5 + 110 = 112.5. The first level takes 10 and the second
    // 100, which leaves 2.5.
    EXPECT_EQ(player_.CKLevelExp, 2.5);
}

TEST_F(MiningRules, RateAndLimitsTakeTechBoostAndVip) {
    SendTeam("copper", 0);
    player_.Id = "vip2";
    player_.CKLevel = 2;
    Context().AddBuffer(BoostType::Mining, 60);
    SetLevels(player_.PlayerKJList, {{TechType::MiningRate, 20}, {TechType::MiningQueue, 2}});
    EXPECT_EQ(mining_.GetAllXqCkRate(), 23.46);  // 8.5 × 1.2 × 2.3
    EXPECT_EQ(mining_.GetCKQueueLimit(), 5);
    EXPECT_EQ(mining_.GetCKNLLimit(), 200);
}

TEST_F(MiningRules, OldLevelsAreCountedAgain) {
    // Level, experience and total, before and after.
    using State = std::tuple<int, double, double>;
    const std::pair<State, State> cases[] = {{{3, 500, -1}, {3, 500, 1610}},
                                             {{5, 50000, -1}, {7, 0, 161110}},
                                             {{0, 4, -1}, {0, 4, -1}},
                                             {{9, 50, -1}, {9, 50, -1}}};
    auto state = std::tie(player_.CKLevel, player_.CKLevelExp, player_.CKTotalLevelExp);
    for (const auto& [before, after] : cases) {
        // The tuple holds references, so this assignment writes the player's fields. Level 3 with
        // 500 totals 10 + 100 + 1000 + 500 = 1610.
        state = before;
        mining_.RepairExp();
        EXPECT_EQ(State(state), after);
    }
}

}  // namespace
}  // namespace tolmira
