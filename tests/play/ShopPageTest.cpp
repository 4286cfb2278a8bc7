#include "play/PlayTest.h"

namespace tolmira {
namespace {

using namespace std::chrono_literals;

const std::string kRows = "商店页面/列表框/视图/Viewport/Content/";
const std::string kStarCoinAd = "商店页面/按钮框/广告星币按钮";
const std::string kAdsToday = "商店页面/按钮框/限免";
const std::string kBadges = "主页/战斗框/buffer边框";

class ShopPage : public PlayTest {
protected:
    void Open(const std::function<void(GameFileModel2&)>& edit = [](GameFileModel2&) {}) {
        UseTable("product", R"([
            {"Code": "attack", "Type": 1, "PriceType": 2, "Price": 50, "Limit": 1, "Num": 2},
            {"Code": "speed", "Type": 4, "PriceType": 1, "Price": 7, "Limit": 1, "Num": 1},
            {"Code": "gold", "Type": 6, "PriceType": 2, "Price": 10, "Limit": 5, "Num": 10},
            {"Code": "copper", "Type": 7, "PriceType": 2, "Price": 10, "Limit": 5},
            {"Code": "silver", "Type": 8, "PriceType": 2, "Price": 10, "Limit": 5},
            {"Code": "goldOre", "Type": 9, "PriceType": 2, "Price": 10, "Limit": 5},
            {"Code": "dear", "Type": 2, "PriceType": 2, "Price": 101, "Limit": 5, "Num": 1}])");
        Play(edit);
        game->Tap("商店按钮");
    }

    std::vector<std::string> Buy(const std::string& code) { return ToastsOfTap(kRows + code + "/购买按钮"); }
};

TEST_F(ShopPage, ABoostAddsToTheRunningOneAndItsLimitReturnsAtMidnight) {
    Clock::Advance(12h - 10s);
    Open([](GameFileModel2& player) { player.PlayerBufferList = {{BoostType::Attack, 1000}}; });
    EXPECT_EQ(game->Text(kRows + "attack/花费txt"), "星币：50");
    Buy("attack");
    game->Wait(1);
    EXPECT_EQ(game->Children(kBadges).size(), 1);
    EXPECT_EQ(game->Text(kBadges + "/#0/文本"), "攻击2倍\n8200");

    Play();
    game->Tap("商店按钮");
    EXPECT_EQ(game->Text(kRows + "attack/购买次数txt"), "可购买次数：1 / 1");
    EXPECT_THAT(Buy("attack"), ElementsAre("达到上限"));
    game->Wait(10);
    EXPECT_THAT(Buy("attack"), IsEmpty());
    EXPECT_EQ(game->Text("商店页面/按钮框/星币"), "星币：0");
    EXPECT_EQ(CurrentPlayer().PlayerBufferList.at(0).Time, 8200 - 11 + 7200);
}

TEST_F(ShopPage, ABadgeRunsDownAndVanishesWithItsBoostAlone) {
    Open([](GameFileModel2& player) { player.PlayerBufferList = {{BoostType::Gold, 3}}; });
    Buy("attack");
    for (const char* text : {"金币2倍\n3", "金币2倍\n2"}) {
        game->Wait(1);
        EXPECT_EQ(game->Text(kBadges + "/#0/文本"), text);
    }
    game->Wait(2);
    EXPECT_EQ(game->Children(kBadges).size(), 1);
    EXPECT_EQ(game->Text(kBadges + "/#0/文本"), "攻击2倍\n7197");
    EXPECT_EQ(CurrentPlayer().PlayerBufferList.size(), 1);
}

TEST_F(ShopPage, ARefusalCostsAndCountsNothing) {
    Open();
    EXPECT_THAT(Buy("dear"), ElementsAre("星币不足"));
    EXPECT_THAT(Buy("gold"), ElementsAre("请先成功战斗一次"));
    EXPECT_THAT(Buy("silver"), ElementsAre("当前无采矿舰队"));
    EXPECT_EQ(CurrentPlayer().XB, 100);
    EXPECT_THAT(CurrentPlayer().BuyRecordList, IsEmpty());
    EXPECT_THAT(CurrentPlayer().PlayerBufferList, IsEmpty());
}

TEST_F(ShopPage, PacksPayByTheLastKillAndTheMiningRate) {
    UseTable("ckship", R"([{"Code": "3001", "CKRate": 1.5}])");
    Open([](GameFileModel2& player) {
        player.NewJB = 7;
        player.LastFightJb = 5000;
        player.PlayerXqList[0].IsCollect = true;
        player.PlayerXqList[0].ShipList = {{"3001", 1}};
    });
    EXPECT_THAT(Buy("gold"), ElementsAre("获得金币：5万"));
    for (const char* code : {"copper", "silver", "silver", "goldOre", "goldOre", "goldOre"}) Buy(code);
    const GameFileModel2& player = CurrentPlayer();
    EXPECT_EQ(player.NewJB, 50007);
    EXPECT_THAT((std::vector{player.Tong, player.Yin, player.Jin, player.XB}),
                ElementsAre(5400, 10800, 16200, 30));
    for (const auto& [ore, text] : {std::pair{"铜", "5400"}, {"银", "1.08万"}, {"金", "1.62万"}})
        EXPECT_EQ(game->Text(std::string("顶部框/矿石框/") + ore + "/数值"), text);
}

TEST_F(ShopPage, TheStarCoinAdPaysTheTechBonusFiftyTimesADay) {
    UseTable("lhkj", R"([{"Code": "6103", "Type": 3, "Value": 50, "KJD": 1, "LimitValue": 10}])");
    Open([](GameFileModel2& player) {
        player.LHKJList = {{"6103", 1}};
        player.XBAdCount = 49;
    });
    game->Tap(kStarCoinAd);
    game->Wait(5);
    EXPECT_THAT(game->Toasts(), ElementsAre("获得150星币"));
    EXPECT_EQ(game->Text(kStarCoinAd + "/文本"), "广告获得150星币 50/50");
    EXPECT_THAT(ToastsOfTap(kStarCoinAd), ElementsAre("达到上限"));
    EXPECT_EQ(CurrentPlayer().XB, 250);
}

using Ads = ShopPage;

TEST_F(Ads, OnlyAnAdWatchedToItsEndGrantsAndCounts) {
    Open();
    game->Tap(kStarCoinAd);
    game->Wait(4.5);
    game->Tap("广告界面/关闭按钮");
    game->Wait(2);
    EXPECT_EQ(CurrentPlayer().AdTotalCount, 0);

    Buy("speed");
    game->Wait(4.5);
    EXPECT_TRUE(game->Shown("广告界面"));
    EXPECT_FALSE(game->CanTap(game->Find(kStarCoinAd)));
    EXPECT_THAT(CurrentPlayer().BuyRecordList, IsEmpty());
    game->Wait(6);
    EXPECT_FALSE(game->Shown("广告界面"));
    EXPECT_THAT(CurrentPlayer().BuyRecordList, ElementsAre("speed"));
    EXPECT_TRUE(CurrentPlayer().HasBoost(BoostType::AttackSpeed));
    EXPECT_EQ(CurrentPlayer().XB, 100);
    EXPECT_EQ(game->Text(kAdsToday), "广告限免 1/20");
    EXPECT_THAT(Buy("speed"), ElementsAre("达到上限"));
    for (const char* event : {"onAdLoad :", "onAdVideoStartEvent------->{", "onAdVideoEndEvent------->{"})
        EXPECT_THAT(LogText(), HasSubstr(event));
}

TEST_F(Ads, AnAdThatFailsToLoadSaysSoAndGrantsNothing) {
    UseSettings(R"({"localServices": {"adsFail": true}})");
    Open();
    EXPECT_THAT(ToastsOfTap(kStarCoinAd), ElementsAre("广告加载失败"));
    EXPECT_FALSE(game->Shown("广告界面"));
    game->Wait(6);
    EXPECT_EQ(CurrentPlayer().XB, 100);
    EXPECT_EQ(CurrentPlayer().AdTotalCount, 0);
}

TEST_F(Ads, AVipSkipsThemAndHasHigherLimits) {
    Open([](GameFileModel2& player) { player.Id += "vip6"; });
    Buy("speed");
    EXPECT_FALSE(game->Shown("广告界面"));
    EXPECT_EQ(game->Text(kAdsToday), "广告限免 1/20");
    EXPECT_EQ(game->Text(kRows + "speed/购买次数txt"), "可购买次数：1 / 3");
    EXPECT_EQ(game->Text(kRows + "goldOre/购买次数txt"), "可购买次数：0 / 9");
}

TEST_F(Ads, AfterTwentyTheRestOfTheDayIsFreeAndUncounted) {
    Clock::Advance(12h - 10s);
    Open([](GameFileModel2& player) { player.PlayerRecordList = {{RecordType::RewardedAd, 19, true}}; });
    EXPECT_THAT(ToastsOfTap(kStarCoinAd), IsEmpty());
    game->Wait(5);
    EXPECT_THAT(ToastsOfTap(kStarCoinAd), ElementsAre("获得100星币"));
    EXPECT_EQ(game->Text(kAdsToday), "广告限免 20/20");
    EXPECT_EQ(CurrentPlayer().AdTotalCount, 1);

    game->Wait(6);
    game->Tap(kStarCoinAd);
    EXPECT_TRUE(game->Shown("广告界面"));
    game->Wait(5);
    EXPECT_EQ(game->Text(kStarCoinAd + "/文本"), "广告获得100星币 1/50");
}

}  // namespace
}  // namespace tolmira
