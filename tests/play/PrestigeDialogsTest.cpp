/*
 * Plays the three prestige loops, 转生, 轮回 and 升维, together with the ad shop and the map switch, by
 * tapping their dialogs in the real game. The fixture installs small tech tables with low caps,
 * and PlayVeteran writes a save at stage 150 that has something to lose. ChallengeIn pays for a
 * boss fight and returns the toasts, where an empty list means that the fight was accepted.
 * FightTheBoss then waits for its end, and Holdings gathers what a prestige step may wipe, so that
 * one comparison shows what was kept.
 */
#include <filesystem>

#include "play/PlayTest.h"

namespace tolmira {
namespace {

// The paths are put together from these pieces: a dialog's prefix, then a part that the dialogs
// share, such as kInfo, kRows or kConfirm.
const std::string kOpen = "主页页面/功能区/";
const std::string kRebirth = "转生弹出框/";
const std::string kReincarnation = "轮回弹出框/";
const std::string kDimension = "升维弹出框/";
const std::string kInfo = "主边框/说明框/";
const std::string kRows = "主边框/列表框/视图/Viewport/Content/";
const std::string kConfirm = "确认弹出框/按钮框/确认按钮btn";
const std::string kAdRebirth = kRebirth + "主边框/按钮框/广告转生按钮";
const std::string kSwitch = "切换弹出框/内容框/按钮框/切换按钮";

// The weak ship loses a boss fight and the mighty one wins it, so the choice of level decides how
// a test's fight ends.
constexpr int kWeakShip = 1;
constexpr int kMightyShip = 4000000;

class PrestigeDialogs : public PlayTest {
protected:
    // One tech for each loop, with prices and caps small enough to follow by hand. The tables must
    // be in place before the game is launched.
    PrestigeDialogs() {
        UseTable("kj2",
                 R"([{"Code": "6001", "Name": "装填", "Type": 2, "Description": "攻速 +{0}", "Value": 10,
                             "KJDArr": [5, 15, 25], "LimitType": 1, "LimitValue": 2}])");
        UseTable(
            "lhkj",
            R"([{"Code": "6101", "Type": 3, "Description": "星币 +{0}%", "Value": 20, "KJD": 1.5, "LimitValue": 2}])");
        UseTable(
            "swkj",
            R"([{"Code": "6201", "Type": 3, "Description": "保留 {0} 项", "Value": 1, "KJD": 1, "LimitValue": 3}])");
    }

    // A player at stage 150 with something of everything that a prestige step might take.
    void PlayVeteran(
        int shipLevel, const std::function<void(GameFileModel2&)>& edit = [](GameFileModel2&) {}) {
        // `edit` runs last and can replace any of these values.
        Play([&](GameFileModel2& player) {
            player.MonsterLevel = player.CurrentMaxMonsterLevel = 150;
            player.IsMonsterNext = false;
            player.NewJB = 777;
            player.NewKJD = 1000;
            player.PlayerShipList[0].Level = shipLevel;
            player.PlayerShipList[0].Num = player.PlayerShipList[0].OnNum = 3;
            player.EquipmentList = {{.Id = "gem", .Type = 1, .Level = 1, .QualityType = 1}};
            edit(player);
        });
    }

    // Opens the loop's dialog and confirms its challenge.
    std::vector<std::string> ChallengeIn(const std::string& loop) {
        // A dialog left open by an earlier step is hidden first, so that the home page's buttons
        // can be used again.
        if (game->Shown("弹出层")) game->Find("弹出层").Hide();
        game->Tap(kOpen + loop + "按钮");
        game->Tap(loop + "弹出框/主边框/按钮框/挑战按钮");
        return ToastsOfTap(loop + "弹出框/" + kConfirm);
    }

    // Waits for up to 400 x 0.1 = 40 seconds of play. The challenge ends on a win and on a loss
    // alike, so the caller has to check which it was.
    void FightTheBoss() {
        WaitInSteps(400, 0.1, [] { return Context().FbType == Challenge::None; });
    }

    // Gold, the first ship's level, gems and stage.
    static auto Holdings() {
        const GameFileModel2& player = CurrentPlayer();
        // The tuple holds copies, so later play does not change a result already taken.
        return std::tuple(player.NewJB.ToDouble(), player.PlayerShipList[0].Level, player.CountBagGems(),
                          player.MonsterLevel);
    }
};

TEST_F(PrestigeDialogs, ARebirthTradesTheStageForPointsThatOutliveARestart) {
    PlayVeteran(7);
    game->Wait(1.5);
    game->Tap(kOpen + "转生按钮");
    // Stage 150 is worth 50 points, which makes 1000 + 50 = 1050 after the restart.
    EXPECT_EQ(game->Text(kRebirth + kInfo + "次数"), "今日转生 24/24  可获得科技点：50");
    game->Tap(kRebirth + "主边框/按钮框/转生按钮");
    game->Tap(kRebirth + kConfirm);
    // Read straight after the tap: the rebirth must be on the disk without waiting for a later
    // write.
    EXPECT_EQ(SaveOnDisk().ZSCount, 1);
    EXPECT_FALSE(game->Shown(kRebirth + "遮挡"));
    EXPECT_EQ(game->Text(kRebirth + kInfo + "加成"), "转生次数（总）：1  金币加成（总）：1%");
    EXPECT_THAT(ToastsOfTap(kAdRebirth), ElementsAre("关卡不足100"));
    game->Wait(1.1);
    EXPECT_EQ(game->Text("关卡边框/关卡"), "关卡：1层（1/10）");

    Play();
    // Gold, ship level and stage are reset, but the gem stays, as do the three ships in use.
    EXPECT_EQ(Holdings(), std::tuple(20000, 0, 1, 1));
    EXPECT_EQ(CurrentPlayer().NewKJD, 1050);
    EXPECT_EQ(CurrentPlayer().PlayerShipList[0].OnNum, 3);
}

TEST_F(PrestigeDialogs, AnAdRebirthResetsNothingAndTheDailyLimitEndsAtMidnight) {
    // Ten seconds before midnight. The ad takes 5 of them and the later wait 6, so the new day
    // begins with the confirm box still open.
    Clock::Set(ParseDateTime("2025-03-10 23:59:50").value());
    // 23 of the day's 24 rebirths are used, and the one by ad takes the last.
    PlayVeteran(kWeakShip, [](GameFileModel2& player) { player.ZSTodayCount = 23; });
    game->Tap(kOpen + "转生按钮");
    game->Tap(kAdRebirth);
    game->Wait(5);
    EXPECT_FALSE(game->Shown("弹出层"));
    EXPECT_EQ(Holdings(), std::tuple(777, kWeakShip, 1, 150));
    EXPECT_EQ(CurrentPlayer().NewKJD, 1050);
    EXPECT_EQ(SaveOnDisk().NewKJD, 1050);

    game->Tap(kOpen + "转生按钮");
    // The limit holds for the ad and for the plain rebirth, which is refused at its confirm
    // button.
    EXPECT_THAT(ToastsOfTap(kAdRebirth), ElementsAre("转生次数不足"));
    game->Tap(kRebirth + "主边框/按钮框/转生按钮");
    EXPECT_THAT(ToastsOfTap(kRebirth + kConfirm), ElementsAre("转生次数不足"));
    game->Wait(6);
    // The same box, refused a moment ago, now goes through, since the count starts anew with the
    // day.
    game->Tap(kRebirth + kConfirm);
    EXPECT_EQ(CurrentPlayer().ZSCount, 2);
}

TEST_F(PrestigeDialogs, ATechIsLevelledToItsCapAndRefundedTwiceADay) {
    const std::string row = kRebirth + kRows + "6001/";
    const std::string step = kRebirth + "主边框/挡位边框/挡位按钮";
    PlayVeteran(kWeakShip, [](GameFileModel2& player) { player.NewKJD = 50; });
    game->Tap(kOpen + "转生按钮");
    game->Tap(step);
    // The larger step covers ten levels, 10 x 10% = 100%, and costs the sum of the listed prices,
    // 5 + 15 + 25 = 45. The 50 points would pay for it, so the refusal comes from the cap of 2.
    EXPECT_EQ(game->Text(row + "花费txt"), "科技点：45");
    EXPECT_EQ(game->Text(row + "下一级txt"), "下一级：100%");
    EXPECT_THAT(ToastsOfTap(row + "升级按钮"), ElementsAre("超过最大等级"));
    // With the tap above that makes six, which brings the step back round to x1.
    for (int i = 0; i < 5; ++i) game->Tap(step);
    EXPECT_EQ(game->Text(step + "/文本"), "x1");

    // Two levels cost 5 + 15 = 20 and leave 30 of the 50 points. The reset gives back all 20, so
    // the second round starts like the first.
    for (int resets = 0; resets < 2; ++resets) {
        game->Tap(row + "升级按钮");
        game->Tap(row + "升级按钮");
        EXPECT_EQ(game->Text(row + "限制等级txt"), "LV.2 / 2");
        EXPECT_EQ(game->Text(row + "描述txt"), "攻速 +20%");
        EXPECT_EQ(game->Text(kRebirth + kInfo + "科技点"), "科技点 30");
        game->Tap(row + "重置按钮");
        game->Tap(kRebirth + "重置弹出框/按钮框/广告重置");
        game->Wait(5);
        EXPECT_EQ(CurrentPlayer().NewKJD, 50);
    }
    EXPECT_EQ(game->Text(row + "重置按钮/按钮文本"), "重置 2/2");
    EXPECT_THAT(ToastsOfTap(row + "重置按钮"), ElementsAre("达到上限"));
    // One point less than the first level costs.
    CurrentPlayer().NewKJD = 4;
    EXPECT_THAT(ToastsOfTap(row + "升级按钮"), ElementsAre("科技点不足"));
}

TEST_F(PrestigeDialogs, ATechsLabelShowsWhatTheRulesGive) {
    UseTable("kj2", R"([{"Code": "new", "Type": 5, "Description": "+{0}", "Value": 20},
                        {"Code": "reset", "Type": 4, "Description": "+{0}", "Value": 20}])");
    // One tech is missing from the player's list and the other is in it at level 0. For the second
    // the label is not level times Value, which would give +0%.
    Play([](GameFileModel2& player) { player.PlayerKJList = {{"reset", 0}}; });
    game->Tap(kOpen + "转生按钮");
    EXPECT_EQ(game->Text(kRebirth + kRows + "new/描述txt"), "+0%");
    EXPECT_EQ(game->Text(kRebirth + kRows + "new/下一级txt"), "下一级：20%");
    EXPECT_EQ(game->Text(kRebirth + kRows + "reset/描述txt"), "+13%");
}

TEST_F(PrestigeDialogs, ACancelledBoxDoesNothingAndLeavesItsDialogOpen) {
    const struct {
        std::string Dialog, Opener, Box, Cancel;
    } boxes[] = {
        {"转生", "主边框/按钮框/转生按钮", "确认弹出框", "取消按钮btn"},
        {"转生", kRows + "6001/重置按钮", "重置弹出框", "取消"},
        {"轮回", "主边框/按钮框/挑战按钮", "确认弹出框", "取消按钮btn"},
        {"升维", "主边框/按钮框/挑战按钮", "确认弹出框", "取消按钮btn"},
    };
    // Enough points and loops for each box to open, and a tech at level 2 so that there is
    // something to reset.
    PlayVeteran(kWeakShip, [](GameFileModel2& player) {
        player.LHCount = 5;
        player.NewKJD = 5000;
        player.PlayerKJList = {{"6001", 2}};
    });
    const auto progress = [] {
        // PlayerKJList[0] exists because the save above lists one tech.
        const GameFileModel2& player = CurrentPlayer();
        return std::tuple(player.ZSCount, player.NewKJD, player.PlayerKJList[0].Level, Context().FbType);
    };
    const auto before = progress();
    for (const auto& each : boxes) {
        const std::string dialog = each.Dialog + "弹出框";
        const std::string box = dialog + "/" + each.Box;
        game->Tap(kOpen + each.Dialog + "按钮");
        game->Tap(dialog + "/" + each.Opener);
        EXPECT_TRUE(game->Shown(box));
        game->Tap(box + "/按钮框/" + each.Cancel);
        EXPECT_FALSE(game->Shown(box)) << box;
        EXPECT_FALSE(game->Shown(kRebirth + "遮挡")) << box;
        EXPECT_TRUE(game->Shown(dialog)) << box;
        EXPECT_EQ(progress(), before) << box;
        EXPECT_FALSE(game->Shown("广告界面")) << box;
        // Closes this dialog before the next round opens another from the home page.
        game->Tap(dialog);
    }
}

TEST_F(PrestigeDialogs, TheFeeBuysItsFightAlsoWhileAnotherChallengesLastShotIsInFlight) {
    UseTable("fuben", R"([{"Code": "1", "Type": 1, "LimitLevel": 1}])");
    for (const int running : {int{RuneType::Crit}, int{Challenge::DimensionBoss}}) {
        PlayVeteran(kMightyShip, [](GameFileModel2& player) { player.LHCount = 0; });
        // Puts the game into another challenge directly, without that challenge's own dialog or
        // fee.
        Context().FbType = running;
        bool hasFired = false;
        // WaitInSteps asks its condition once more after the loop, so the flag keeps a shot that
        // was heard earlier.
        WaitInSteps(400, 0.01, [&] { return hasFired = hasFired || Holds(game->Sounds(), "音效/attack"); });
        EXPECT_THAT(ChallengeIn("轮回"), IsEmpty());
        // The old enemy must go within 0.2 seconds and the next one appear within 4. The label
        // then tells whether it is the boss that was paid for.
        WaitInSteps(20, 0.01, [&] { return !game->Shown("敌方飞船"); });
        WaitInSteps(400, 0.01, [&] { return game->Shown("敌方飞船"); });
        EXPECT_EQ(game->Text("关卡边框/关卡"), "轮回1BOSS挑战") << running;
    }
}

TEST_F(PrestigeDialogs, ADialogLeftOpenFollowsTheBosssDeath) {
    // Each label depends on something that the boss's death changes: the next fee rises from 500
    // to 1000, the stage falls too low to give points, and the first 轮回 point arrives.
    const struct {
        std::string Button, Label, Text;
    } cases[] = {
        {"轮回按钮", kReincarnation + kInfo + "条件", "挑战需要 1000转生科技点（挑战失败不返还）"},
        {"转生按钮", kRebirth + kInfo + "次数", "今日转生 24/24  可获得科技点：0"},
        {"兑换按钮", "广告商城弹出框/主边框/兑换维度点/次数", "当前轮回点/需要轮回点  1/10"},
    };
    for (const auto& each : cases) {
        PlayVeteran(kMightyShip, [](GameFileModel2& player) { player.LHKJD = player.LHCount = 0; });
        ChallengeIn("轮回");
        // Opened after the challenge has begun, so the boss dies behind the open dialog.
        game->Tap(kOpen + each.Button);
        FightTheBoss();
        EXPECT_EQ(game->Text(each.Label), each.Text);
    }
}

TEST_F(PrestigeDialogs, ABeatenReincarnationBossWipesWhatNoTechKeeps) {
    // Indexed by the level of tech 6201. Each level keeps one thing more: first the ship's level,
    // then the gems, then the stage. Gold drops to 100 in each case.
    const std::tuple<double, int, int, int> left[] = {
        {100, 0, 0, 1}, {100, kMightyShip, 0, 1}, {100, kMightyShip, 1, 1}, {100, kMightyShip, 1, 150}};
    for (int kept = 0; kept < 4; ++kept) {
        PlayVeteran(kMightyShip, [kept](GameFileModel2& player) {
            player.LHCount = 0;
            player.SWKJList = {{"6201", kept}};
        });
        EXPECT_THAT(ChallengeIn("轮回"), IsEmpty());
        FightTheBoss();
        EXPECT_EQ(Holdings(), left[kept]);
        EXPECT_EQ(CurrentPlayer().NewKJD, 500);
        EXPECT_EQ(CurrentPlayer().LHCount, 1);
        EXPECT_EQ(CurrentPlayer().LHKJD, kept + 1);
    }
}

TEST_F(PrestigeDialogs, ABeatenDimensionBossWipesAllButPointsAndTechs) {
    PlayVeteran(kMightyShip, [](GameFileModel2& player) {
        player.LHCount = 5;
        // The same tech that keeps three things through a 轮回 keeps none of them here.
        player.SWKJList = {{"6201", 3}};
    });
    EXPECT_THAT(ChallengeIn("升维"), IsEmpty());
    FightTheBoss();
    EXPECT_EQ(SaveOnDisk().SWCount, 1);
    Play();
    EXPECT_EQ(Holdings(), std::tuple(100, 0, 0, 1));
    EXPECT_EQ(CurrentPlayer().NewKJD, 1000);
    // The next fight asks for 10 loops where the first was open with 5.
    EXPECT_THAT(ChallengeIn("升维"), ElementsAre("轮回次数不足"));
    EXPECT_EQ(game->Text(kDimension + kInfo + "次数"), "升维次数 1     维度点 1");
    EXPECT_EQ(game->Text(kDimension + kInfo + "条件"), "挑战需要 10轮回次数");
    EXPECT_EQ(game->Text(kDimension + "主边框/规则框/规则2"), "规则2：宝石属性指数成长提升  +0.1");
}

TEST_F(PrestigeDialogs, ALostBossFightCostsOnlyTheFeeAndOneStep) {
    PlayVeteran(kWeakShip, [](GameFileModel2& player) {
        player.LHCount = 5;
        player.MonsterIndex = 3;
        // Exactly the fee of the sixth 轮回, which leaves 0. The 升维 fight is still accepted with no
        // points left, so it takes none.
        player.NewKJD = 3000;
    });
    for (const char* loop : {"轮回", "升维"}) {
        EXPECT_THAT(ChallengeIn(loop), IsEmpty());
        EXPECT_EQ(game->Text("主页/顶部框/资源框/科技点/数值"), "0");
        FightTheBoss();
    }
    const GameFileModel2& player = CurrentPlayer();
    EXPECT_EQ(Holdings(), std::tuple(777, kWeakShip, 1, 150));
    // The lost fights set the enemy within the stage back from 3 to 1 and leave both loop counts
    // as they were.
    EXPECT_EQ(std::tuple(player.MonsterIndex, player.LHCount, player.SWCount), std::tuple(1, 5, 0));
    EXPECT_THAT(ChallengeIn("轮回"), ElementsAre("转生科技点不足"));
}

TEST_F(PrestigeDialogs, PastTheLastBossBothDialogsOpenAndRefuse) {
    PlayVeteran(kWeakShip, [](GameFileModel2& player) {
        player.LHCount = 1002;
        player.SWCount = 196;
        // Plenty of points, so a refusal cannot come from the price, and an unchanged sum shows
        // that no fee was taken.
        player.NewKJD = 1000000000;
    });
    for (const std::string loop : {"轮回", "升维"}) {
        EXPECT_THAT(ChallengeIn(loop), ElementsAre("等待更新"));
        EXPECT_EQ(game->Text(loop + "弹出框/" + kInfo + "条件2"), loop + "挑战BOSS 等待更新");
    }
    EXPECT_EQ(CurrentPlayer().NewKJD, 1000000000);
    EXPECT_EQ(Context().FbType, Challenge::None);
}

TEST_F(PrestigeDialogs, EachLoopsPointsBuyItsOwnTechs) {
    PlayVeteran(kWeakShip, [](GameFileModel2& player) {
        player.LHKJD = 9;
        player.SWKJD = 2;
    });
    const std::string row = kReincarnation + kRows + "#0/";
    game->Tap(kOpen + "轮回按钮");
    EXPECT_EQ(game->Text(row + "消耗"), "消耗：1.5");
    game->Tap(row + "升级按钮");
    game->Tap(row + "升级按钮");
    EXPECT_THAT(ToastsOfTap(row + "升级按钮"), ElementsAre("达到最大等级"));
    // The two levels cost 1.5 and 3, so 9 - 4.5 = 4.5 points remain. The third is refused for the
    // cap, not for want of points.
    EXPECT_EQ(game->Text(row + "等级"), "LV.2 / 2");
    EXPECT_EQ(game->Text(kReincarnation + kInfo + "科技点"), "轮回科技点 4.5");

    game->Tap("轮回弹出框");
    game->Tap(kOpen + "升维按钮");
    game->Tap(kDimension + kRows + "#0/升级按钮");
    // The first level took 1 of the 2 points, and the one left does not pay for the second.
    EXPECT_THAT(ToastsOfTap(kDimension + kRows + "#0/升级按钮"), ElementsAre("维度点不足"));
    EXPECT_EQ(game->Text(kDimension + kRows + "#0/描述"), "保留 1 项");
}

TEST_F(PrestigeDialogs, TheAdShopTurnsAdsIntoPointsAndThoseIntoDimensionPoints) {
    const std::string ads = "广告商城弹出框/主边框/兑换轮回点/";
    const std::string points = "广告商城弹出框/主边框/兑换维度点/";
    PlayVeteran(kWeakShip, [](GameFileModel2& player) {
        // The second exchange needs 60 ads and the third 90. The ads are not used up, so the count
        // still reads 60 afterwards.
        player.AdTotalCount = 60;
        player.AdExchangeCount = player.SWExchangeCount = 1;
        player.SWCount = 2;
        // One point short of the 20 needed. The point gained from the ads closes the gap, and the
        // exchange then leaves 0.
        player.LHKJD = 19;
    });
    game->Tap(kOpen + "兑换按钮");
    EXPECT_THAT(ToastsOfTap(points + "兑换按钮"), ElementsAre("轮回点不足"));
    EXPECT_THAT(ToastsOfTap(ads + "兑换按钮"), ElementsAre("获得1轮回点"));
    EXPECT_THAT(ToastsOfTap(ads + "兑换按钮"), ElementsAre("广告次数不足"));
    EXPECT_EQ(game->Text(ads + "次数"), "已观看次数/需要次数  60/90");
    EXPECT_THAT(ToastsOfTap(points + "兑换按钮"), ElementsAre("获得1维度点"));
    // The points are short as well by now, yet the toast names the 升维 count, so that check comes
    // first.
    EXPECT_THAT(ToastsOfTap(points + "兑换按钮"), ElementsAre("升维次数不足"));
    EXPECT_EQ(game->Text(points + "次数"), "当前轮回点/需要轮回点  0/30");
    EXPECT_EQ(CurrentPlayer().SWKJD, 1);
}

TEST_F(PrestigeDialogs, TheMapSwitchHappensOnlyOnceItIsOnTheDisk) {
    PlayVeteran(7, [](GameFileModel2& player) {
        player.MapIndex = 1;
        player.XB = 321;
        player.PlayerKJList = {{"6001", 1}};
    });
    game->Tap(kOpen + "切换按钮");
    const std::string before = SaveStore().CreateSaveText();
    const std::string obstacle = SaveStore().tempSavePath2;
    // A directory with something in it stands where the temporary save has to go, so the write
    // fails.
    std::filesystem::create_directories(obstacle + "/full");
    EXPECT_THAT(ToastsOfTap(kSwitch), ElementsAre("切换2.0失败"));
    // After the failed write the game in memory must be just as it was, and still running.
    EXPECT_EQ(SaveStore().CreateSaveText(), before);
    EXPECT_EQ(Context().State, RunState::Running);

    std::filesystem::remove_all(obstacle);
    EXPECT_THAT(ToastsOfTap(kSwitch), ElementsAre("切换2.0成功"));
    // A switch that succeeds ends the game, and the result is read from the save by a new launch.
    EXPECT_TRUE(game->HasQuit());
    Play();
    const GameFileModel2& player = CurrentPlayer();
    // The switch wipes the holdings, the tech points and the techs, while XB and the number of
    // ships carry over to map 2.
    EXPECT_EQ(Holdings(), std::tuple(100, 0, 0, 1));
    EXPECT_EQ(std::tuple(player.MapIndex, player.SWKJD, player.XB, player.PlayerShipList[0].Num),
              std::tuple(2, 1, 321, 3));
    EXPECT_EQ(player.NewKJD, 0);
    EXPECT_THAT(player.PlayerKJList, IsEmpty());
}

}  // namespace
}  // namespace tolmira
