/*
 * Drives the home screen by taps and waits: tabs, dialogs, toasts, the main loop with its saves,
 * and the stage selectors. Play starts the game, optionally after editing the player, and the
 * tests then read the shown texts, the live player or the save on disk. Several checks depend on
 * game time, so the lengths and the order of the waits are part of what they prove.
 */
#include "engine/Engine.h"
#include "play/PlayTest.h"

namespace tolmira {
namespace {

const std::string kDifficulty = "主页页面/调整关卡/难度/";
const std::string kStage = "主页页面/调整关卡/关卡等级/";
const std::string kStep = "主页页面/调整关卡/关卡单位/";

using HomeScreenTest = PlayTest;
using MainPage = PlayTest;

TEST_F(HomeScreenTest, EachTabOpensItsPageAlone) {
    Play();
    // The home page is left out because it is not opened over the others: an empty list means that
    // just the home page is showing.
    const auto shownPages = [&] {
        std::vector<std::string> pages = game->Children("页面容器");
        std::erase_if(pages,
                      [&](const std::string& page) { return page == "主页页面" || !game->Shown(page); });
        return pages;
    };
    for (const std::string stem :
         {"飞船", "舰种", "旗舰", "宝石", "采矿", "零件", "组装", "副本", "符文", "商店", "系统", "任务"}) {
        // The tabs are tapped one after another without going home, so each page must also close
        // the one before it.
        game->Tap(stem + "按钮");
        EXPECT_THAT(shownPages(), ElementsAre(stem + "页面"));
    }
    game->Tap("主页按钮");
    EXPECT_THAT(shownPages(), IsEmpty());
    EXPECT_THAT(game->Sounds(), ElementsAre("音效/pageSwitch"));
}

TEST_F(HomeScreenTest, ADialogClosesByItsBackdropButNotByItsPanel) {
    Play();
    game->Tap("新人按钮");
    game->Tap("帮助指南弹出框/列表框");
    // The dialog still covers the tabs, which shows that the tap on its list did not close it.
    EXPECT_FALSE(game->CanTap(game->Find("飞船按钮")));
    game->Tap("帮助指南弹出框");
    EXPECT_FALSE(game->Shown("弹出层"));
}

TEST_F(HomeScreenTest, ARepeatedToastShowsOnceForASecondMoreAndAtMostThreeShow) {
    // With gold beyond any price and the level at the largest int, the limit is the reason for the
    // refusal and not the cost.
    Play([](GameFileModel2& player) {
        player.NewJB = BigValue::Parse("1E99999999");
        player.PlayerShipList[0].Level = std::numeric_limits<int>::max();
    });
    const auto onShow = [this] {
        std::vector<std::string> texts;
        for (std::size_t index = 0; index < game->Children("提示框").size(); ++index)
            texts.push_back(game->Text("提示框/#" + std::to_string(index) + "/Text"));
        return texts;
    };
    game->Wait(1);
    game->Tap("飞船按钮");
    const std::string refused = "飞船页面/列表框/视图/Viewport/Content/5001/飞船数据/建造按钮btn";
    for (int tap = 0; tap < 20; ++tap) game->Tap(refused);
    EXPECT_THAT(onShow(), ElementsAre("达到上限"));
    game->Wait(0.8);
    // Renews the toast 0.8 seconds after it appeared. At 1.6 seconds it still shows, and 1.1
    // seconds after this tap it is gone, so the second counts from the last repeat.
    game->Tap(refused);
    game->Wait(0.8);
    EXPECT_THAT(onShow(), ElementsAre("达到上限"));
    game->Wait(0.3);
    EXPECT_THAT(onShow(), IsEmpty());

    // Different texts are not merged, so the fourth pushes out the oldest.
    for (const char* text : {"一", "二", "三", "四"}) Context().Msg(text);
    EXPECT_THAT(onShow(), ElementsAre("二", "三", "四"));
}

TEST_F(HomeScreenTest, TheMainLoopSavesAndLeavingSavesAtOnce) {
    Play();
    CurrentPlayer().XB = 1;
    game->Wait(4);
    EXPECT_EQ(SaveOnDisk().XB, 1);
    CurrentPlayer().XB = 2;
    // Too short for the loop's next save, so the disk still holds 1. That makes the saves on
    // leaving and on closing below distinguishable from the loop's own.
    game->Wait(1);
    EXPECT_EQ(SaveOnDisk().XB, 1);
    game->Away(1);
    EXPECT_EQ(SaveOnDisk().XB, 2);
    CurrentPlayer().XB = 3;
    game.reset();
    EXPECT_EQ(SaveOnDisk().XB, 3);
}

TEST_F(HomeScreenTest, ClosingFromTheBackgroundKeepsTheAbsence) {
    Play();
    // The game is closed by the second Play while still paused. If that stamped the save with the
    // time of closing, the hour away would be lost and no offline dialog would appear.
    Engine::Current().SetPaused(true);
    Clock::Advance(std::chrono::hours(1));
    Play();
    EXPECT_TRUE(game->Shown("离线弹出框"));
}

TEST_F(HomeScreenTest, WhilePausedTheBattleGoesOnButNothingIsSaved) {
    Play();
    Context().State = RunState::Paused;
    game->Wait(10);
    EXPECT_GT(CurrentPlayer().NewJB, 0);
    // Not even closing the game writes a save in this state, so no file exists at all.
    game.reset();
    EXPECT_FALSE(Files::Exists(SavePath()));
}

TEST_F(HomeScreenTest, AFailedPassDoesNotEndTheMainLoop) {
    Play();
    // Makes each pass of the loop throw. The change to ZSCount below reaches the fight data only
    // if the loop is still running afterwards.
    CurrentPlayer().PlayerQJList[0].IsOn = false;
    game->Wait(1);
    EXPECT_THAT(TakeExceptions(), testing::Not(IsEmpty()));
    CurrentPlayer().PlayerQJList[0].IsOn = true;
    CurrentPlayer().ZSCount = 3;
    game->Wait(1);
    EXPECT_GE(CurrentFightData().JB, 4);
}

TEST_F(MainPage, TheSelectorsStayWithinWhatThePlayerHasReached) {
    UseTable("swkj", R"([{"Code": "deeper", "Type": 5, "Value": 2.9}])");
    Play([](GameFileModel2& player) {
        player.SWKJList = {{"deeper", 1}};
        player.MonsterLevel = 50;
        player.MonsterIndex = 4;
        player.CurrentMaxMonsterLevel = 120;
    });
    // Each step starts from where the last one ended, so their order matters. The difficulty stops
    // at both ends, while the step size wraps around, from 1 down to 10000 and back up to 1. The
    // stage is clamped: 51 less 10000 gives 1, and 1 plus 10000 gives 120.
    const struct {
        std::string Selector, Button, Text;
    } steps[] = {
        {kDifficulty, "-1按钮", "难度\n普通"},    {kDifficulty, "+1按钮", "难度\n困难"},
        {kDifficulty, "max按钮", "难度\n梦幻"},   {kDifficulty, "+1按钮", "难度\n梦幻"},
        {kDifficulty, "min按钮", "难度\n普通"},   {kStage, "+1按钮", "关卡\n51/120"},
        {kStep, "-1按钮", "关卡调整基数\n10000"}, {kStage, "-1按钮", "关卡\n1/120"},
        {kStage, "+1按钮", "关卡\n120/120"},      {kStep, "+1按钮", "关卡调整基数\n1"},
    };
    game->Wait(1.5);
    for (const auto& step : steps) {
        game->Tap(step.Selector + step.Button);
        EXPECT_EQ(game->Text(step.Selector + "文本"), step.Text);
    }
    // The battle label follows the selector about a second later, hence the wait.
    game->Wait(1.1);
    EXPECT_EQ(game->Text("关卡边框/关卡"), "关卡：120层（4/10）");
}

TEST_F(MainPage, ASaveWithNoBestStageStaysOnTheFirst) {
    // With an upper bound of 0 the clamp must still not go below stage 1.
    Play([](GameFileModel2& player) { player.CurrentMaxMonsterLevel = 0; });
    game->Tap(kStage + "+1按钮");
    EXPECT_EQ(game->Text(kStage + "文本"), "关卡\n1/0");
}

TEST_F(MainPage, TheFirstRuleSetOffersTheSwitchAndRefusesTheRest) {
    Play([](GameFileModel2& player) { player.MapIndex = 1; });
    EXPECT_EQ(game->Text("主页页面/属性框/攻击/文本"), "攻击：500");
    EXPECT_TRUE(game->Shown("功能区/切换按钮"));
    EXPECT_FALSE(game->Shown("功能区/兑换按钮"));
    for (const std::string& button :
         {kDifficulty + "max按钮", std::string("功能区/轮回按钮"), std::string("功能区/升维按钮")}) {
        EXPECT_THAT(ToastsOfTap(button), ElementsAre("切换2.0开放"));
    }
    // The refused buttons changed nothing: the difficulty is still 1 after the tap on max.
    EXPECT_EQ(CurrentPlayer().LevelDifficultyIndex, 1);
}

}  // namespace
}  // namespace tolmira
