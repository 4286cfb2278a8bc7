/*
 * Follows flagships from purchase through levelling and deployment to the battle data and a
 * restart, and then the cases that are refused. The fixture's table has one flagship that the
 * player starts with and one that must be bought. Tests set the player's star coins, tap the
 * buttons of a card, and read the result from the texts and the player.
 */
#include "play/PlayTest.h"

namespace tolmira {
namespace {

const std::string kCards = "旗舰页面/列表框/视图/Viewport/Content/";
const std::string kFirst = kCards + "1001/";
const std::string kSecond = kCards + "1002/";

class FlagshipsPage : public PlayTest {
protected:
    FlagshipsPage() {
        // 1002 costs 500 to unlock and 2.5 for a level. 1001 costs 20 for a level.
        UseTable("qijian", R"([
            {"Code": "1001", "Name": "甲", "Type": 1, "LevelXB": 20, "AttributeTypeList": [5]},
            {"Code": "1002", "Name": "乙", "Type": 3, "XB": 500, "LevelXB": 2.5, "AttributeTypeList": [2, 5]}])");
    }
};

TEST_F(FlagshipsPage, AFlagshipIsBoughtLevelledDeployedAndKept) {
    Play([](GameFileModel2& player) { player.XB = 500; });
    game->Tap("飞船按钮");
    game->Tap("旗舰按钮");
    EXPECT_EQ(game->Text(kSecond + "旗舰图片框/名称"), "乙LV.0");
    EXPECT_EQ(game->Text(kSecond + "按钮框/解锁/文本"), "500星币\n解锁");

    game->Tap(kSecond + "按钮框/解锁");
    EXPECT_EQ(game->Text(kSecond + "按钮框/解锁/文本"), "2.5星币\n升级");
    // Buying a flagship does not deploy it.
    EXPECT_EQ(Context().GetCurrentQJ().Record.Code, "1001");
    // Each price is met exactly.
    CurrentPlayer().XB = 2.5;
    game->Tap(kSecond + "按钮框/解锁");
    EXPECT_EQ(game->Text("资源框/星币/数值"), "0");
    EXPECT_EQ(game->Children(kSecond + "属性框").size(), 2);
    EXPECT_EQ(game->Text(kSecond + "属性框/#0/属性文本"), "+0.8% 暴击率");

    game->Tap(kSecond + "按钮框/上阵");
    EXPECT_EQ(game->Text(kFirst + "按钮框/上阵/文本"), "上阵");
    EXPECT_EQ(game->Text(kSecond + "按钮框/上阵/文本"), "已上阵");
    EXPECT_EQ(game->Text("飞船页面/标题框/升级挡位边框/旗舰编队/文本"), "旗舰编队\n0/54");
    // The battle data takes up the change with a delay, hence the wait of just over a second.
    game->Wait(1.1);
    EXPECT_NEAR(CurrentFightData().BJ.ToDouble(), 0.8, 1e-9);

    Play();
    game->Tap("旗舰按钮");
    EXPECT_EQ(game->Text(kSecond + "旗舰图片框/名称"), "乙LV.2");
    EXPECT_EQ(game->Text(kSecond + "按钮框/上阵/文本"), "已上阵");
}

TEST_F(FlagshipsPage, RefusalsChangeNothing) {
    // One short of a level of 1001, and far from the 500 for 1002.
    Play([](GameFileModel2& player) { player.XB = 19; });
    game->Tap("旗舰按钮");
    for (const std::string& card : {kFirst, kSecond}) {
        EXPECT_THAT(ToastsOfTap(card + "按钮框/解锁"), ElementsAre("星币不足"));
        // Nothing happens and nothing is said, whether the flagship is already deployed or not yet
        // owned.
        EXPECT_THAT(ToastsOfTap(card + "按钮框/上阵"), IsEmpty());
    }
    EXPECT_EQ(game->Text(kFirst + "按钮框/上阵/文本"), "已上阵");
    EXPECT_EQ(CurrentPlayer().PlayerQJList.size(), 1);
    EXPECT_EQ(CurrentPlayer().XB, 19);

    CurrentPlayer().XB = 20;
    // The 20 coins would pay, but one more level would overflow an int.
    Context().GetCurrentQJ().Record.Level = std::numeric_limits<int>::max();
    EXPECT_THAT(ToastsOfTap(kFirst + "按钮框/解锁"), ElementsAre("达到上限"));
}

}  // namespace
}  // namespace tolmira
