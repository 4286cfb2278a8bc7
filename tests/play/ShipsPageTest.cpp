#include "play/PlayTest.h"

namespace tolmira {
namespace {

const std::string kRows = "飞船页面/列表框/视图/Viewport/Content/";
const std::string kStep = "飞船页面/标题框/升级挡位边框/挡位按钮btn";
const std::string kFormation = "飞船页面/标题框/升级挡位边框/旗舰编队";
const std::string kDialog = "旗舰编队弹出框/内容框/";
const std::string kSliders = kDialog + "列表框/视图/Viewport/Content/";

using ShipsPage = PlayTest;

TEST_F(ShipsPage, ANewcomerEarnsGoldBuysALevelAndFindsItAfterARestart) {
    Play();
    game->Tap("飞船按钮");
    EXPECT_THAT(ToastsOfTap(kRows + "5001/飞船数据/建造按钮btn"), ElementsAre("金币不足"));
    game->Wait(60);
    const BigValue earned = CurrentPlayer().NewJB;
    game->Tap(kRows + "5001/飞船数据/建造按钮btn");
    EXPECT_EQ(game->Text(kRows + "5001/飞船数据/上阵txt"), "编队数量：1/1");

    Play();
    EXPECT_EQ(CurrentPlayer().NewJB, earned - 9);
    game->Tap("飞船按钮");
    EXPECT_EQ(game->Text(kRows + "5001/飞船数据/等级txt"), "LV.1");
}

TEST_F(ShipsPage, TheNextKindAppearsAtLevelFiveOrAtTheNextRefresh) {
    Play([](GameFileModel2& player) { player.NewJB = 100000; });
    game->Tap("飞船按钮");
    for (int level = 0; level < 5; ++level) {
        EXPECT_FALSE(game->Shown(kRows + "5002"));
        game->Tap(kRows + "5001/飞船数据/建造按钮btn");
    }
    game->Tap(kRows + "5002/飞船数据/建造按钮btn");
    EXPECT_FALSE(game->Shown(kRows + "5003"));
    game->Tap(kStep);
    EXPECT_TRUE(game->Shown(kRows + "5003"));
}

TEST_F(ShipsPage, TheStepCyclesAndExactGoldBuysIt) {
    Play([](GameFileModel2& player) { player.NewJB = 126; });
    game->Tap("飞船按钮");
    for (const char* step : {"x10", "x100", "x1000", "x10000", "x100000", "x1", "x10"}) {
        game->Tap(kStep);
        EXPECT_EQ(game->Text(kStep + "/文本txt"), step);
    }
    EXPECT_EQ(game->Text(kRows + "5001/飞船数据/花费txt"), "金币\n126");
    game->Tap(kRows + "5001/飞船数据/建造按钮btn");
    EXPECT_EQ(CurrentPlayer().PlayerShipList[0].Level, 10);
    EXPECT_EQ(CurrentPlayer().NewJB, 0);
}

TEST_F(ShipsPage, ALevelNeverWraps) {
    Play([](GameFileModel2& player) {
        player.NewJB = BigValue::Parse("1E99999999");
        player.PlayerShipList[0].Level = std::numeric_limits<int>::max();
    });
    game->Tap("飞船按钮");
    EXPECT_THAT(ToastsOfTap(kRows + "5001/飞船数据/建造按钮btn"), ElementsAre("达到上限"));
}

TEST_F(ShipsPage, TheFormationIsCappedByTheFlagshipsCommand) {
    UseTable("qijian", R"([{"Code": "1001", "Type": 1, "AttributeTypeList": [5]}])");
    Play([](GameFileModel2& player) {
        player.PlayerShipList[0] = {"5001", 1, 1, 500, 40};
        player.PlayerShipList[1] = {"5002", 1, 1, 500, 0};
    });
    game->Tap("飞船按钮");
    game->Tap(kFormation);
    EXPECT_THAT(ToastsOfTap(kDialog + "按钮框/编队按钮"), ElementsAre("超过旗舰最大编队数量26"));

    game->Slide(kSliders + "5001/数量滚动条", 20);
    game->Slide(kSliders + "5002/数量滚动条", 50);
    EXPECT_EQ(game->Text(kSliders + "5002/数量"), "6/500");
    game->Slide(kSliders + "5001/数量滚动条", 10);
    game->Tap(kSliders + "5002/max按钮");
    EXPECT_EQ(game->Text(kDialog + "标题框/标题txt"), "旗舰编队（26/26）");
    game->Tap(kDialog + "按钮框/编队按钮");
    EXPECT_EQ(game->Text(kRows + "5002/飞船数据/上阵txt"), "编队数量：16/500");

    game->Tap(kFormation);
    game->Slide(kSliders + "5001/数量滚动条", 0);
    game->Tap("旗舰编队弹出框");
    EXPECT_FALSE(game->Shown("旗舰编队弹出框"));
    EXPECT_EQ(CurrentPlayer().CountDeployedShips(), 26);
}

}  // namespace
}  // namespace tolmira
