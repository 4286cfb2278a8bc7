/*
 * Plays absences through the real game and checks what the offline dialog shows, what its two
 * claim buttons pay and what reaches the save. A test starts from PlayStrong, which writes a known
 * save and opens the game, then moves the clock and wakes the engine so that a simulation runs on
 * a worker. game->Away and game->Settle return with that run finished, while Clock::Advance
 * followed by SetPaused(false) leaves it under way, which the tests of interrupted runs rely on. A
 * link-time wrapper around CalcOffline makes the run throw while isRunFailing is set.
 */
#include "engine/Engine.h"
#include "game/battle/Enemy.h"
#include "game/home/OfflineSimulation.h"
#include "play/PlayTest.h"
#include "screens/ads/AdController.h"

namespace {

// While set, every offline run fails.
bool isRunFailing = false;

}  // namespace

// The linker sends the game's call of `tolmira::CalcOffline` here; see CMakeLists.txt.
extern "C" {
// The name holds the mangled form of tolmira::CalcOffline(const OfflineInputs&), with the length
// before each part, as in 11CalcOffline. Renaming the function, its namespace or its parameter
// type changes that form, so both declarations here and the linker option must change with it.
tolmira::OfflineModel __real__ZN7tolmira11CalcOfflineERKNS_13OfflineInputsE(
    const tolmira::OfflineInputs& inputs);

tolmira::OfflineModel __wrap__ZN7tolmira11CalcOfflineERKNS_13OfflineInputsE(
    const tolmira::OfflineInputs& inputs) {
    // Thrown from inside the game's own call, so the fault takes the same way out as a real one in
    // the simulation.
    if (isRunFailing) throw std::runtime_error("a fault");
    return __real__ZN7tolmira11CalcOfflineERKNS_13OfflineInputsE(inputs);
}
}

namespace tolmira {
namespace {

using namespace std::chrono_literals;

const std::string kDialog = "离线弹出框";
// Ends in a slash because a label's name is appended to it; the other paths name whole nodes.
const std::string kLines = kDialog + "/内容框/列表框/";
const std::string kClaim = kDialog + "/内容框/按钮框/领取按钮";
const std::string kAdClaim = kDialog + "/内容框/按钮框/广告领取按钮";

class OfflineDialog : public PlayTest {
protected:
    OfflineDialog() { UseTable("qijian", R"([{"Code": "1001", "Type": 1, "AttributeTypeList": [5]}])"); }

    // A fleet that stays at the first enemy and kills it at once: a fight and a coin each second.
    void PlayStrong(const std::function<void(GameFileModel2&)>& edit = [](GameFileModel2&) {}) {
        // `edit` runs last, so a test can override these values, as those do that set
        // IsMonsterNext to true to move through the stages.
        Play([&edit](GameFileModel2& player) {
            player.PlayerShipList[0].Level = 200000;
            player.PlayerShipList[0].Num = player.PlayerShipList[0].OnNum = 1;
            player.IsMonsterNext = false;
            edit(player);
        });
    }
};

// Ten hours count as eight, which is 28,800 seconds with one fight each. The mining boost keeps
// 30,000 - 28,800 = 1,200 seconds, while the gold boost of 3,600 runs out and leaves the list.
TEST_F(OfflineDialog, ANightAwayIsCappedPaidAndNotPaidAgainAfterARestart) {
    PlayStrong([](GameFileModel2& player) {
        player.LastModifyTime = Clock::Now() - std::chrono::hours(10);
        player.PlayerBufferList = {{BoostType::Gold, 3600}, {BoostType::Mining, 30000}};
        player.EquipmentList.assign(95, {.Id = "old", .Type = 1, .Level = 1, .QualityType = 1});
    });
    EXPECT_EQ(game->Text(kLines + "战斗时间"), "离线时间：8小时0分钟0秒");
    EXPECT_EQ(game->Text(kLines + "战斗次数"), "战斗次数：28800，失败：0次");
    EXPECT_EQ(game->Text(kLines + "金币收益"), "金币收益：4.32万，2倍收益：8.64万");
    int gained = 0, dropped = 0;
    // Both numbers must parse, or the checks below would compare the zeros they start with.
    ASSERT_EQ(
        std::sscanf(game->Text(kLines + "宝石收益").c_str(), "获得宝石%d个，丢弃%d个", &gained, &dropped), 2);
    // The drop count varies, so it gets a margin around one gem in ten fights. The number kept is
    // exact: 95 gems are in the bag and 5 more fill it to 100.
    EXPECT_NEAR(gained, 2880, 300);
    EXPECT_EQ(gained - dropped, 5);
    ASSERT_EQ(CurrentPlayer().PlayerBufferList.size(), 1U);
    EXPECT_EQ(CurrentPlayer().PlayerBufferList[0].Time, 1200);

    // A tap on the dialog itself must not close it, or the claim button would be gone for the next
    // line.
    game->Tap(kDialog);
    EXPECT_THAT(ToastsOfTap(kClaim), ElementsAre("领取金币：4.32万"));
    EXPECT_FALSE(game->Shown("弹出层"));
    Play();
    EXPECT_FALSE(game->Shown(kDialog));
    EXPECT_EQ(CurrentPlayer().NewJB, 43200);
    EXPECT_EQ(CurrentPlayer().CountBagGems(), 100);
}

TEST_F(OfflineDialog, AShortAbsenceOrAClockSetBackGivesAndTakesNothing) {
    PlayStrong([](GameFileModel2& player) { player.PlayerBufferList = {{BoostType::Mining, 100}}; });
    // One second short of a minute, and a clock set back by two hours. Neither may use up the
    // boost or add to it.
    for (const double seconds : {59, -7200}) {
        game->Away(seconds);
        EXPECT_FALSE(game->Shown(kDialog));
    }
    EXPECT_EQ(CurrentPlayer().PlayerBufferList.at(0).Time, 100);
    // Exactly 60 seconds already counts as an absence.
    game->Away(60);
    EXPECT_EQ(game->Text(kLines + "战斗时间"), "离线时间：0小时1分钟0秒");
}

// Each kill skips 100,000 enemies, and so some thousands of stages.
TEST_F(OfflineDialog, ALevelFarPastItsCapIsPaidAsTheRulesSay) {
    PlayStrong([](GameFileModel2& player) {
        player.IsMonsterNext = true;
        for (const char* code : {"6201", "6202", "6203", "6204", "6205"})
            player.SWKJList.push_back({.Code = code, .Level = 100'000});
    });
    game->Away(1000);
    // One fight of the 1,000 is won, and that single win must carry the stage past 5,000.
    EXPECT_EQ(game->Text(kLines + "战斗次数"), "战斗次数：1000，失败：999次");
    game->Tap(kClaim);
    EXPECT_GT(CurrentPlayer().MonsterLevel, 5'000);
    EXPECT_GT(CurrentPlayer().NewJB, 0);
    EXPECT_THAT(LogText(), Not(HasSubstr("The offline simulation failed")));
}

TEST_F(OfflineDialog, AnAdDoublesTheGoldOnlyWhenWatchedAndOnlyOnce) {
    PlayStrong();
    game->Away(1000);
    game->Tap(kAdClaim);
    // Closing the ad early pays nothing and leaves the offer open, so the second tap can still
    // earn the double: 500 for 1,000 seconds, times two.
    game->Tap("广告界面/关闭按钮");
    EXPECT_EQ(CurrentPlayer().NewJB, 0);
    game->Tap(kAdClaim);
    game->Wait(5);
    EXPECT_THAT(game->Toasts(), ElementsAre("领取金币：1,000"));
    // The main loop wrote the plain claim less than four seconds ago; a kill now must not lose the ad.
    EXPECT_EQ(SaveOnDisk().NewJB, CurrentPlayer().NewJB);

    const BigValue gold = CurrentPlayer().NewJB;
    // Reports the video as complete a second time, with no claim left to double.
    game->Find("游戏主页").GetComponent<AdController>().OnVideoComplete();
    EXPECT_EQ(CurrentPlayer().NewJB, gold);
}

TEST_F(OfflineDialog, TheAdIsFreeAfterTheDaysTwentyUntilMidnight) {
    const auto twentyAdsToday = [](GameFileModel2& player) {
        player.PlayerRecordList = {{RecordType::RewardedAd, 20, true}};
    };
    PlayStrong(twentyAdsToday);
    game->Away(100);
    EXPECT_EQ(game->Text(kAdClaim + "/文本"), "广告领取(限免)");
    EXPECT_THAT(ToastsOfTap(kAdClaim), ElementsAre("领取金币：100"));
    // 100 + 43,090 seconds is ten short of twelve hours, so midnight falls within the next
    // Wait(12) and the label must change while the dialog is on show.
    game->Away(12 * 3600 - 110);
    EXPECT_EQ(game->Text(kAdClaim + "/文本"), "广告领取(限免)");
    game->Wait(12);
    EXPECT_EQ(game->Text(kAdClaim + "/文本"), "广告领取");

    // Here the day changes during the absence itself, so the twenty ads belong to yesterday when
    // the dialog opens.
    CurrentPlayer().PlayerRecordList = {{RecordType::RewardedAd, 20, true}};
    game->Away(24 * 3600);
    EXPECT_EQ(game->Text(kAdClaim + "/文本"), "广告领取");
}

TEST_F(OfflineDialog, AnUnclaimedResultIsPaidBeforeTheNextAbsenceGoesOnFromIt) {
    PlayStrong([](GameFileModel2& player) { player.IsMonsterNext = true; });
    game->Away(100);
    EXPECT_EQ(game->Text(kLines + "关卡"), "推进关卡10层");
    // The second absence first pays out the open result, then starts from stage 11. Its dialog
    // counts its own 200 seconds, not 300, and at ten fights a stage they add 20 stages: 11 + 20 =
    // 31.
    game->Away(200);
    EXPECT_THAT(game->Toasts(), ElementsAre("领取金币：56"));
    EXPECT_EQ(game->Text(kLines + "战斗时间"), "离线时间：0小时3分钟20秒");
    game->Tap(kClaim);
    EXPECT_EQ(CurrentPlayer().MonsterLevel, 31);
    EXPECT_EQ(CurrentPlayer().CurrentMaxMonsterLevel, 31);
}

TEST_F(OfflineDialog, ClosingTheWindowPaysAnUnclaimedResultOnce) {
    PlayStrong([](GameFileModel2& player) { player.IsMonsterNext = true; });
    game->Away(100);
    // Play destroys the running game before it opens the next one, and that is the closing under
    // test.
    Play();
    EXPECT_EQ(CurrentPlayer().MonsterLevel, 11);
    EXPECT_GT(CurrentPlayer().NewJB, 0);
    EXPECT_FALSE(game->Shown("离线弹出框"));
}

TEST_F(OfflineDialog, HoweverTheProcessEndsAnAbsenceIsPaidOnce) {
    const auto wake = [] {
        Clock::Advance(1000s);
        Engine::Current().SetPaused(false);
    };
    // Each entry brings the game to one moment at which it may end. Gold and SecondsAway are the
    // totals expected after the next launch; by default 1,000 seconds pay 500.
    const struct {
        const char* Name;
        std::function<void()> Reach;
        int Gold = 500;
        int SecondsAway = 1000;
    } moments[] = {
        {"woken, before the next frame", [] { Clock::Advance(1000s); }},
        {"while the worker runs", wake},
        {"on show", [&] { game->Away(1000); }},
        {"on show, in the background",
         [&] {
             game->Away(1000);
             Engine::Current().SetPaused(true);
             Clock::Advance(1000s);
         },
         1000, 2000},
        {"doubled",
         [&] {
             game->Away(1000);
             // With twenty ads on record the button pays at once, so the double is in place
             // without waiting for a video.
             CurrentPlayer().PlayerRecordList = {{RecordType::RewardedAd, 20, true}};
             game->Tap(kAdClaim);
         },
         1000},
        {"asleep again while the worker ran",
         [&] {
             // The second wake comes while the first run is under way, so 2,000 seconds must be
             // counted in all.
             wake();
             wake();
             game->Settle();
         },
         1000, 2000},
    };
    for (const auto& moment : moments) {
        for (const bool isKilled : {false, true}) {
            SCOPED_TRACE(moment.Name + std::string(isKilled ? ", killed" : ", closed"));
            PlayStrong([](GameFileModel2& player) {
                player.NewJB = 0;
                player.PlayerBufferList = {{BoostType::Attack, 3000}};
            });
            moment.Reach();
            if (isKilled) SaveStore().SaveFileNew(true);  // the main loop's last write
            // Closing the game may write the save too. Putting this text back afterwards leaves
            // the disk as a killed process would.
            const std::string beforeClosing = Files::Read(SavePath());
            game.reset();
            if (isKilled) Files::Replace(SavePath(), beforeClosing);

            Play();
            // Depending on the moment, the pay is already in the save or still waits in a dialog.
            // The sum must be the same either way, and the attack boost shows how many seconds
            // were charged.
            if (game->Shown(kClaim)) game->Tap(kClaim);
            EXPECT_EQ(CurrentPlayer().NewJB, moment.Gold);
            EXPECT_EQ(CurrentPlayer().PlayerBufferList.at(0).Time, 3000 - moment.SecondsAway);
        }
    }
}

TEST_F(OfflineDialog, TheSaveHoldsAResultOnShowPaidWhileTheClaimStaysOpen) {
    PlayStrong();
    game->Away(1000);
    game->Wait(4);
    // The save is ahead of the running game by the unclaimed 500. The margin covers kills between
    // the last write and this check.
    EXPECT_NEAR(SaveOnDisk().NewJB.ToDouble(), CurrentPlayer().NewJB.ToDouble() + 500, 4);
    game->Tap(kAdClaim);
    game->Wait(10);
    // The doubled claim replaces the 500 already in the save: 1,000, not 1,500. The margin of 14
    // is the 4 + 10 seconds played.
    EXPECT_NEAR(SaveOnDisk().NewJB.ToDouble(), 1000, 14);
}

TEST_F(OfflineDialog, AMinutesGapIsAnAbsenceAndAShorterOneIsPlayed) {
    PlayStrong();
    game->Stall(30, 0);
    EXPECT_FALSE(game->Shown(kDialog));
    EXPECT_GT(CurrentPlayer().NewJB, 10);  // in one long frame no shot would land
    // Either argument alone makes an absence once it reaches a minute: 3,600 in the second here,
    // 60 in the first below.
    game->Stall(0, 3600);
    EXPECT_EQ(game->Text(kLines + "战斗时间"), "离线时间：1小时0分钟0秒");
    game->Stall(60, 0);
    EXPECT_EQ(game->Text(kLines + "战斗时间"), "离线时间：0小时1分钟0秒");
}

TEST_F(OfflineDialog, ReturningAgainBeforeASaveCountsTheAbsenceOnce) {
    PlayStrong([](GameFileModel2& player) { player.PlayerBufferList = {{BoostType::Mining, 1000}}; });
    Clock::Advance(std::chrono::seconds(100));
    Engine::Current().SetPaused(false);
    EXPECT_TRUE(game->Shown(kDialog + "/内容框/loading"));
    EXPECT_FALSE(game->Shown(kClaim));
    // Woken once more during the run and once after it. The 100 seconds must still be charged
    // once: 50 gold, and 1,000 - 100 = 900 seconds of boost.
    Engine::Current().SetPaused(false);
    game->Settle();
    Engine::Current().SetPaused(false);
    game->Settle();
    game->Tap(kClaim);
    EXPECT_EQ(CurrentPlayer().NewJB, 50);
    EXPECT_EQ(CurrentPlayer().PlayerBufferList.at(0).Time, 900);
}

TEST_F(OfflineDialog, AnAdRebirthsRewardLeavesTheEarningsOnShow) {
    PlayStrong([](GameFileModel2& player) { player.MonsterLevel = 150; });
    game->Tap("主页页面/功能区/转生按钮");
    game->Tap("转生弹出框/主边框/按钮框/广告转生按钮");
    // The absence falls in the middle of the ad, whose reward then arrives while the offline
    // dialog is open.
    game->Away(100);
    game->Wait(5);
    EXPECT_EQ(CurrentPlayer().ZSCount, 1);
    EXPECT_TRUE(game->Shown(kClaim));
}

TEST_F(OfflineDialog, ABossKilledBehindItResetsTheEarningsToo) {
    for (const bool isStillSimulating : {false, true}) {
        SCOPED_TRACE(isStillSimulating);
        PlayStrong([](GameFileModel2& player) {
            player.IsMonsterNext = true;
            player.NewKJD = 500;
            player.LHCount = 0;
        });
        game->Tap("主页页面/功能区/轮回按钮");
        game->Tap("轮回弹出框/主边框/按钮框/挑战按钮");
        game->Tap("轮回弹出框/确认弹出框/按钮框/确认按钮btn");
        game->Wait(1.2);
        Clock::Advance(std::chrono::minutes(10));
        Engine::Current().SetPaused(false);
        if (!isStillSimulating) game->Settle();
        // Enough damage to kill the boss at once, with the result either on show or still being
        // worked out.
        game->Find("敌方飞船").GetComponent<Enemy>().TakeDamage(BigValue::Parse("1E9999"), false, 0);
        game->Settle();

        // The earnings are paid first and then wiped with everything else, so the toast appears
        // although the gold ends at the 100 of a fresh start.
        EXPECT_THAT(game->Toasts(), ElementsAre(HasSubstr("领取金币")));
        EXPECT_FALSE(game->Shown(kDialog));
        EXPECT_EQ(CurrentPlayer().LHCount, 1);
        EXPECT_EQ(CurrentPlayer().MonsterLevel, 1);
        EXPECT_EQ(CurrentPlayer().NewJB, 100);
        EXPECT_THAT(CurrentPlayer().EquipmentList, IsEmpty());
    }
}

TEST_F(OfflineDialog, AFailedRunChangesNothingAndQuittingDuringOneIsClean) {
    PlayStrong([](GameFileModel2& player) { player.PlayerBufferList = {{BoostType::Mining, 1000}}; });
    isRunFailing = true;
    game->Away(100);
    // The flag outlives the test, and the run started below must not fail.
    isRunFailing = false;
    EXPECT_FALSE(game->Shown("弹出层"));
    EXPECT_THAT(LogText(), HasSubstr("offline simulation failed: a fault"));
    EXPECT_THAT(game->Toasts(), ElementsAre("离线收益计算失败"));
    EXPECT_EQ(CurrentPlayer().PlayerBufferList.at(0).Time, 1000);

    Clock::Advance(std::chrono::hours(8));
    Engine::Current().SetPaused(false);
    EXPECT_TRUE(game->Shown(kDialog + "/内容框/loading"));
    // The dialog still shows its loading sign, so the game is destroyed with the run unfinished;
    // no promise may be left pending.
    game.reset();
    EXPECT_EQ(pendingPromises, 0);
}

}  // namespace
}  // namespace tolmira
