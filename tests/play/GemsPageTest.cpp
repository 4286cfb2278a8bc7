/*
 * Works through the gem page: the order of the bag, the loadouts, locking, single and bulk sales,
 * the automatic sale and gems that vanish while a card is open. Open gives the player a chosen
 * list of gems and goes to the page. The tests then compare the levels shown in the cells of the
 * bag and of the worn slots, the two cards and the player's data. Levels stand in for identity
 * there, so a test gives its gems levels that tell them apart where it matters.
 */
#include "play/GemFixtures.h"

namespace tolmira {
namespace {

const std::string kBag = "宝石页面/列表框/视图/Viewport/Content";
const std::string kSlots = "宝石页面/当前装备/装备框";
const std::string kBar = "宝石页面/按钮框/";
const std::string kCount = kBar + "数量框/数量文本";
const std::string kBagCard = "宝石页面/装备比较框/背包装备";
const std::string kWornCard = "宝石页面/装备比较框/当前装备";
const std::string kEquip = kBagCard + "/按钮框/装备按钮btn";
const std::string kSell = kBagCard + "/按钮框/卸下按钮btn";
const std::string kLock = kBagCard + "/按钮框/锁定按钮btn";
const std::string kUnequip = kWornCard + "/按钮框/卸下按钮btn";
const std::string kSale = "宝石页面/批量出售";
const std::string kLevelBox = kSale + "/其他/等级/输入框";
const std::string kSameBox = kSale + "/其他/同词条数量/输入框";

class GemsPage : public GemScreenTest {
protected:
    void Open(const std::vector<EquipmentModel2>& gems) {
        Play([&](GameFileModel2& player) { player.EquipmentList = gems; });
        game->Tap("宝石按钮");
    }
};

TEST_F(GemsPage, TheBagIsOrderedByKindQualityAndLevel) {
    // Kind goes up, quality and level go down: e, d, b, c, a. The worn f is not in the bag but in
    // the fourth slot, after its kind.
    Open({Gem("a", 2, 9, 99), Gem("b", 1, 3, 50), Locked(Gem("c", 1, 3, 50)), Gem("d", 1, 3, 80),
          Gem("e", 1, 5, 10), Worn(Gem("f", 4, 1, 7), 1)});
    EXPECT_EQ(Levels(kBag), "10 80 50 50 99");
    EXPECT_TRUE(game->Shown(kBag + "/#3/锁")) << "equal gems keep their order";
    EXPECT_EQ(game->Find(kBag + "/#0/图片").TextProperty("tint"), "#ffffff");
    EXPECT_EQ(Levels(kSlots), "- - - 7");

    // Both cells are empty, and tapping them opens no card.
    game->Tap(kBag + "/#99");
    game->Tap(kSlots + "/#0");
    EXPECT_FALSE(game->Shown(kBagCard) || game->Shown(kWornCard));
}

TEST_F(GemsPage, AnOverfullBagShowsItsBestAndTakesNoGemBack) {
    std::vector gems{Worn(Gem("worn", 1, 1, 500), 1)};
    for (int level = 1; level <= 130; ++level) gems.push_back(Gem(std::to_string(level), 1, 1, level));
    Open(gems);
    EXPECT_EQ(game->Text(kCount), "数量：130/100");
    EXPECT_EQ(game->Children(kBag).size(), 100U);
    game->Tap(kBag + "/#99");
    // The 100 cells hold levels 130 down to 31, so the last shows 31.
    EXPECT_EQ(game->Text(kBagCard + "/宝石等级/等级txt"), "LV.31");
    EXPECT_THAT(ToastsOfTap(kUnequip), ElementsAre("背包空位不够"));

    game->Tap(kBar + "批量出售按钮");
    // Levels below the threshold are sold, here 1 to 30, which leaves exactly 100 gems.
    game->Type(kLevelBox, "31");
    game->Tap(kSale + "/按钮框/出售按钮");
    game->Tap(kSlots + "/#0");
    EXPECT_THAT(ToastsOfTap(kUnequip), ElementsAre("背包空位不够")) << "100 gems fill it";

    game->Tap(kBag + "/#0");
    game->Tap(kSell);
    game->Tap(kSlots + "/#0");
    EXPECT_THAT(ToastsOfTap(kUnequip), IsEmpty()) << "99 leave room for one";
    EXPECT_EQ(game->Text(kCount), "数量：100/100");
}

TEST_F(GemsPage, EachLoadoutKeepsItsOwnGemsAcrossARestart) {
    Open({Worn(Gem("old", 3, 1, 5), 1), Gem("new", 3, 3, 20, {5, 1})});
    game->Tap(kBag + "/#0");
    EXPECT_EQ(game->Text(kBagCard + "/属性列表/#0"), "+50% 攻击");
    EXPECT_FALSE(game->Shown(kBagCard + "/属性列表/#2"));
    EXPECT_EQ(game->Text(kWornCard + "/宝石等级/等级txt"), "LV.5");
    // The slot is taken by a gem of the same kind, so this is an exchange: "old" returns to the
    // bag and its EquipIndex to 0.
    game->Tap(kEquip);
    EXPECT_EQ(Levels(kBag), "5");
    EXPECT_EQ(CurrentPlayer().EquipmentList[0].EquipIndex, 0);
    EXPECT_FALSE(game->Shown(kBagCard) || game->Shown(kWornCard));

    game->Tap(kBag + "/#0");
    // The tint of the loadout in use serves as the reference, so no fixed colour is needed.
    const std::string inUse = game->Find(kBar + "页码/#0").TextProperty("tint");
    game->Tap(kBar + "页码/#1");
    EXPECT_EQ(game->Find(kBar + "页码/#1").TextProperty("tint"), inUse);
    EXPECT_NE(game->Find(kBar + "页码/#0").TextProperty("tint"), inUse);
    EXPECT_EQ(Levels(kSlots), "");
    // The card opened before the switch still works, and its gem goes into the loadout now chosen.
    game->Tap(kEquip);
    EXPECT_EQ(game->Text(kCount), "数量：0/100");

    Play();
    game->Tap("宝石按钮");
    // The second loadout is still the chosen one after the restart.
    EXPECT_EQ(Levels(kSlots), "- - 5");
    game->Tap(kBar + "页码/#0");
    game->Tap(kSlots + "/#2");
    game->Tap(kUnequip);
    EXPECT_EQ(Levels(kBag), "20");
    EXPECT_EQ(Levels(kSlots), "");
}

TEST_F(GemsPage, AWornGemReachesTheBattleWithinASecond) {
    Open({Gem("a", 1, 1, 1, {GemAttribute::CritRate})});
    const double before = CurrentFightData().BJ.ToDouble();
    game->Tap(kBag + "/#0");
    game->Tap(kEquip);
    game->Wait(1.05);
    // 50 is the value that Gem gives each attribute.
    EXPECT_NEAR(CurrentFightData().BJ.ToDouble(), before + 50, 1);
}

TEST_F(GemsPage, ALockedGemSellsOnlyOnceUnlocked) {
    Open({Gem("a", 1, 1, 1057), Worn(Gem("b", 1, 1, 5), 1)});
    game->Tap(kBag + "/#0");
    game->Tap(kLock);
    EXPECT_EQ(game->Text(kLock + "/#0"), "解锁");
    EXPECT_TRUE(game->Shown(kBag + "/#0/锁"));
    EXPECT_THAT(ToastsOfTap(kSell), ElementsAre("请先解锁"));

    game->Tap(kLock);
    // The gem sells for its level, 1057.
    EXPECT_THAT(ToastsOfTap(kSell), ElementsAre("获得金币1057"));
    EXPECT_EQ(CurrentPlayer().NewJB, 1057);
    EXPECT_EQ(game->Text("顶部框/资源框/金币/数值"), "1,057");
    EXPECT_EQ(Levels(kBag), "");
    EXPECT_FALSE(game->Shown(kBagCard));
    // The sale closes the card of the sold gem but leaves the worn gem's card open.
    EXPECT_TRUE(game->Shown(kWornCard));
}

TEST_F(GemsPage, ABulkSaleJoinsItsRulesAndPaysTheExactSum) {
    // One rule is enough for a sale. With quality 1 ticked, level 30 and 3 alike, "quality" goes
    // by its quality, "level" by 7 < 30, and "mixed" because at most two of its attributes agree:
    // 999 + 7 + 98 = 1104. "keeper" meets every threshold exactly and stays. "locked" and "worn"
    // match the rules but are passed over.
    Open({Gem("quality", 1, 1, 999, {1, 1, 1}), Gem("level", 2, 2, 7, {1, 1, 1}),
          Gem("mixed", 3, 2, 98, {2, 2, 5}), Gem("keeper", 4, 2, 30, {1, 1, 1}),
          Locked(Gem("locked", 5, 1, 2)), Worn(Gem("worn", 1, 1, 3), 2)});
    game->Tap(kBar + "批量出售按钮");
    for (const std::string& junk :
         std::vector<std::string>{"", "abc", "30.5", "nan", "1e999", "-4", std::string(1000, '9')}) {
        // Text that is no usable whole number sets no threshold, and as no quality is ticked
        // either, nothing is sold.
        game->Type(kLevelBox, junk);
        game->Type(kSameBox, junk);
        EXPECT_THAT(ToastsOfTap(kSale + "/按钮框/出售按钮"), IsEmpty()) << junk;
    }

    game->Tap(kSale + "/内容/#0");
    // Spaces around the number and a plus sign are accepted.
    game->Type(kLevelBox, " +30 ");
    game->Type(kSameBox, "3");
    EXPECT_THAT(ToastsOfTap(kSale + "/按钮框/出售按钮"), ElementsAre("获得金币1,104"));
    EXPECT_EQ(CurrentPlayer().NewJB, 1104);
    EXPECT_EQ(Levels(kBag), "30 2");
    EXPECT_FALSE(game->Shown(kSale));
    // The quality ticked for a single bulk sale is not taken over into the automatic one.
    EXPECT_THAT(CurrentPlayer().AutoSaleEquipmentList, IsEmpty());
}

TEST_F(GemsPage, AutoSaleKeepsItsQualitiesButNotItsThresholdsAcrossARestart) {
    // Saves and opens the panel again, so the checks that follow read what was stored and not what
    // was typed.
    const auto save = [&](const char* level, const char* same) {
        game->Type(kLevelBox, level);
        game->Type(kSameBox, same);
        game->Tap(kSale + "/按钮框/自动出售按钮");
        game->Tap(kBar + "自动出售按钮");
    };
    Open({});
    game->Tap(kBar + "自动出售按钮");
    game->Tap(kSale + "/内容/#9");
    game->Tap(kSale + "/内容/#1");
    save("40", "3");
    // "x" is no number and leaves the 40 in force, while 0 switches the other threshold off.
    save("x", "0");
    EXPECT_EQ(game->Text(kLevelBox), "40");
    EXPECT_EQ(game->Text(kSameBox), "");
    EXPECT_EQ(game->Find(kLevelBox).TextProperty("placeholder"), "保持不变");
    // Cell n stands for quality n + 1. The list is in ascending order although the tenth was
    // ticked first.
    EXPECT_THAT(CurrentPlayer().AutoSaleEquipmentList, ElementsAre(2, 10));

    game->Tap(kBar + "批量出售按钮");
    // The bulk sale uses the same panel but starts blank, without the choices of the automatic
    // sale.
    EXPECT_FALSE(game->Find(kSale + "/内容/#9").IsChecked());
    EXPECT_EQ(game->Text(kLevelBox), "");
    EXPECT_EQ(game->Find(kLevelBox).TextProperty("placeholder"), "不启用");
    game->Tap(kSale + "/标题/关闭按钮");
    EXPECT_FALSE(game->Shown(kSale));

    Play();
    game->Tap("宝石按钮");
    game->Tap(kBar + "自动出售按钮");
    EXPECT_TRUE(game->Find(kSale + "/内容/#9").IsChecked());
    EXPECT_EQ(game->Text(kLevelBox), "");
}

TEST_F(GemsPage, GemsThatABossWipesLeaveThePageAtOnce) {
    Open({Gem("a", 1, 1, 9), Worn(Gem("b", 1, 1, 5), 1)});
    game->Tap(kBag + "/#0");
    BeatABoss();
    // Joining the two strings checks the bag and the slots at once.
    EXPECT_EQ(Levels(kBag) + Levels(kSlots), "");
    EXPECT_FALSE(game->Shown(kBagCard) || game->Shown(kWornCard));
}

TEST_F(GemsPage, AWipedGemCanNoLongerBeUsed) {
    Open({});
    for (const std::string& button : {kEquip, kSell, kLock, kUnequip, kBag + "/#0"}) {
        CurrentPlayer().EquipmentList = {Gem("a", 1, 1, 9), Worn(Gem("b", 1, 1, 5), 1)};
        game->Tap("宝石按钮");
        game->Tap(kBag + "/#0");
        CurrentPlayer().RemoveAllGems();
        // The new gem takes the first place in the list, where the opened one was. A card that
        // remembered a position would now act on the wrong gem.
        CurrentPlayer().EquipmentList.push_back(Gem("dropped", 1, 1, 3));

        EXPECT_THAT(ToastsOfTap(button), IsEmpty()) << button;
        EXPECT_EQ(Levels(kBag) + Levels(kSlots), "3") << button;
        EXPECT_FALSE(game->Shown(kBagCard)) << button;
    }
    // The sell button was among those tapped, and it paid nothing.
    EXPECT_EQ(CurrentPlayer().NewJB, 0);
}

TEST_F(GemsPage, OpenPanelsCoverOnlyTheLoadoutsDuringASaleAndCanBeDismissed) {
    Open({Gem("a", 1, 1, 9), Worn(Gem("b", 1, 1, 5), 1)});
    game->Tap(kBag + "/#0");
    for (const std::string& opener : {kBag + "/#0", kBar + "批量出售按钮"}) {
        game->Tap(opener);
        for (const std::string& path :
             {kBag + "/#99", kSlots + "/#4", kBar + "自动出售按钮", kEquip, kUnequip})
            EXPECT_TRUE(game->CanTap(game->Find(path))) << path;
        // The loadouts can be tapped beside an open card, but not while the sale panel is shown,
        // so the two values must differ.
        for (const Node& loadout : game->Find(kBar + "页码").Children())
            EXPECT_NE(game->CanTap(loadout), game->Shown(kSale)) << loadout.Name();
    }
    game->Tap(kWornCard + "/关闭按钮");
    EXPECT_FALSE(game->Shown(kBagCard) || game->Shown(kWornCard));
}

}  // namespace
}  // namespace tolmira
