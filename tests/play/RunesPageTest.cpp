#include "play/PlayTest.h"

namespace tolmira {
namespace {

const std::string kRunes = "符文页面/列表框/视图/Viewport/Content/";
const std::string kCritDialog = "神暴弹出框/主边框/";
const std::string kSpeedDialog = "神速弹出框/主边框/";
const std::string kTiers = "列表框/视图/Viewport/Content";
const std::string kUpgrade = "按钮框/升级按钮";

class RunesPage : public PlayTest {
protected:
    // Each flagship level gives 0.1% of crit chance and 1% of attack speed, on top of 0.2% of each.
    void OpenPage(int flagshipLevel = 2000) {
        UseTable("fw", R"([{"Code": "1", "Type": 1}, {"Code": "2", "Type": 2}, {"Code": "3", "Type": 3}])");
        UseTable("qijian", R"([{"Code": "1001", "Type": 1, "AttributeTypeList": [2, 6]}])");
        Play([=](GameFileModel2& player) { player.PlayerQJList[0].Level = flagshipLevel; });
        game->Tap("符文按钮");
    }

    void OpenDialog(int type, int level, int fragments) {
        Rune(type).Level = level;
        Rune(type).ChipNum = fragments;
        game->Tap(kRunes + std::to_string(type) + "/升级按钮");
    }

    std::vector<std::string> Cells(const std::string& row) {
        std::vector<std::string> texts;
        for (const Node& cell : game->Find(row).Children()) texts.push_back(cell.Text());
        return texts;
    }

    static PlayerFwModel& Rune(int type) { return GetByType(CurrentPlayer().PlayerFwList, type); }
};

TEST_F(RunesPage, TheCritRuneIsRaisedAndKept) {
    OpenPage(12000);
    OpenDialog(RuneType::Crit, 2, 20000);
    game->Tap(kCritDialog + kUpgrade);
    EXPECT_EQ(game->Text(kCritDialog + "数量框/文本"), "神暴碎片 0，当前暴击率：1200.2%");
    EXPECT_THAT(game->Text(kCritDialog + "说明框/文本"), HasSubstr("触发神暴概率：18%\n"));
    EXPECT_THAT(Cells(kCritDialog + kTiers + "/#2"),
                ElementsAre("神暴3", "1000倍", "1500%", "20000", "未激活"));
    EXPECT_THAT(game->Text(kRunes + "1/当前txt"), HasSubstr("%,已激活倍数：100倍"));
    EXPECT_EQ(Context().FWBJList.size(), 4);
    EXPECT_THAT(ToastsOfTap(kCritDialog + kUpgrade), ElementsAre("碎片不足"));

    Play();
    game->Tap("符文按钮");
    EXPECT_EQ(game->Text(kRunes + "1/名称txt"), "神暴符文LV.3");
}

TEST_F(RunesPage, TheSpeedRuneActivatesByTheFleetsSpeed) {
    OpenPage();
    EXPECT_THAT(game->Text(kRunes + "2/当前txt"), HasSubstr("已激活子弹数：0个"));
    OpenDialog(RuneType::Speed, 0, 5007);
    game->Tap(kSpeedDialog + kUpgrade);
    EXPECT_EQ(game->Text(kSpeedDialog + "数量框/文本"), "神速碎片 7，当前攻速：2000.2%(1500%满)");
    EXPECT_THAT(Cells(kSpeedDialog + kTiers + "/#0"),
                ElementsAre("神速1(x2子弹)", "2000%", "5000", "已激活"));
    EXPECT_THAT(game->Text(kRunes + "2/当前txt"), HasSubstr("已激活子弹数：2个"));
    EXPECT_EQ(game->Text("符文页面/数据框/神速碎片"), "神速碎片\n7");
}

TEST_F(RunesPage, TheMiningRuneNeedsAMiningLevelAndOnlyBorrowsTheCritDialog) {
    OpenPage();
    CurrentPlayer().CKLevel = 29;
    OpenDialog(RuneType::MiningShip, 6, 79999);
    EXPECT_EQ(game->Text(kCritDialog + "标题txt"), "矿船升级");
    EXPECT_THAT(Cells(kCritDialog + kTiers + "/#6"), ElementsAre("矿船7", "+105艘", "30", "80000", "未升级"));
    EXPECT_THAT(ToastsOfTap(kCritDialog + kUpgrade), ElementsAre("碎片不足"));
    Rune(RuneType::MiningShip).ChipNum = 80000;
    EXPECT_THAT(ToastsOfTap(kCritDialog + kUpgrade), ElementsAre("采矿等级不足"));
    CurrentPlayer().CKLevel = 30;
    game->Tap(kCritDialog + kUpgrade);
    EXPECT_EQ(game->Text(kRunes + "3/当前txt"), "当前采矿等级：30,矿船上限增加：+105");

    game->Tap("神暴弹出框");
    OpenDialog(RuneType::Crit, 0, 5000);
    EXPECT_EQ(game->Text(kCritDialog + "标题txt"), "神暴升级");
    game->Tap(kCritDialog + kUpgrade);
    EXPECT_EQ(Rune(RuneType::Crit).Level, 1);
}

TEST_F(RunesPage, TheTopOfATierTableRefusesAndASaveBeyondItShowsTheTiersThatExist) {
    OpenPage();
    CurrentPlayer().CKLevel = 1000;
    for (const auto& [type, top] : {std::pair{1, 41}, {2, 41}, {3, 43}}) {
        const std::string dialog = type == RuneType::Speed ? kSpeedDialog : kCritDialog;
        for (const int level : {top - 1, 500}) {
            OpenDialog(type, level, 9000000);
            game->Tap(dialog + kUpgrade);
            const int left = Rune(type).ChipNum;
            EXPECT_THAT(ToastsOfTap(dialog + kUpgrade), ElementsAre("达到上限"));
            EXPECT_EQ(Rune(type).ChipNum, left);
            EXPECT_EQ(Rune(type).Level, std::max(level, top));
            EXPECT_EQ(game->Children(dialog + kTiers).size(), top + 1);
            game->Tap(game->Find(dialog + "标题").Parent().Parent());
        }
    }
}

}  // namespace
}  // namespace tolmira
