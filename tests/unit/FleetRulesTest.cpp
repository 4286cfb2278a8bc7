/*
 * Checks how player state turns into combat figures: vip level, ship attack, gold, shot time, tech
 * totals and rune tiers. The tests write fields of the shared player_ or the tables in Context()
 * and then ask the singleton helpers or battle_. State piles up within a test, so the order of its
 * steps is part of the expected numbers.
 */
#include <set>

#include "RulesTest.h"
#include "game/rules/FWHelper.h"
#include "game/rules/ShipHelper.h"

namespace tolmira {
namespace {

using FleetRules = RulesTest;

TEST_F(FleetRules, TheVipTagGivesALevelAndSkipsAds) {
    const std::tuple<const char*, int, bool> cases[] = {
        {"plain", -1, false},  {"a-vip0", 0, true}, {"vip3svip", 10, true},
        {"vip7vip2", 7, true}, {"VIP5", 5, false},  {"vip10", 1, true},
    };
    // The cases pin the parsing: svip outranks the digit in vip3svip, case is ignored, and one
    // digit is read, so vip10 is level 1. No tag gives -1, which keeps it apart from vip0, a level
    // that skips ads but has a zero CKNL.
    for (const auto& [id, level, skips] : cases) {
        player_.Id = id;
        EXPECT_EQ(VipHelper::Instance().GetVipLevel(), level) << id;
        EXPECT_EQ(VipHelper::Instance().GetVipData().CKNL, 10 * std::max(level, 0)) << id;
        EXPECT_EQ(VipHelper::Instance().IsSkipAd(), skips) << id;
    }
    player_.Id = "plain";
    player_.PlayerRecordList = {{1, 500, false}, {1, 19, true}};
    EXPECT_FALSE(VipHelper::Instance().IsSkipAd());
    Context().AddPlayerRecord({1, 1});
    EXPECT_TRUE(VipHelper::Instance().IsSkipAd());
}

TEST_F(FleetRules, ShipAttackDoublesAndTakesEachMultiplier) {
    PlayerShipModel2& ship = player_.PlayerShipList[1];
    const auto attackAt = [&](int level) {
        ship.Level = level;
        return ShipHelper::Instance().GetShipData("5002", 1).GJ;
    };
    EXPECT_EQ(attackAt(100), 0);
    ship.OnNum = 1;
    // The figures fit six per level, cut to three digits: 6 × 199 = 1194 becomes 1190. Level 200
    // brings a factor of 2, so 1200 becomes 2400. The tech raises that factor to 3, and level 400
    // applies it twice: 2400 × 3 × 3 = 21600.
    EXPECT_EQ(attackAt(199), 1190);
    EXPECT_EQ(attackAt(200), 2400);
    SetLevels(player_.LHKJList, {{LHTechType::ShipDoubling, 1}});
    EXPECT_EQ(attackAt(400), 21600);

    player_.EquipmentList = {
        {.IsEquiped = true, .EquipIndex = 1, .EquipmentTypeList = {{1, 0, 50}, {6, 0, 900}}},
        {.IsEquiped = true, .EquipIndex = 2, .EquipmentTypeList = {{1, 0, 900}}}};
    // 600 × 1.5 = 900: only the type 1 attribute of the gem in slot 1 counts, not its type 6 value
    // or the gem in slot 2.
    EXPECT_EQ(attackAt(100), 900);
    // A tech of the ship's class adds to the tech of all ships.
    Context().KJList = {{.Code = "1", .Type = 1, .RelationValue = "3", .Value = 100},
                        {.Code = "2", .Type = 1, .RelationValue = "7", .Value = 50}};
    SetLevels(player_.PlayerKJList, {{1, 1}, {2, 1}});
    // The two techs are summed before they multiply: 900 × 2.5 = 2250. As separate factors they
    // would give 2700.
    EXPECT_EQ(attackAt(100), 2250);
    Context().AddBuffer(BoostType::Attack, 0);
    EXPECT_EQ(attackAt(100), 2250);
    Context().AddBuffer(BoostType::Attack, 60);
    EXPECT_EQ(attackAt(100), 4500);
    EXPECT_EQ(battle_.GetAttackModel().GJ, 4500);  // the fleet's own 2 lies below three digits
}

TEST_F(FleetRules, GemsCountOnTheSecondMapAndClassesOnTheFirst) {
    player_.EquipmentList = {
        {.IsEquiped = true, .EquipIndex = 1, .EquipmentTypeList = {{2, 0, 7}, {3, 0, 50}}}};
    player_.PlayerShipTypeList = {{.Type = 1, .Level = 1}};
    const std::tuple<int, int, int, const char*> cases[] = {{1, 500, 4, "1.2"}, {2, 2, 7, "1.5"}};
    for (const auto& [map, attack, crit, critDamage] : cases) {
        player_.MapIndex = map;
        const FightDataModel fight = battle_.GetAttackModel();
        EXPECT_EQ(fight.GJ, attack);
        EXPECT_EQ(fight.BJ, crit);
        EXPECT_EQ(fight.BJDamage, BigValue::Parse(critDamage));
        EXPECT_EQ(fight.JB.Precision(), map == 1 ? 10 : 17);
    }
}

TEST_F(FleetRules, GoldSourcesMultiplyAndRebirthsAdd) {
    player_.MapIndex = 1;
    Context().QJList[0].AttributeTypeList = {FlagshipAttribute::Gold};
    player_.PlayerQJList[0].Level = 49;
    player_.ZSCount = 2;
    SetLevels(player_.PlayerKJList, {{TechType::Gold, 50}});
    // The total splits into 1.5 from the flagship times 1.5 from the tech, which is 2.25, plus 2
    // for the two rebirths.
    EXPECT_EQ(CurrentFightData().JB, 4.25);
}

TEST_F(FleetRules, ShotTimeFollowsSpeedBoostAndVipDownToAFloor) {
    const std::tuple<int, double, const char*, double> cases[] = {
        {0, 0, "", 1}, {900, 0, "", 0.10000000149011612}, {900, 60, "", 0.1}, {100, 60, "vip3", 0.2}};
    // The comparison is exact, so the two floors differ: 0.10000000149011612 is the float 0.1
    // widened to double, while a boost at the same speed has to give the double 0.1.
    for (const auto& [speed, boost, id, seconds] : cases) {
        player_.Id = id;
        player_.PlayerBufferList = {{BoostType::AttackSpeed, boost}};
        SetLevels(player_.PlayerKJList, {{TechType::AttackSpeed, speed}});
        EXPECT_EQ(CurrentFightData().FightShotTime, seconds);
    }
    player_.Id = "vip8";
    EXPECT_EQ(battle_.GetAttackModel().NextEnemyTime, 0.7);
}

TEST_F(FleetRules, TechsOfOneTypeAddUpButPrestigeTechsReplace) {
    SetLevels(player_.PlayerKJList, {{3, 10}, {3, 15}, {12, 4}, {13, 9}, {99, 9}});
    EXPECT_EQ(KJHelper::Instance().GetKJData().BJRate, 25);
    EXPECT_EQ(KJHelper::Instance().GetKJData().ZBDropRate, 4);
    SetLevels(player_.LHKJList, {{4, 10}, {4, 3}, {8, 9}});
    EXPECT_EQ(LHHelper::Instance().GetKJData().FB, 3);
    SetLevels(player_.SWKJList, {{4, 4}, {5, 2}, {6, 9}});
    // Level 4 gives 10, which is 1 + 2 + 3 + 4.
    EXPECT_EQ(SWHelper::Instance().GetKJData().LHLevelLimit, 10);
    EXPECT_EQ(SWHelper::Instance().GetKJData().MapLevel, 2);
}

TEST_F(FleetRules, RuneTiersRunFromTheFirstToTheNextAsFarAsTheyExist) {
    const FWHelper& runes = FWHelper::Instance();
    for (PlayerFwModel& rune : player_.PlayerFwList) rune.Level = 3;
    const auto statesOf = [](const auto& tiers) {
        std::vector<std::string> states;
        for (const auto& tier : tiers) states.push_back(tier.StateName());
        return states;
    };
    // Level 3 lists the three tiers reached plus the next one, 未升级 (not upgraded). A reached tier
    // can still be 未激活 (not activated) when the figure passed in is too low for it.
    EXPECT_THAT(statesOf(runes.GetBJList(1000)), ElementsAre("已激活", "已激活", "未激活", "未升级"));
    // The third mining-ship tier needs mining level 10.
    player_.CKLevel = 10;
    EXPECT_THAT(statesOf(runes.GetKCList()), ElementsAre("已激活", "已激活", "已激活", "未升级"));
    player_.CKLevel = 9;
    EXPECT_THAT(statesOf(runes.GetKCList()), ElementsAre("已激活", "已激活", "未激活", "未升级"));
    EXPECT_EQ(runes.GetBJList(0).at(2).DamageRate, 1000);
    EXPECT_EQ(runes.GetBJList(0).at(3).ChipNum, 35000);
    EXPECT_EQ(runes.GetSDList(2400).at(1).State, RuneTier::Inactive);
    EXPECT_EQ(runes.GetKCModel(), 45);

    for (PlayerFwModel& rune : player_.PlayerFwList) rune.Level = 60;
    EXPECT_EQ(runes.GetBJList(0).back().BJRate, 116000);
    EXPECT_EQ(runes.GetKCList().back().RequireCkLevel, 400);
    EXPECT_EQ(runes.GetKCList().back().ChipNum, 635000);
}

TEST_F(FleetRules, ARuneProcsByItsChanceAndOnlyWithActiveTiers) {
    GetByType(player_.PlayerFwList, RuneType::Speed).Level = 3;
    std::multiset<int> projectiles;
    for (int volley = 0; volley < 20200; ++volley) {
        ASSERT_FALSE(FWHelper::Instance().GetSBModel(1e9, {}));
        if (const auto tier = FWHelper::Instance().GetSDModel(2500, {}))
            projectiles.insert(tier->ProjectileNum);
    }
    // The multiset keeps one entry per proc, so its size is the proc count, about 1 in 20 volleys.
    // The standard deviation is near 31, so 90 allows almost three of them. The set then drops
    // duplicates to show which tiers fired.
    EXPECT_NEAR(projectiles.size(), 1000, 90);
    EXPECT_THAT(std::set(projectiles.begin(), projectiles.end()), ElementsAre(2, 3));
}

}  // namespace
}  // namespace tolmira
