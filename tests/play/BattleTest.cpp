/*
 * Fights battles in the running game and checks them on the screen and in the player record. A
 * test first replaces the tables it needs, then calls Play, whose callback edits the player before
 * the fight, and then passes game time by fixed waits or until a condition holds. An enemy of
 * stage 1 has 6 hit points and pays 1 gold, so the flagship needs three shots of 2 for a kill, and
 * many expected numbers follow from that.
 */
#include <algorithm>

#include "core/Random.h"
#include "play/PlayTest.h"

namespace tolmira {
namespace {

const std::string kStage = "战斗框/关卡边框/关卡";
const std::string kHitPoints = "战斗框/血量框/血量/文本";
const std::string kAutoAdvance = "战斗框/战斗倒计时/自动关卡";

class Battle : public PlayTest {
protected:
    // A flagship with no bonus: on its own it deals 2 damage a second.
    Battle() { UseTable("qijian", R"([{"Code": "1001", "Name": "试验号", "Type": 1}])"); }

    // Gives up after 8000 steps of 0.025, or 200 in all. The steps are fine so that a test sees
    // the state just after its condition first holds, before the next volley or enemy changes it.
    void WaitUntil(const std::function<bool()>& isReached) { WaitInSteps(8000, 0.025, isReached); }

    static void Equip(GameFileModel2& player, std::vector<EquipmentTypeModel2> attributes) {
        player.EquipmentList.push_back({"gem", 1, 1, 1, true, 1, false, std::move(attributes)});
    }

    static std::pair<int, int> Position() {
        return {CurrentPlayer().MonsterLevel, CurrentPlayer().MonsterIndex};
    }
};

TEST_F(Battle, TheFlagshipShootsKillsEarnsAndMovesOn) {
    Play();
    game->Wait(1.1);
    EXPECT_EQ(game->Text(kStage), "关卡：1层（1/10）");
    EXPECT_EQ(game->Text("敌方飞船/名称边框/名称"), "小怪");
    EXPECT_EQ(game->Text(kHitPoints), "6 / 6");
    // 2.3 seconds in, one shot has landed: 6 - 2 = 4.
    game->Wait(1.2);
    EXPECT_EQ(game->Text(kHitPoints), "4 / 6");
    EXPECT_DOUBLE_EQ(game->Find("战斗框/血量框/血量").Value(), 4.0 / 6);
    EXPECT_EQ(game->Text("伤害数值"), "-2");
    EXPECT_THAT(game->Sounds(), ElementsAre("音效/attack"));

    WaitUntil([&] { return !game->Shown("敌方飞船"); });
    EXPECT_EQ(game->Text("奖励框/#0/Text"), "金币1");
    EXPECT_EQ(game->Text("顶部框/资源框/金币/数值"), "1");
    EXPECT_EQ(Position(), std::pair(1, 2));
}

TEST_F(Battle, TheSameRollsGiveNoTwoGemsOneId) {
    UseTable("kj2", R"([{"Code": "drops", "Type": 12, "Value": 100}])");
    for (const std::size_t gems : {1U, 2U}) {
        Play([](GameFileModel2& player) {
            player.PlayerKJList = {{"drops", 1}};
            player.IsMonsterNext = false;
        });
        // Both starts replay the same rolls, so an id made from the rolls alone would come out
        // twice. The second Play goes on with the gem of the first, which is why the list then
        // reaches 2.
        Random::Seed(7);
        WaitUntil([&] { return CurrentPlayer().EquipmentList.size() == gems; });
    }
    EXPECT_NE(CurrentPlayer().EquipmentList.at(0).Id, CurrentPlayer().EquipmentList.at(1).Id);
}

TEST_F(Battle, ALostFightStepsBackAndSwitchesAutoAdvanceOff) {
    Play([](GameFileModel2& player) { player.MonsterLevel = player.CurrentMaxMonsterLevel = 50; });
    game->Wait(29.5);
    EXPECT_EQ(Position(), std::pair(50, 1));
    // The time for a fight runs out between 29.5 and 31.1 seconds. The player falls from the first
    // enemy of stage 50 to the last of stage 49.
    game->Wait(1.6);
    EXPECT_EQ(Position(), std::pair(49, 10));
    EXPECT_EQ(game->Text(kAutoAdvance + "/文本"), "自动关卡：关");
    game->Wait(1.1);
    EXPECT_EQ(game->Text(kStage), "关卡：49层（10/10）");
}

TEST_F(Battle, WithAutoAdvanceOffKillsPayButThePositionStays) {
    Play();
    game->Tap(kAutoAdvance);
    EXPECT_EQ(game->Text(kAutoAdvance + "/文本"), "自动关卡：关");
    game->Wait(20);
    // More than 2 gold takes at least three kills, so the position has had several chances to
    // move.
    EXPECT_GT(CurrentPlayer().NewJB, 2);
    EXPECT_EQ(Position(), std::pair(1, 1));
    game->Tap(kAutoAdvance);
    EXPECT_EQ(game->Text(kAutoAdvance + "/文本"), "自动关卡：开");
}

TEST_F(Battle, AKillSkipsEnemiesAndShorterStagesEndSooner) {
    UseTable("lhkj", R"([{"Code": "fewer", "Type": 2, "Value": 3}])");
    UseTable("swkj", R"([{"Code": "skip", "Type": 1, "Value": 1.5}])");
    Play([](GameFileModel2& player) {
        player.LHKJList = {{"fewer", 1}};
        player.SWKJList = {{"skip", 1}};
        player.MonsterIndex = 6;
        player.LastMonsterLevel = 1;
    });
    WaitUntil([] { return CurrentPlayer().NewJB > 0; });
    // The first tech shortens a stage to 10 - 3 = 7 enemies. From enemy 6 a plain kill would lead
    // to enemy 7 of the same stage; the skip carries the player over the end and on to the second
    // enemy of stage 2.
    EXPECT_EQ(Position(), std::pair(2, 2));
}

TEST_F(Battle, AStageThatLosesEnemiesBehindThePlayerGoesOnFromItsBoss) {
    UseTable("lhkj", R"([{"Code": "fewer", "Type": 2, "Value": 1, "KJD": 1, "LimitValue": 9}])");
    // Past the end of a stage of seven at the start, and again once one more enemy is taken off.
    Play([](GameFileModel2& player) {
        player.LHKJList = {{"fewer", 3}};
        player.MonsterIndex = 10;
        // Just enough for one upgrade: the level after 3 costs KJD * (3 + 1) = 4.
        player.LHKJD = 4;
        // Keeps a win from moving the player on, so that the position at the end shows the
        // correction alone.
        player.IsMonsterNext = false;
    });
    game->Wait(1.1);
    EXPECT_EQ(game->Text(kStage), "关卡：1层（7/7）");
    game->Tap("主页页面/功能区/轮回按钮");
    game->Tap("轮回弹出框/主边框/列表框/视图/Viewport/Content/#0/升级按钮");
    game->Tap("轮回弹出框");
    // The enemy in the scene was met under the old length. The new one, 10 - 4 = 6, shows with the
    // enemy after it.
    WaitUntil([] { return CurrentPlayer().NewJB > 0; });
    game->Wait(1.1);
    EXPECT_EQ(game->Text(kStage), "关卡：1层（6/6）");
    EXPECT_EQ(Position(), std::pair(1, 6));
}

TEST_F(Battle, RunesActAndAVolleyOfSeveralProjectilesPaysOnce) {
    Play([](GameFileModel2& player) {
        Equip(player, {{GemAttribute::CritRate, 0, 600}, {GemAttribute::AttackSpeed, 0, 2100}});
        // High enough to act on every volley; only the first tier of each is active.
        GetByType(player.PlayerFwList, RuneType::Crit).Level = 200;
        GetByType(player.PlayerFwList, RuneType::Speed).Level = 200;
    });
    WaitUntil([] { return CurrentPlayer().NewJB > 0; });
    EXPECT_EQ(game->Text("攻击提示/文本"), "神暴1 + 神速X2");
    EXPECT_EQ(game->Text("伤害数值"), "神暴1 -20");
    // Leaves the rest of the volley time to land. If each projectile paid, the gold would pass 1
    // and the position would pass enemy 2.
    game->Wait(0.5);
    EXPECT_EQ(CurrentPlayer().NewJB, 1);
    EXPECT_EQ(Position(), std::pair(1, 2));
}

TEST_F(Battle, AVolleyMakesOneDamageNumberAndOnlyTheNewestStaysInTheScene) {
    Play([](GameFileModel2& player) {
        // An enemy of stage 50 outlives many volleys, so a second damage number appears in the
        // same fight.
        player.MonsterLevel = player.CurrentMaxMonsterLevel = 50;
        Equip(player, {{GemAttribute::AttackSpeed, 0, 2100}});
        GetByType(player.PlayerFwList, RuneType::Speed).Level = 200;
    });
    std::vector<std::string> effects;
    // Refreshes `effects` on each call, so the search further down looks at the same children that
    // were last counted.
    const auto numbers = [&] {
        effects = game->Children("Canvas");
        return std::count(effects.begin(), effects.end(), "DamageNumber");
    };
    WaitUntil([&] { return numbers() > 0; });
    EXPECT_EQ(game->Text("攻击提示/文本"), "神速X2");
    EXPECT_EQ(numbers(), 1);

    WaitUntil([&] { return numbers() == 2; });
    // The name alone leads to the older of the two numbers, which must be hidden by now.
    EXPECT_FALSE(game->Shown("Canvas/DamageNumber"));
    const auto newest = std::find(effects.rbegin(), effects.rend(), "DamageNumber");
    // Turns the reverse iterator into an index from the front: with 5 children and the newest
    // number last, rend() - newest is 5, which gives #4.
    EXPECT_TRUE(game->Shown("Canvas/#" + std::to_string(effects.rend() - newest - 1)));
}

TEST_F(Battle, DroppedGemsAreKeptBeyondTheBagOrSoldForTheirLevel) {
    UseTable("kj2", R"([{"Code": "drops", "Type": 12, "Value": 100}])");
    Play([](GameFileModel2& player) {
        player.PlayerKJList = {{"drops", 1}};
        player.IsMonsterNext = false;
        player.EquipmentList.assign(100, {.Type = 1, .QualityType = 1});
    });
    WaitUntil([] { return CurrentPlayer().NewJB > 0; });
    EXPECT_EQ(CurrentPlayer().EquipmentList.size(), 101);
    EXPECT_THAT(game->Text("奖励框/#1/Text"), testing::MatchesRegex("获得\\[.*宝石LV.1\\]"));

    CurrentPlayer().AutoSaleEquipmentLevel = 2;
    WaitUntil([] { return CurrentPlayer().NewJB > 1; });
    // 1 from the first kill, 1 from the second and 1 for the sold gem of level 1, which is below
    // the threshold of 2.
    EXPECT_EQ(CurrentPlayer().NewJB, 3);
    EXPECT_EQ(CurrentPlayer().EquipmentList.size(), 101);
}

TEST_F(Battle, AnEnemyThatCannotBeBuiltDoesNotStopTheBattle) {
    Play([](GameFileModel2& player) { player.LHCount = 5000; });
    // Set past the page's buttons, so that the next enemy to be built is the boss.
    Context().FbType = Challenge::ReincarnationBoss;
    game->Wait(2.2);
    // A single exception shows that the failed boss is not tried again on every frame. The battle
    // falls back to the ordinary stage.
    EXPECT_THAT(TakeExceptions(), testing::SizeIs(1));
    EXPECT_EQ(game->Text(kStage), "关卡：1层（1/10）");
}

}  // namespace
}  // namespace tolmira
