/*
 * Checks the rules of PrestigeActions: the award for a rebirth, when one is allowed, buying and
 * resetting techs, and level caps. Where techs matter, a test first replaces their tables with a
 * few rows, then sets up the player and compares the outcome. Refusals are told apart by their
 * reason text.
 */
#include "game/actions/PrestigeActions.h"

#include "core/Numbers.h"
#include "support/GameTest.h"

namespace tolmira {
namespace {

using namespace PrestigeActions;
using Prestige = GameTest;

TEST_F(Prestige, TheRebirthAwardFollowsEachMapsCurve) {
    UseTable("kj2", R"([{"Code": "rate", "Type": 6, "Value": 1}])");
    UseTable("lhkj", R"([{"Code": "rate", "Type": 1, "Value": 1}])");
    GameFileModel2& player = LoadPlayer();
    struct Case {
        int Map, Stage, DimensionUps, Percent;
        const char* Id;
        int Award;
    };
    for (const Case& c : {Case{1, 100, 0, 0, "", 0},
                          {1, 101, 0, 0, "", 200},
                          {1, 150, 0, 0, "", 132500},
                          {1, 1000, 0, 0, "", 40283000},
                          {1, 101, 0, 50, "vip1", 360},
                          {2, 100, 0, 0, "", 0},
                          {2, 150, 0, 0, "", 50},
                          {2, 25000, 0, 0, "", 50000},
                          {2, 200000, 12, 0, "", 4000000},
                          {2, 200, 0, 15, "", 115},
                          {2, 1700, 0, 15, "vip1", 1407}}) {
        player.Id = c.Id;
        player.MapIndex = c.Map;
        player.MonsterLevel = c.Stage;
        player.SWCount = c.DimensionUps;
        // Both tech lists get the same percentage, yet it counts once: stage 200 on map 2 gives
        // 100 × 1.15 = 115, not 132.
        player.PlayerKJList = {{"rate", c.Percent}};
        player.LHKJList = {{"rate", c.Percent}};
        EXPECT_EQ(GetAwardKJD(), c.Award) << "map " << c.Map << ", stage " << c.Stage;
    }
}

TEST_F(Prestige, ARebirthNeedsStage100AndADailyTurnLeft) {
    GameFileModel2& player = LoadPlayer();
    const std::tuple<int, int, const char*> cases[] = {
        {99, 0, "关卡不足100"}, {100, 0, ""}, {100, 23, ""}, {100, 24, "转生次数不足"}};
    // Both limits are tried at their edge: 23 rebirths today still allow another, and stage 100 is
    // enough although its award is 0.
    for (const auto& [stage, today, refusal] : cases) {
        player.MonsterLevel = stage;
        player.ZSTodayCount = today;
        const Outcome allowed = CheckRebirth();
        EXPECT_EQ(static_cast<bool>(allowed), std::string_view(refusal).empty()) << stage << ", " << today;
        EXPECT_EQ(allowed.Reason(), refusal) << stage << ", " << today;
    }
}

TEST_F(Prestige, AResetReturnsEveryPointSpentTwiceADay) {
    UseTable("kj2", R"([{"Code": "a", "Type": 2, "KJD": 7}])");
    GameFileModel2& player = LoadPlayer();
    player.NewKJD = BigValue::Parse("1E9");
    // 43 purchases of ten levels and 257 of one make 687 levels. The refund has to match the sum
    // paid exactly, whatever the mix of purchases.
    for (int i = 0; i < 300; ++i) ASSERT_TRUE(BuyTechLevels("a", i % 7 == 0 ? 10 : 1));
    EXPECT_LT(player.NewKJD, 1000000000);
    ASSERT_TRUE(ResetTech("a"));
    EXPECT_EQ(player.NewKJD, 1000000000);

    // Resetting a tech with nothing spent still uses up the day's second turn, so the third reset
    // is refused and the level just bought stays.
    ASSERT_TRUE(ResetTech("a"));
    ASSERT_TRUE(BuyTechLevels("a", 1));
    EXPECT_EQ(ResetTech("a").Reason(), "达到上限");
    EXPECT_EQ(GetTech("a").Level, 1);
}

TEST_F(Prestige, CapsRiseWithTheNextLoopsTechsAndNoLevelWraps) {
    UseTable(
        "kj2",
        R"([{"Code": "gem", "Type": 11, "LimitType": 1, "LimitValue": 10}, {"Code": "free", "Type": 2}])");
    UseTable(
        "lhkj",
        R"([{"Code": "gem", "Type": 7, "Value": 5, "LimitValue": 8}, {"Code": "few", "Type": 2, "LimitValue": 8}])");
    UseTable("swkj", R"([{"Code": "limit", "Type": 4, "LimitValue": 2}])");
    GameFileModel2& player = LoadPlayer();
    player.LHKJList = {{"gem", 2}};
    player.SWKJList = {{"limit", 2}};
    player.PlayerKJList = {{"free", kMaxInt - 5}};

    // The next loop's tech at level 2 adds 2 × 5 to the cap of 10. On map 1, at the end of this
    // test, that raise drops out.
    EXPECT_EQ(GetLimitLevel(Context().KJList[0]), 20);
    // The limit tech at level 2 raises this cap by 1 + 2, from 8 to 11, but the other one by only
    // 1.
    EXPECT_EQ(GetLoopTechs(Loop::Reincarnation)[0].MaxLevel, 11);
    EXPECT_EQ(GetLoopTechs(Loop::Reincarnation)[1].MaxLevel, 9);
    // The sum kMaxInt - 5 + 10 doesn't fit an int, so the refusal must not depend on a wrapped
    // result.
    EXPECT_EQ(BuyTechLevels("free", 10).Reason(), "超过最大等级");
    player.MapIndex = 1;
    EXPECT_EQ(GetLimitLevel(Context().KJList[0]), 10);
}

}  // namespace
}  // namespace tolmira
