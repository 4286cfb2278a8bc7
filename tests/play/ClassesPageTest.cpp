/*
 * Works the page of ship classes and its gem dialog by taps, and checks texts, toasts and the
 * player record. Open unlocks the ships and shows the page; OpenDialog builds on it, gives both
 * classes a level and opens the gems of the first. A second Play within a test is a restart from
 * the save, which shows what was really stored. The dialog lies over the page, so some tests read
 * both to see that they agree.
 */
#include "core/Numbers.h"
#include "play/GemFixtures.h"

namespace tolmira {
namespace {

const std::string kStep = "舰种页面/标题框/升级挡位边框/挡位按钮btn";
const std::string kRow = "舰种页面/列表框/视图/Viewport/Content/护卫舰/飞船数据/";
const std::string kOtherRow = "舰种页面/列表框/视图/Viewport/Content/驱逐舰/飞船数据/";
const std::string kShelf = "宝石弹出框/物品框/";
const std::string kBag = kShelf + "列表框/视图/Viewport/Content";
const std::string kBagCard = "宝石弹出框/装备比较框/背包装备/";
const std::string kSale = "宝石弹出框/批量出售";

class ClassesPage : public GemScreenTest {
protected:
    ClassesPage() {
        UseTable("shipType", R"([
            {"Code": "2001", "Name": "护卫舰", "Type": 1, "AttackRate": 2, "BJRate": 0.1, "BJDamageRate": 3, "JB": 100},
            {"Code": "2002", "Name": "驱逐舰", "Type": 2, "JB": 100}])");
    }

    // With every ship bought, unless `edit` says otherwise.
    void Open(const std::function<void(GameFileModel2&)>& edit) {
        Play([&](GameFileModel2& player) {
            for (PlayerShipModel2& ship : player.PlayerShipList) ship.Level = 1;
            // Runs after the ships are unlocked, so that a test can lock one again.
            edit(player);
        });
        game->Tap("舰种按钮");
    }

    void OpenDialog(const std::vector<EquipmentModel2>& gems) {
        Open([&](GameFileModel2& player) {
            // The dialog is refused to a class below level 1.
            player.PlayerShipTypeList = {{"2001", 1, 1}, {"2002", 2, 1}};
            player.EquipmentList = gems;
        });
        game->Tap(kRow + "更换宝石btn");
    }
};

TEST_F(ClassesPage, AStepOfLevelsIsBoughtAtItsUnroundedPriceAndSurvivesARestart) {
    // The exact price of ten levels, fractions included.
    Open([](GameFileModel2& player) { player.NewJB = Context().ShipTypeList[0].GetSumOfLevels(0, 10); });
    // The step starts at x1. Five taps go once round and end on x10, the step that the purchase
    // below needs.
    for (const char* step : {"x10", "x100", "x1000", "x1", "x10"}) {
        game->Tap(kStep);
        EXPECT_EQ(game->Text(kStep + "/文本txt"), step);
    }
    EXPECT_EQ(game->Text(kRow + "花费txt"), "金币：1,399");
    EXPECT_EQ(game->Text(kRow + "属性列表/攻击属性/文本"), "攻击：0%");
    game->Tap(kRow + "建造按钮btn");
    // The price on the button is rounded to 1,399. Paying that figure would leave a remainder or
    // be refused, so zero shows that the exact sum was taken.
    EXPECT_EQ(CurrentPlayer().NewJB, 0);
    EXPECT_EQ(game->Text(kRow + "属性列表/暴击属性/文本"), "暴击：1.1%");
    EXPECT_THAT(ToastsOfTap(kRow + "建造按钮btn"), ElementsAre("金币不足"));

    Play();
    game->Tap("舰种按钮");
    EXPECT_EQ(game->Text(kRow + "名称txt"), "护卫舰LV.10");
}

TEST_F(ClassesPage, RefusalsSayWhatIsMissing) {
    Open([](GameFileModel2& player) {
        player.NewJB = 1000;
        GetByType(player.PlayerShipList, 2).Level = 0;
    });
    for (const char* button : {"建造按钮btn", "更换宝石btn"})
        EXPECT_THAT(ToastsOfTap(kOtherRow + button), ElementsAre("请先解锁所有【驱逐舰】飞船"));
    EXPECT_THAT(ToastsOfTap(kRow + "更换宝石btn"), ElementsAre("请先升级【护卫舰】到1级"));
    // A refused tap must not leave an entry for the class behind.
    EXPECT_THAT(CurrentPlayer().PlayerShipTypeList, IsEmpty());

    // One more level would overflow the int, so the purchase is refused before any gold is taken.
    CurrentPlayer().PlayerShipTypeList = {{"2001", 1, kMaxInt}};
    EXPECT_THAT(ToastsOfTap(kRow + "建造按钮btn"), ElementsAre("达到上限"));
    EXPECT_EQ(CurrentPlayer().NewJB, 1000);
}

TEST_F(ClassesPage, AClassKeepsOneGemOfAKindAcrossARestart) {
    OpenDialog({Gem("a", 1, 1, 70), Gem("b", 2, 3, 20, {5, 1}), Gem("c", 2, 2, 30)});
    EXPECT_EQ(Levels(kBag), "20 30 70");
    // Each swap takes the first gem of the bag. First 20 goes on, leaving 30 70; then 30 replaces
    // it, leaving 20 70; then 20 replaces 30 again, leaving 30 70.
    for (int swap = 0; swap < 3; ++swap) {
        game->Tap(kBag + "/#0");
        game->Tap(kBagCard + "按钮框/装备按钮btn");
    }
    EXPECT_EQ(game->Text(kBagCard + "属性列表/#0"), "+50% 金币掉落");
    // The first slot stays empty, since both swapped gems are of the second kind.
    EXPECT_EQ(Levels(kRow + "装备列表"), "- 20");
    EXPECT_EQ(CurrentPlayer().PlayerShipTypeList[0].EquapmentList.size(), 1U);

    Play();
    game->Tap("宝石按钮");
    EXPECT_EQ(Levels("宝石页面/列表框/视图/Viewport/Content"), "70 30");
    EXPECT_EQ(Levels("宝石页面/当前装备/装备框"), "");
    game->Tap("舰种按钮");
    game->Tap(kOtherRow + "更换宝石btn");
    EXPECT_EQ(game->Text(kShelf + "标题框/标题txt"), "【驱逐舰】宝石");
    EXPECT_EQ(Levels(kShelf + "装备框"), "");
    game->Tap("宝石弹出框");

    game->Tap(kRow + "更换宝石btn");
    game->Tap(kShelf + "装备框/#1");
    game->Tap("宝石弹出框/装备比较框/当前装备/按钮框/卸下按钮btn");
    EXPECT_EQ(Levels(kBag), "20 30 70");
    EXPECT_EQ(Levels(kRow + "装备列表"), "");
}

TEST_F(ClassesPage, GemsThatABossWipesLeaveTheDialogAndThePageBehindIt) {
    OpenDialog({Gem("a", 1, 1, 70), Gem("b", 2, 3, 20)});
    game->Tap(kBag + "/#0");
    game->Tap(kBagCard + "按钮框/装备按钮btn");
    // The wipe comes while the dialog is open, so both it and the page must redraw without being
    // opened again.
    BeatABoss();
    EXPECT_EQ(Levels(kBag) + Levels(kShelf + "装备框"), "");
    EXPECT_EQ(Levels(kRow + "装备列表"), "");
}

TEST_F(ClassesPage, TheDialogPaysAThousandGoldALevel) {
    OpenDialog(
        {Gem("huge", 1, 5, kMaxInt), Gem("a", 1, 1, 7), Gem("b", 2, 1, 999), Locked(Gem("c", 3, 1, 4))});
    game->Tap(kBag + "/#0");
    // 2147483647 * 1000 does not fit in 32 bits.
    EXPECT_THAT(ToastsOfTap(kBagCard + "按钮框/卸下按钮btn"), ElementsAre("获得金币2147483647000"));

    game->Tap(kShelf + "按钮框/批量出售按钮");
    // With no choice made, the tap sells nothing and the box stays open for the next one.
    game->Tap(kSale + "/按钮框/出售按钮");
    // A choice that no gem matches: the box closes without a toast.
    game->Tap(kSale + "/内容/#9");
    EXPECT_THAT(ToastsOfTap(kSale + "/按钮框/出售按钮"), IsEmpty());
    EXPECT_FALSE(game->Shown(kSale));

    game->Tap(kShelf + "按钮框/批量出售按钮");
    game->Tap(kSale + "/内容/#0");
    // (7 + 999) * 1000. The locked gem of level 4 matches the choice too, but is kept.
    EXPECT_THAT(ToastsOfTap(kSale + "/按钮框/出售按钮"), ElementsAre("获得金币1,006,000"));
    EXPECT_EQ(CurrentPlayer().NewJB, BigValue::Parse("2147484653000"));
    EXPECT_EQ(Levels(kBag), "4");
}

TEST_F(ClassesPage, TheDialogsAutoSaleLeavesTheThresholdsAlone) {
    OpenDialog({});
    CurrentPlayer().AutoSaleEquipmentLevel = 40;
    game->Tap(kShelf + "按钮框/自动出售按钮");
    game->Tap(kSale + "/内容/#2");
    game->Tap(kSale + "/按钮框/自动出售按钮");
    // Choices count from 0 and are stored from 1.
    EXPECT_THAT(CurrentPlayer().AutoSaleEquipmentList, ElementsAre(3));
    EXPECT_EQ(CurrentPlayer().AutoSaleEquipmentLevel, 40);
}

}  // namespace
}  // namespace tolmira
