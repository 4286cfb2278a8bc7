/*
 * Runs dungeons from their page: challenge, sweep, reset and change of difficulty. A run here is
 * four fights, and the kill number k at difficulty d pays k * d fragments, so a whole run pays 10
 * at difficulty 1 and 20 at difficulty 2. The record keeps the kills so far and the pay of the
 * last whole run, which a sweep then pays again. Challenges are fought in game time, so the tests
 * wait for a number of kills or for the end.
 */
#include "game/battle/FightRules.h"
#include "play/PlayTest.h"

namespace tolmira {
namespace {

const std::string kCrit = "副本页面/列表框/视图/Viewport/Content/1/";
const std::string kSpeed = "副本页面/列表框/视图/Viewport/Content/2/";

class DungeonsPage : public PlayTest {
protected:
    // Two runs a day of four fights each, for both dungeons.
    DungeonsPage() {
        UseTable("fuben", R"([{"Code": "1", "Type": 1, "LimitCount": 2, "LimitLevel": 4},
                              {"Code": "2", "Type": 2, "LimitCount": 2, "LimitLevel": 4}])");
    }

    // The fleet kills at one shot up to difficulty 3, and cannot win from difficulty 6.
    void OpenPage() {
        Play([](GameFileModel2& player) { player.PlayerShipList[0] = {"5001", 1, 20000, 1, 1}; });
        game->Tap("副本按钮");
    }

    // Leaves the page and comes back, so that its texts are read fresh.
    void Reopen() {
        game->Tap("主页按钮");
        game->Tap("副本按钮");
    }

    void WaitUntil(const std::function<bool()>& isReached) { WaitInSteps(200, 0.25, isReached); }

    static bool IsOver() { return Context().FbType == Challenge::None; }
    // Looked up on each call, because Play loads another player and an older reference would not
    // follow it.
    static PlayerFbModel& Progress() { return GetByType(CurrentPlayer().PlayerFbList, RuneType::Crit); }
    static int Fragments() { return GetByType(CurrentPlayer().PlayerFwList, RuneType::Crit).ChipNum; }
};

TEST_F(DungeonsPage, ARowWithoutALengthIsOneFight) {
    UseTable("fuben", R"([{"Code": "1", "Type": 1, "LimitCount": 2}])");
    OpenPage();
    game->Tap(kCrit + "挑战按钮");
    WaitUntil(IsOver);
    // The first kill at difficulty 1 pays 1, and no second fight follows.
    EXPECT_EQ(Fragments(), 1);
}

TEST_F(DungeonsPage, ARunIsFoughtToItsEndAndThenSwept) {
    OpenPage();
    EXPECT_THAT(ToastsOfTap(kCrit + "扫荡按钮"), ElementsAre("每日第一次请先完成挑战"));
    game->Tap(kCrit + "难度按钮");
    game->Tap(kCrit + "挑战按钮");
    EXPECT_THAT(ToastsOfTap(kCrit + "难度按钮"), ElementsAre("副本挑战中,无法调整"));
    EXPECT_THAT(ToastsOfTap(kCrit + "重置按钮"), ElementsAre("副本挑战中,无法重置"));
    EXPECT_THAT(ToastsOfTap(kCrit + "挑战按钮"), ElementsAre("副本挑战中"));
    EXPECT_THAT(ToastsOfTap(kCrit + "扫荡按钮"), ElementsAre("副本挑战中"));

    // Another dungeon's buttons must not cost this run its tally.
    WaitUntil([] { return Progress().GQLevel == 2; });
    game->Tap(kSpeed + "难度按钮");
    game->Tap(kSpeed + "重置按钮");
    WaitUntil(IsOver);
    // 2 + 4 + 6 + 8 at difficulty 2.
    EXPECT_EQ(Fragments(), 20);

    EXPECT_THAT(ToastsOfTap(kCrit + "扫荡按钮"), ElementsAre("获得神暴碎片20个"));
    // The challenge and the sweep each used one of the day's two runs.
    EXPECT_EQ(game->Text(kCrit + "次数txt"), "挑战次数：2/2");
    for (const char* button : {"重置按钮", "挑战按钮", "扫荡按钮"})
        EXPECT_THAT(ToastsOfTap(kCrit + button), ElementsAre("次数达到上限"));

    Play();
    EXPECT_EQ(Fragments(), 40);
    EXPECT_EQ(Progress().Count, 2);
}

TEST_F(DungeonsPage, ALostRunKeepsItsKillsUntilItIsReset) {
    OpenPage();
    // Three of four fights are won already. The tap below raises the difficulty from 9 to 10,
    // where the fleet cannot win the last one.
    Progress().GQLevel = 3;
    Progress().FbLevel = 9;
    game->Tap(kCrit + "难度按钮");
    EXPECT_EQ(game->Text(kCrit + "奖励txt"), "神暴碎片*12750");
    game->Tap(kCrit + "挑战按钮");
    WaitUntil(IsOver);

    Reopen();
    EXPECT_EQ(game->Text(kCrit + "名称txt"), "神暴碎片副本(3/4)");
    // A lost run is not counted; the reset below is what costs one.
    EXPECT_EQ(game->Text(kCrit + "次数txt"), "挑战次数：0/2");
    EXPECT_THAT(ToastsOfTap(kCrit + "扫荡按钮"), ElementsAre("副本已经开始挑战，请先完成或者重置"));
    game->Tap(kCrit + "重置按钮");
    EXPECT_EQ(game->Text(kCrit + "名称txt"), "神暴碎片副本(0/4)");
    EXPECT_EQ(game->Text(kCrit + "次数txt"), "挑战次数：1/2");
    game->Tap(kCrit + "难度按钮");
    EXPECT_EQ(game->Text(kCrit + "难度txt"), "副本难度：1");
}

TEST_F(DungeonsPage, ASweepPaysWhatOneWholeRunPaidHoweverItWasInterrupted) {
    const auto restart = [&] {
        Play();
        game->Tap("副本按钮");
    };
    const auto fightAnother = [&] {
        // Starting another dungeon breaks off the running one.
        game->Tap(kSpeed + "挑战按钮");
        WaitUntil(IsOver);
    };
    const auto goRoundToDifficulty1 = [&] {
        // Nine taps lead from 2 up to 10 and round to 1.
        for (int tap = 0; tap < 9; ++tap) game->Tap(kCrit + "难度按钮");
    };
    const auto passMidnight = [&] {
        Clock::Advance(std::chrono::days(1));
        // The new day clears the kills, so the next challenge is a whole run.
        WaitUntil([] { return Progress().GQLevel == 0; });
    };
    // Each run starts at difficulty 2, and is interrupted after kills that paid 2 and 4.
    const struct {
        const char* Name;
        std::vector<std::function<void()>> Steps;
        int Paid;
    } cases[] = {
        {"a loss", {FightRules::Lose}, 20},
        {"another challenge", {fightAnother}, 20},
        {"a restart", {restart}, 20},
        {"a new difficulty", {FightRules::Lose, goRoundToDifficulty1}, 2 + 4 + 3 + 4},
        {"a restart and a new difficulty", {restart, goRoundToDifficulty1}, 2 + 4 + 3 + 4},
        {"a reset", {FightRules::Lose, [&] { game->Tap(kCrit + "重置按钮"); }}, 20},
        {"midnight", {passMidnight}, 20},
    };
    for (const auto& each : cases) {
        OpenPage();
        // Earlier cases have used up runs of the same day, which would block this one.
        for (PlayerFbModel& run : CurrentPlayer().PlayerFbList) run.Count = 0;
        Progress().FbLevel = 2;
        game->Tap(kCrit + "挑战按钮");
        WaitUntil([] { return Progress().GQLevel == 2; });
        for (const auto& step : each.Steps) step();
        game->Tap(kCrit + "挑战按钮");
        WaitUntil(IsOver);
        EXPECT_EQ(Progress().LastSPCount, each.Paid) << each.Name;
    }
}

TEST_F(DungeonsPage, AChallengeReplacesTheRunningOne) {
    OpenPage();
    game->Tap(kSpeed + "挑战按钮");
    WaitUntil([] { return GetByType(CurrentPlayer().PlayerFbList, RuneType::Speed).GQLevel > 0; });
    game->Tap(kCrit + "挑战按钮");
    WaitUntil(IsOver);
    EXPECT_EQ(Progress().LastSPCount, 10);
    // The run that was replaced keeps its one kill.
    EXPECT_EQ(GetByType(CurrentPlayer().PlayerFbList, RuneType::Speed).GQLevel, 1);
}

}  // namespace
}  // namespace tolmira
