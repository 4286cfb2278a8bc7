/*
 * Plays the parts factory and the ship assembly through the interface, from choosing a count to
 * paying, refusing and dismantling. The fixture replaces the component and ship tables with a few
 * records whose costs can be worked out by hand. Each test starts the game with a player prepared
 * by a callback, drives it by node paths, and compares the texts on screen with the current
 * player's data. A later Play without a callback starts again from what was kept.
 */
#include <QQuickItem>
#include <algorithm>

#include "platform/qt/QuickScene.h"
#include "play/PlayTest.h"

namespace tolmira {
namespace {

const std::string kParts = "零件页面/列表框/视图/Viewport/Content";
// A row is named after the code of its record, and the closing slash lets a child's name follow
// directly.
const std::string kHull = kParts + "/11/";
const std::string kShips = "组装页面/页面/列表框/视图/Viewport/Content";
const std::string kShip = kShips + "/5001/";
const std::string kSlider = "数量框/数量滚动条";
const std::string kDismantleParts = "零件页面/标题框/按钮框/分解按钮btn";
const std::string kDismantleShips = "组装页面/页面/标题框/按钮框/分解按钮btn";

class Factories : public PlayTest {
protected:
    Factories() {
        // 21 stands before 11 here, while the page lists 11 first, so the order on screen does not
        // come from the table. 21 has no cost at all.
        UseTable("component", R"([
            {"Code": "21", "Type": 2, "ComponentType": 1},
            {"Code": "11", "Type": 1, "ComponentType": 1, "Tong": 100, "Yin": 30},
            {"Code": "12", "Type": 1, "ComponentType": 2, "Yin": 50},
            {"Code": "15", "Type": 1, "ComponentType": 5, "Jin": 20}])");
        // ZZ holds the number of parts needed for each ComponentType, from 1 to 5: ship 5001 takes
        // one hull, two guns and one chip, and 5002 takes nothing.
        UseTable("ship", R"([
            {"Code": "5001", "Name": "甲", "Type": 1, "Attack": 1, "ZZ": [1, 2, 0, 0, 1]},
            {"Code": "5002", "Name": "乙", "Type": 2, "Attack": 1, "ZZ": [0, 0, 0, 0, 0]}])");
    }

    static std::vector<double> Ore() {
        // Copper, silver, gold: the expected lists below rely on this order.
        return {CurrentPlayer().Tong, CurrentPlayer().Yin, CurrentPlayer().Jin};
    }

    static void GiveOre(GameFileModel2& player) {
        // Copper pays for 1000 / 100 = 10 hulls and silver for 500 / 30 = 16, so copper sets the
        // limit of 10.
        player.Tong = 1000;
        player.Yin = 500;
    }

    // Whether the first and the last character of an input's text lie within its padding.
    static bool ShowsAll(const Node& box) {
        const QList<QQuickItem*> children = QuickScene::ItemOf(box)->childItems();
        const auto found = std::ranges::find_if(
            children, [](const QQuickItem* item) { return item->inherits("QQuickTextInput"); });
        // Without a text input the check fails instead of reading through the end iterator.
        if (found == children.end()) return false;
        QQuickItem* input = *found;
        // Measured from the left padding, less the scroll.
        const auto cursorAt = [&](int position) {
            QRectF cursor;
            // Called by name, since the class of the text input is private to Qt.
            QMetaObject::invokeMethod(input, "positionToRectangle", Q_RETURN_ARG(QRectF, cursor),
                                      Q_ARG(int, position));
            return cursor.x();
        };
        const double room = input->width() - input->property("leftPadding").toDouble() -
                            input->property("rightPadding").toDouble();
        // Text scrolled to its end has its start below 0, and text cut off on the right has its
        // end beyond the room, so both ends are needed.
        return cursorAt(0) >= 0 && cursorAt(input->property("length").toInt()) <= room;
    }
};

TEST_F(Factories, PartsAreBuiltFromOreAndKept) {
    Play(GiveOre);
    game->Tap("零件按钮");
    EXPECT_THAT(game->Children(kParts), ElementsAre("11", "21"));
    // A part without a cost still gets a finite limit.
    EXPECT_EQ(game->Text(kParts + "/21/数量txt"), "0/10000000000");
    EXPECT_EQ(game->Text(kHull + "消耗列表/银/文本"), "银：30");

    game->Slide(kHull + kSlider, 4);
    EXPECT_EQ(game->Text(kHull + "数量输入"), "4");
    EXPECT_EQ(game->Text(kHull + "消耗列表/银/文本"), "银：120");
    game->Tap(kHull + "建造按钮btn");
    // 4 hulls took 400 copper and 120 silver. The 600 copper left pays for 6 more, though the 380
    // silver would do for 12.
    EXPECT_EQ(game->Text(kHull + "数量txt"), "0/6");
    // The ore runs out exactly: the copper now, the silver below.
    game->Type(kHull + "数量输入", "6");
    game->Tap(kHull + "建造按钮btn");

    game->Tap("零件页面/Tap/#1");
    EXPECT_EQ(game->Text("零件页面/标题框/文本txt"), "火炮工厂");
    // The second six hulls took 180 silver, which leaves 200: exactly 4 guns at 50.
    game->Slide(kParts + "/12/" + kSlider, 4);
    // The count was chosen while it could be paid for, so the stock has to be compared again at
    // the tap. 199 is refused, 200 accepted.
    CurrentPlayer().Yin -= 1;
    EXPECT_THAT(ToastsOfTap(kParts + "/12/建造按钮btn"), ElementsAre("银不足"));
    CurrentPlayer().Yin += 1;
    EXPECT_THAT(ToastsOfTap(kParts + "/12/建造按钮btn"), IsEmpty());

    Play();
    game->Tap("零件按钮");
    EXPECT_EQ(game->Text(kHull + "名称txt"), "护卫舰船体(数量：10)");
    EXPECT_THAT(Ore(), ElementsAre(0, 0, 0));
}

TEST_F(Factories, WhateverIsTypedBecomesAWholeCountThatTheOrePaysFor) {
    Play(GiveOre);
    game->Tap("零件按钮");
    // Too large a number falls to the limit and a fraction is cut off, but text with no finite
    // value as a double, such as 1e999 or a thousand nines, gives 0 and not the limit.
    const std::pair<std::string, std::string> cases[] = {{"99", "10"},
                                                         {"11", "10"},
                                                         {"abc", "0"},
                                                         {"2.7", "2"},
                                                         {"-3", "0"},
                                                         {"05", "5"},
                                                         {"nan", "0"},
                                                         {"inf", "0"},
                                                         {"1e999", "0"},
                                                         {"", "0"},
                                                         {std::string(1000, '9'), "0"}};
    for (const auto& [typed, count] : cases) {
        game->Type(kHull + "数量输入", typed);
        EXPECT_EQ(game->Text(kHull + "数量输入"), count) << typed;
        EXPECT_EQ(game->Text(kHull + "数量txt"), count + "/10") << typed;
    }
}

TEST_F(Factories, TheMaximumOfAHugeStockCanBeBuilt) {
    // This stock ÷ 100 rounds up, to a count that costs more than the stock.
    double stock = 1e22;
    while (stock / 100 * 100 <= stock) stock *= 1.01;
    Play([stock](GameFileModel2& player) {
        player.Tong = stock;
        // Silver is plentiful, so copper alone decides the maximum.
        player.Yin = 1e300;
    });
    game->Tap("零件按钮");
    game->Type(kHull + "数量输入", "1e300");
    EXPECT_THAT(ToastsOfTap(kHull + "建造按钮btn"), IsEmpty());
    EXPECT_GE(CurrentPlayer().Tong, 0);
    // What remains may be no more than a rounding remainder. A maximum that was merely set far too
    // low would fail here.
    EXPECT_LT(CurrentPlayer().Tong, stock * 1e-12);
}

TEST_F(Factories, ACountShowsWhole) {
    // Twelve digits, and the longest form that a count takes.
    for (const double copper : {15432098626500.0, 1.23456789012346e22}) {
        Play([copper](GameFileModel2& player) {
            player.Tong = copper;
            player.Yin = 1e300;
        });
        game->Tap("零件按钮");
        // The copper is a hundred times the count it pays for, so the slider stops at its maximum,
        // for the first stock 154320986265.
        game->Slide(kHull + kSlider, copper);
        EXPECT_TRUE(ShowsAll(game->Find(kHull + "数量输入"))) << game->Text(kHull + "数量输入");
    }
}

TEST_F(Factories, PartsAreDismantledOnceADay) {
    // One short of the fee of 200.
    Play([](GameFileModel2& player) { player.XB = 199; });
    game->Tap("零件按钮");
    EXPECT_THAT(ToastsOfTap(kDismantleParts), ElementsAre("星币不足"));
    CurrentPlayer().XB = 400;
    // With no ore this must leave nothing behind that could be dismantled, as the next tap shows.
    game->Tap(kHull + "建造按钮btn");
    EXPECT_THAT(ToastsOfTap(kDismantleParts), ElementsAre("无可分解的零件"));

    // Three hulls give 300 copper and 90 silver, and two chips give 40 gold. "gone" has no record
    // in the table: it yields nothing, yet it leaves the list with the others.
    CurrentPlayer().PlayerComponentList = {{"11", 1, 1, 3}, {"15", 1, 5, 2}, {"gone", 9, 9, 8}};
    game->Tap("零件页面/Tap/#4");
    game->Tap(kDismantleParts);
    EXPECT_EQ(game->Text("零件页面/确认弹出框/分解数据"), "金：40\n银：90\n铜：300");
    game->Tap("零件页面/确认弹出框/按钮框/取消按钮");
    // The fee is due on confirming, so cancelling costs nothing.
    EXPECT_EQ(CurrentPlayer().XB, 400);

    game->Tap(kDismantleParts);
    EXPECT_THAT(ToastsOfTap("零件页面/确认弹出框/按钮框/确认按钮"),
                ElementsAre("获得金：40", "获得银：90", "获得铜：300"));
    EXPECT_THAT(Ore(), ElementsAre(300, 90, 40));
    EXPECT_EQ(CurrentPlayer().XB, 200);
    EXPECT_THAT(CurrentPlayer().PlayerComponentList, IsEmpty());
    EXPECT_EQ(game->Text(kDismantleParts + "/#0"), "200星币分解\n(1/1)");
    // The page was on its fifth tab before the sale and is back on the first after it.
    EXPECT_EQ(game->Text("零件页面/标题框/文本txt"), "船体工厂");
    EXPECT_EQ(game->Find("零件页面/Tap/#0").TextProperty("tint"), "#00baff");
    // The 200 left would pay the fee again, so it is the count of uses that refuses.
    EXPECT_THAT(ToastsOfTap(kDismantleParts), ElementsAre("分解次数不足"));
}

TEST_F(Factories, ShipsAreAssembledFromPartsOnceUnlocked) {
    Play([](GameFileModel2& player) {
        player.PlayerComponentList = {{"11", 1, 1, 5}, {"12", 1, 2, 7}, {"15", 1, 5, 10}};
    });
    game->Tap("组装按钮");
    // 5 hulls, 7 guns and 10 chips allow 5, 3 and 10 ships, so 99 is cut to 3.
    game->Slide(kShip + kSlider, 99);
    EXPECT_EQ(game->Text(kShip + "数量txt"), "3/3");
    EXPECT_EQ(game->Text(kShip + "消耗列表/火炮/文本"), "火炮x6");
    EXPECT_THAT(ToastsOfTap(kShip + "组装按钮btn"), ElementsAre("甲未解锁"));

    CurrentPlayer().PlayerShipList[0] = {"5001", 1, 1, 1, 1};
    // The chosen count of 3 stands while the chips drop to 2, so the tap has to check the parts
    // anew.
    CurrentPlayer().PlayerComponentList[2].Num = 2;
    EXPECT_THAT(ToastsOfTap(kShip + "组装按钮btn"), ElementsAre("芯片不足"));
    CurrentPlayer().PlayerComponentList[2].Num = 3;
    game->Tap(kShip + "组装按钮btn");
    EXPECT_EQ(game->Text(kShip + "名称txt"), "甲(数量：4)");
    // 7 guns less the 6 used.
    EXPECT_EQ(game->Text("组装页面/零件框/火炮/文本"), "护卫舰火炮\n1");

    Play();
    game->Tap("飞船按钮");
    EXPECT_EQ(game->Text("飞船页面/列表框/视图/Viewport/Content/5001/飞船数据/上阵txt"), "编队数量：1/4");
}

TEST_F(Factories, AShipCountNeverWraps) {
    Play([](GameFileModel2& player) { player.PlayerShipList[1] = {"5002", 2, 1, 1, 1}; });
    game->Tap("组装按钮");
    game->Tap("组装页面/页面/Tap/#1");
    game->Slide(kShips + "/5002/" + kSlider, 1e10);
    EXPECT_EQ(game->Text(kShips + "/5002/数量txt"), "2147483647/2147483647");
    // 2147483647 is the largest int, and one ship is already owned, so adding the full count would
    // overflow. It is refused as a whole.
    EXPECT_THAT(ToastsOfTap(kShips + "/5002/组装按钮btn"), ElementsAre("达到上限"));
}

TEST_F(Factories, DismantlingShipsLeavesOneOfEachKind) {
    Play([](GameFileModel2& player) {
        player.XB = 200;
        player.PlayerShipList[0] = {"5001", 1, 1, 1, 1};
    });
    game->Tap("飞船按钮");
    game->Tap("组装按钮");
    // The single ship of a kind is kept, so there is nothing to take apart.
    EXPECT_THAT(ToastsOfTap(kDismantleShips), ElementsAre("无可分解的飞船"));

    CurrentPlayer().PlayerShipList = {{"5001", 1, 1, 5, 3}, {"5002", 2, 1, 2, 0}};
    game->Tap("组装页面/页面/Tap/#1");
    game->Tap(kDismantleShips);
    game->Tap("组装页面/确认弹出框/按钮框/确认按钮");
    EXPECT_FALSE(game->Shown("组装页面/确认弹出框"));
    // Four of the five 5001 go. Each returns 100 copper, 30 + 2 × 50 = 130 silver and 20 gold,
    // while the one 5002 returns nothing.
    EXPECT_THAT(Ore(), ElementsAre(400, 520, 80));
    // Three were deployed but one ship is left, so the deployed number has to shrink with it.
    EXPECT_EQ(CurrentPlayer().CountDeployedShips(), 1);
    EXPECT_EQ(game->Text(kShips + "/5002/名称txt"), "乙(数量：1)");
    EXPECT_EQ(game->Text(kDismantleShips + "/#0"), "200星币分解\n(1/1)");
    EXPECT_EQ(CurrentPlayer().FJComponentCount, 0);

    game->Tap("主页按钮");
    game->Tap("组装按钮");
    EXPECT_EQ(game->Text("组装页面/页面/标题框/文本txt"), "护卫舰工厂");
}

}  // namespace
}  // namespace tolmira
