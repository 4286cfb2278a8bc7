/*
 * Plays the mining page against small tables of ships and planets, chosen so that ore, gold and
 * energy come out as exact numbers. Open prepares the save and shows the page, taps then send or
 * recall teams, and time passes in two ways: Wait runs the game's frames, while Clock::Advance
 * moves the clock without running any. Many tests rest on that difference, since the page settles
 * elapsed time only when it runs or is opened.
 */
#include "engine/Component.h"
#include "play/PlayTest.h"

namespace tolmira {
namespace {

using namespace std::chrono_literals;
using Edit = std::function<void(GameFileModel2&)>;

const std::string kShips = "采矿页面/列表框/矿船列表/";
const std::string kPlanets = "采矿页面/列表框/星球列表/Viewport/Content";
// A planet's node is named by its code and index, so this path and the next stop matching once a
// refresh has replaced the copper planet with a silver one.
const std::string kFirst = kPlanets + "/4001_0/";
const std::string kLast = kPlanets + "/4001_14/";
const std::string kEnergy = "采矿页面/列表框/顶部数据/能量值/文本";
const std::string kTop = "采矿页面/列表框/顶部数据/按钮框/";
const std::string kTeam = "采矿弹出框/派遣框/列表框/视图/Viewport/Content/";
const std::string kTeamSize = "采矿弹出框/派遣框/采矿舰队数量/文本";
const std::string kSend = "采矿弹出框/派遣框/按钮框/派遣按钮";
const std::string kForStarCoins = "矿星刷新弹出框/内容框/按钮框/星币刷新";
const std::string kForAd = "矿星刷新弹出框/内容框/按钮框/广告刷新";
// The buttons of the first group take ships off the team, though their names carry a plus as those
// of the second group do.
const std::string kOneFewer = "/按钮框1/+1按钮";
const std::string kClear = "/按钮框1/+5按钮";
const std::string kOneMore = "/按钮框2/+1按钮";
const std::string kAddAll = "/按钮框2/+5按钮";

// A team that mines 2 ore a second.
void Mine(PlayerXqModel2& planet) {
    // The rate comes from ship 3002 in the table that Open sets. The ship is not taken from the
    // idle ones, so it adds one to those owned.
    planet.IsCollect = true;
    planet.ShipList = {{"3002", 1}};
    planet.StartTime = planet.LastUpdateTime = Clock::Now();
}

class MiningPage : public PlayTest {
protected:
    // The save holds copper planets of 50000, and every fresh planet is silver.
    void Open(const Edit& edit = [](GameFileModel2&) {}) {
        UseTable("ckship", R"([{"Code": "3001", "Name": "小艇", "CKRate": 1.5, "JB": 5},
                               {"Code": "3002", "Name": "大船", "CKRate": 2, "JB": 25000}])");
        // The rate is the weight of a kind in the draw, and only 4002 has one above zero, so
        // refreshes are predictable.
        UseTable("xq", R"([{"Code": "4001", "Type": 1, "Num": 100, "Rate": 0},
                           {"Code": "4002", "Type": 2, "Num": 100, "Rate": 9999999},
                           {"Code": "4003", "Type": 3, "Num": 100, "Rate": 0},
                           {"Code": "4004", "Type": 4, "Num": 100, "Rate": 0}])");
        Play([&](GameFileModel2& player) {
            // The index is read before the assignment replaces the planet, so each keeps its own
            // place.
            for (PlayerXqModel2& planet : player.PlayerXqList)
                planet = {"4001", planet.Index, 7, 50000, 50000};
            player.PlayerCkShipList = {{"3001", 5}, {"3002", 8}};
            // Runs last, so a test can override any of the values set above.
            edit(player);
        });
        game->Tap("采矿按钮");
    }

    std::vector<std::string> Refresh(const std::string& choice) {
        // Opens the dialog and returns the toasts of the tapped choice. The dialog may stay open
        // afterwards, which some tests use to tap again.
        game->Tap(kTop + "刷新按钮");
        return ToastsOfTap(choice);
    }
};

TEST_F(MiningPage, ATeamIsSentMinesThroughARestartAndBringsItsOreHome) {
    Open();
    EXPECT_EQ(game->Text(kLast + "星球名称"), "铜矿星[7]");
    game->Tap(kLast + "派遣按钮");
    EXPECT_EQ(game->Text(kTeamSize), "当前队伍可派遣 <b><color=orange>0/10</color></b> 艘矿船");
    game->Tap(kTeam + "3002" + kOneMore);
    // Five ships at 1.5 and one at 2 mine 9.5 a second, hence the 28.5 after three seconds below.
    game->Tap(kTeam + "3001" + kAddAll);
    game->Tap(kSend);
    EXPECT_FALSE(game->Shown("弹出层"));
    EXPECT_EQ(game->Text(kEnergy), "能量值：140/150");
    EXPECT_EQ(game->Text("采矿页面/标题框/队列/文本"), "队列 1/3");
    // The numbers are idle ships, ships out and the limit.
    EXPECT_EQ(game->Text(kShips + "3002/属性/数量txt"), "<b>数量</b>：7/1/10");
    EXPECT_EQ(game->Text(kLast + "矿船数量"), "6");
    game->Wait(3);
    EXPECT_EQ(game->Text(kLast + "已采集数量"), "28.5");
    EXPECT_EQ(game->Text(kLast + "采集时间"), "3s");

    Play();
    // Two hours at 9.5 a second would give 68400, more than the planet holds, so the team brings
    // home the 50000 and no more.
    Clock::Advance(2h);
    game->Tap("采矿按钮");
    game->Wait(1);
    EXPECT_EQ(game->Text(kLast + "储备量"), "0/5万");
    game->Tap(kLast + "撤回按钮");
    EXPECT_EQ(game->Text("主页/顶部框/矿石框/铜/数值"), "5万");
    EXPECT_EQ(game->Text(kTop + "等级边框/文本"), "采矿LV.0\n经验：5/10");
    EXPECT_EQ(game->Text(kShips + "3001/属性/数量txt"), "<b>数量</b>：5/0/10");
    EXPECT_EQ(game->Text(kLast + "已采集数量"), "-");
    EXPECT_TRUE(game->Shown(kLast + "派遣按钮"));
}

TEST_F(MiningPage, ARecallPaysWhatIsShownButNeverForfeitsAnAbsence) {
    Open([](GameFileModel2& player) {
        Mine(player.PlayerXqList[0]);
        Mine(player.PlayerXqList[14]);
    });
    game->Wait(3);
    // No frame runs after this, so the page still shows 6 when the team is recalled. The recall
    // pays those 6 and not the 16 that the clock would give.
    Clock::Advance(5s);
    game->Tap(kLast + "撤回按钮");
    EXPECT_EQ(CurrentPlayer().Tong, 6);

    game->Tap("主页按钮");
    Clock::Advance(10min);
    // Opening the page settles the absence first, so the recall right after it pays the whole
    // time: 3, 5 and 600 seconds at 2 each.
    game->Tap("采矿按钮");
    game->Tap(kFirst + "撤回按钮");
    EXPECT_EQ(CurrentPlayer().Tong, 6 + 2 * 608);
}

TEST_F(MiningPage, BoostedSecondsPayDoubleAndNoOthersDo) {
    // Pass lets the given seconds go by in its own way, and Boosted is how many of them count
    // twice. The ten hours away are mined in full, but only eight of them are boosted.
    const struct {
        const char* Name;
        double BoostSeconds;
        std::function<void()> Pass;
        double Seconds, Boosted;
    } cases[] = {
        {"it ends in play", 36, [&] { game->Wait(100); }, 100, 36},
        {"it ends during an absence", 3600, [&] { game->Away(7200); }, 7200, 3600},
        {"an absence uses eight hours of it", 86400, [&] { game->Away(36000); }, 36000, 28800},
        {"it ends while the game is closed", 3600,
         [&] {
             game.reset();
             Clock::Advance(2h);
             Play();
         },
         7200, 3600},
    };
    for (const auto& boost : cases) {
        SCOPED_TRACE(boost.Name);
        UseTable("product", R"([{"Code": "boost", "Type": 3, "PriceType": 2, "Limit": 9, "Num": )" +
                                std::to_string(boost.BoostSeconds / 3600) + "}]");
        Open([](GameFileModel2& player) {
            // Removes any boost already in the save, so that the bought one is the only one
            // counted.
            player.PlayerBufferList.clear();
            // Enough ore that the planet does not run out and cut the sums short.
            player.PlayerXqList[0].LeftNum = 1e9;
            Mine(player.PlayerXqList[0]);
            // These 5000 seconds passed before the purchase, so the boost must not reach back and
            // double them.
            player.PlayerXqList[0].LastUpdateTime = Clock::Now() - 5000s;
        });
        game->Tap("商店按钮");
        game->Tap("boost/购买按钮");
        boost.Pass();
        // The dialog appears only after an absence, and would cover the tabs if it were not
        // closed.
        if (game->Shown("离线弹出框")) game->Tap("离线弹出框/内容框/按钮框/领取按钮");
        game->Tap("采矿按钮");
        game->Wait(1);
        // The final second of waiting is doubled too if the boost is still running. The first case
        // gives 2 * (5001 + 100 + 36) = 10274. In the third the boost lasts, which adds one more
        // second.
        const double boosted = boost.Boosted + (CurrentPlayer().HasBoost(BoostType::Mining) ? 1 : 0);
        EXPECT_EQ(CurrentPlayer().PlayerXqList[0].CurrentCollectNum, 2 * (5001 + boost.Seconds + boosted));
    }
}

TEST_F(MiningPage, ShipsCostExactGoldAndThoseOutCountTowardTheLimit) {
    Open([](GameFileModel2& player) {
        player.NewJB = BigValue::Parse("5E4");
        player.PlayerCkShipList = {{"3002", 8}};
        Mine(player.PlayerXqList[0]);
    });
    EXPECT_EQ(game->Text(kShips + "3002/属性/建造txt"), "<b>价格</b>：2.5万/艘");
    game->Tap(kShips + "3002/按钮框/购买按钮");
    // Eight idle ships, one out and one bought make ten. The 25000 gold left would pay for
    // another, so it is the limit that refuses.
    EXPECT_THAT(ToastsOfTap(kShips + "3002/按钮框/购买按钮"), ElementsAre("达到上限"));
    game->Tap(kShips + "3001/按钮框/购买按钮");
    // With 24995 gold left and the limit still reached, the message speaks of gold, so the price
    // is checked before the limit.
    EXPECT_THAT(ToastsOfTap(kShips + "3002/按钮框/购买按钮"), ElementsAre("金币不足"));
    EXPECT_EQ(game->Text(kShips + "3001/属性/数量txt"), "<b>数量</b>：1/0/10");
    EXPECT_EQ(game->Text(kShips + "3002/属性/数量txt"), "<b>数量</b>：9/1/10");
    EXPECT_EQ(CurrentPlayer().NewJB, 24995);
    // 24995 is shown as 2.49 and not 2.5 ten-thousands: the amount is cut off, never rounded up to
    // gold that the player lacks.
    EXPECT_EQ(game->Text("主页/顶部框/资源框/金币/数值"), "2.49万");
}

TEST_F(MiningPage, EnergyComesInWholeMinutesAndThoseSpentFullStillCount) {
    Open([](GameFileModel2& player) { player.CKNL = 140; });
    // Brings the clock to 59 seconds after the next wait and to a full minute after the one
    // following, which is when the point arrives.
    Clock::Advance(58s);
    game->Wait(1);
    EXPECT_EQ(game->Text(kEnergy), "能量值：140/150");
    game->Wait(1);
    EXPECT_EQ(game->Text(kEnergy), "能量值：141/150");

    // The first absence fills the energy from 141 to its limit of 150. The second passes entirely
    // at the limit and seems to give nothing.
    for (const auto absence : {25min, 3min}) {
        game->Tap("主页按钮");
        Clock::Advance(absence);
        game->Tap("采矿按钮");
        EXPECT_EQ(game->Text(kEnergy), "能量值：150/150");
    }
    game->Tap(kFirst + "派遣按钮");
    game->Tap(kTeam + "3001" + kOneMore);
    game->Tap(kSend);
    game->Wait(1);
    // Sending the team leaves 140, and the three minutes spent at the limit are then credited.
    EXPECT_EQ(game->Text(kEnergy), "能量值：143/150");
}

TEST_F(MiningPage, AClockSetBackGrantsNothingAndTakesNothing) {
    Open([](GameFileModel2& player) {
        player.CKNL = 100;
        player.XQXbUpdateCount = 2;
        Mine(player.PlayerXqList[0]);
    });
    game->Wait(2);
    // Sets the clock back a day. Until it catches up, the mined time shows as 0 while the ore
    // already mined stays.
    game->Away(-24 * 3600);
    game->Wait(2);
    EXPECT_EQ(game->Text(kFirst + "采集时间"), "0s");
    EXPECT_EQ(game->Text(kFirst + "已采集数量"), "4");

    Clock::Advance(24h);
    game->Wait(1);
    // Five seconds of waiting in all make 10 ore, so the jump back and forth neither paid nor cost
    // anything. The day's refresh count and the planets have not been renewed either.
    EXPECT_EQ(game->Text(kFirst + "已采集数量"), "10");
    EXPECT_EQ(CurrentPlayer().CKNL, 100);
    EXPECT_EQ(CurrentPlayer().XQXbUpdateCount, 2);
    EXPECT_TRUE(game->Shown(kLast + "派遣按钮"));
}

TEST_F(MiningPage, TheTeamIsBoundByIdleShipsAndItsSize) {
    Open();
    game->Tap(kFirst + "派遣按钮");
    // The steps build on one another. Five small ships leave room for five of the eight large ones
    // in a team of ten, so adding all stops at 5. The toast tells which bound was hit, the idle
    // ships or the size of the team.
    const struct {
        std::string Code, Button, Count, Toast;
    } steps[] = {
        {"3001", kOneFewer, "0/5", ""},
        {"3001", kOneMore, "1 /5", ""},
        {"3001", kAddAll, "5 /5", ""},
        {"3001", kAddAll, "5 /5", "超过最大数量"},
        {"3001", kOneMore, "5 /5", "超过最大数量"},
        {"3002", kOneMore, "1 /8", ""},
        {"3002", kAddAll, "5 /8", ""},
        {"3002", kOneMore, "5 /8", "单次派遣矿船超过上限[10]"},
        {"3001", kClear, "0 /5", ""},
        {"3002", kOneFewer, "4 /8", ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Code + step.Button + " to " + step.Count);
        const std::vector<std::string> toasts = ToastsOfTap(kTeam + step.Code + step.Button);
        EXPECT_EQ(toasts.empty() ? "" : toasts[0], step.Toast);
        EXPECT_EQ(game->Text(kTeam + step.Code + "/数量"), step.Count);
    }
    EXPECT_EQ(game->Text(kTeamSize), "当前队伍可派遣 <b><color=red>4/10</color></b> 艘矿船");

    // Closing the dialog drops the chosen ships, so the reopened one has nobody to send.
    game->Tap("采矿弹出框");
    game->Tap(kFirst + "派遣按钮");
    EXPECT_THAT(ToastsOfTap(kSend), ElementsAre("请选择采矿飞船"));
}

TEST_F(MiningPage, ADispatchNeedsEnergyAndAFreeQueue) {
    Open([](GameFileModel2& player) {
        player.CKNL = 9;
        // Occupies all three queues. With energy at 9 both conditions fail, and energy is the one
        // reported first.
        std::for_each_n(player.PlayerXqList.begin(), 3, Mine);
    });
    game->Tap(kLast + "派遣按钮");
    game->Tap(kTeam + "3001" + kOneMore);
    EXPECT_THAT(ToastsOfTap(kSend), ElementsAre("能量不足10点"));
    Clock::Advance(1min);
    game->Wait(1);
    EXPECT_THAT(ToastsOfTap(kSend), ElementsAre("采矿队列不足"));
    // The refused dispatch spent neither energy nor ships.
    EXPECT_EQ(CurrentPlayer().CKNL, 10);
    EXPECT_EQ(CurrentPlayer().PlayerCkShipList[0].Num, 5);
}

TEST_F(MiningPage, TheTimedRefreshKeepsMinedPlanetsAndOutdatesAnOpenDialog) {
    Open([](GameFileModel2& player) {
        Mine(player.PlayerXqList[0]);
        // The replacement will have the same code and index, so the open dialog must notice the
        // refresh by something other than the planet's name.
        player.PlayerXqList[14].Code = "4002";  // the kind that will replace it
    });
    game->Tap(kPlanets + "/4002_14/派遣按钮");
    game->Tap(kTeam + "3001" + kOneMore);
    Clock::Advance(4h - 2s);
    game->Wait(1);
    EXPECT_EQ(game->Text(kTop + "刷新倒计时"), "00时00分01秒");
    game->Wait(1);
    EXPECT_THAT(ToastsOfTap(kSend), ElementsAre("星球已刷新，请关闭重新派遣"));
    EXPECT_EQ(game->Children(kPlanets).size(), 15);
    EXPECT_TRUE(game->Shown(kFirst + "撤回按钮"));
    // An idle planet was replaced with a silver one, while the mined one above kept its code and
    // its team.
    EXPECT_EQ(game->Children(kPlanets).at(13), "4002_13");
}

TEST_F(MiningPage, HidingThePageInTheMiddleOfARefreshDoesNotBlockDispatches) {
    Open();
    // Stands in for a tap on another tab in the one frame that the refresh lasts.
    struct Leaver : Component {
        void OnFrame(double) override {
            // The flag is up only while the refresh is running. Hiding the page then must not
            // leave it set, or later dispatches would stay blocked.
            if (Context().IsCkRefresh) Self().Hide();
        }
    };
    game->Find("采矿页面").AddComponent<Leaver>();
    Clock::Advance(4h);
    game->Wait(2);
    // Proves that the refresh was caught in the act. Without it the dispatch below would show
    // nothing.
    ASSERT_FALSE(game->Shown("采矿页面"));

    game->Tap("采矿按钮");
    // Addressed by position, since the refresh has changed the planet's name.
    game->Tap(kPlanets + "/#0/派遣按钮");
    game->Tap(kTeam + "3001" + kOneMore);
    EXPECT_THAT(ToastsOfTap(kSend), IsEmpty());
}

TEST_F(MiningPage, PaidRefreshesRunOutOneKindAtATimeAndReturnAtMidnight) {
    // Puts the game 30 seconds before midnight. The waits of 5 and 26 seconds below then cross it,
    // with one second to spare.
    Clock::Advance(12h - 30s);
    Open([](GameFileModel2& player) {
        player.XB = 19;
        // One refresh of each kind is left out of five.
        player.XQXbUpdateCount = player.XQAdUpdateCount = 4;
    });
    Refresh(kForAd);
    // The ad has to run first, so the planets are still the old ones until the wait is over.
    EXPECT_EQ(game->Children(kPlanets)[0], "4001_0");
    game->Wait(5);
    EXPECT_EQ(game->Children(kPlanets)[0], "4002_0");
    EXPECT_EQ(game->Text(kTop + "刷新按钮/文本"), "刷新（9/10）");
    EXPECT_THAT(Refresh(kForAd), ElementsAre("达到上限"));
    EXPECT_EQ(game->Text(kForAd + "/文本"), "广告刷新 5 / 5");

    // The dialog is still open from the refused ad. This costs 10 of the 19 star coins and starts
    // the four hours anew.
    game->Tap(kForStarCoins);
    EXPECT_EQ(game->Text("主页/顶部框/资源框/星币/数值"), "9");
    EXPECT_EQ(game->Text(kTop + "刷新倒计时"), "04时00分00秒");
    // Both kinds are used up now, so the button refuses without offering a choice.
    EXPECT_THAT(ToastsOfTap(kTop + "刷新按钮"), ElementsAre("达到上限"));

    game->Wait(26);
    // Past midnight the counts are back at 0, and now the 9 star coins are what is lacking.
    EXPECT_THAT(Refresh(kForStarCoins), ElementsAre("星币不足10"));
    EXPECT_EQ(game->Text(kForStarCoins + "/文本"), "星币刷新 0 / 5");
}

TEST_F(MiningPage, TheShippedShipsAndTheHelpAreWithinReach) {
    // Uses Play and not Open, so that the tables are the game's own and every ship kind in them
    // must have a buy button that can be reached.
    Play();
    game->Tap("采矿按钮");
    for (const CKShipModel& kind : Context().CKShipList)
        EXPECT_TRUE(game->CanTap(game->Find(kShips + kind.Code + "/按钮框/购买按钮"))) << kind.Code;
    game->Tap("采矿页面/标题框/帮助");
    game->Tap("采矿帮助弹出框");
    EXPECT_FALSE(game->Shown("弹出层"));
}

}  // namespace
}  // namespace tolmira
