/*
 * Works out what a volley does and what the end of a fight changes in the player's save.
 * RollVolley reads the current fight data and leaves the player as it is. The three Win functions
 * each pay for one kind of enemy and return the lines to show; Lose moves the player back. Only an
 * ordinary win advances the stage, while a boss win may reset it.
 */
#include "game/battle/FightRules.h"

#include <fmt/core.h>

#include "core/Lookup.h"
#include "core/Money.h"
#include "core/Random.h"
#include "core/Text.h"
#include "game/rules/AttackHelper.h"
#include "game/rules/DungeonRuns.h"
#include "game/rules/FWHelper.h"
#include "game/rules/GemDrops.h"
#include "game/rules/StagePosition.h"
#include "state/GameGlobalContext.h"
#include "state/GameHelper.h"

namespace tolmira::FightRules {
namespace {

// The runes act only above these percentages.
constexpr int kCertainCrit = 100;
constexpr int kMultiShotSpeed = 1500;
constexpr int kGoldAfterBoss = 100;
// The dimension-up tech value from which a reincarnation keeps each thing.
constexpr double kKeepsShips = 1;
constexpr double kKeepsGems = 2;
constexpr double kKeepsStage = 3;

void MoveTo(GameFileModel2& player, StagePosition position) {
    player.MonsterLevel = position.Level;
    player.MonsterIndex = position.Index;
}

// With auto-advance off the player stays put and the last position is not rewritten. The best
// stage is compared after the move, so a stage counts as soon as it is reached, before anything
// there is beaten.
void Advance(GameFileModel2& player) {
    if (player.IsMonsterNext) {
        player.LastMonsterLevel = player.MonsterLevel;
        player.LastMonsterIndex = player.MonsterIndex;
        StagePosition position{player.MonsterLevel, player.MonsterIndex};
        position.Advance(CurrentFightData().GWNum, CurrentFightData().TG);
        MoveTo(player, position);
    }
    if (player.MonsterLevel >= player.CurrentMaxMonsterLevel) {
        player.CurrentMaxMonsterLevel = player.MonsterLevel;
        player.CurrentMaxMonsterIndex = player.MonsterIndex;
    }
}

std::string KeepOrSell(GameFileModel2& player, const EquipmentModel2& gem) {
    const bool isSold = AttackHelper::Instance().IsDropEquipment(gem);
    if (isSold) {
        Money::Credit(player.NewJB, GemPrice::Of(gem, GemPrice::kInBattle));
    } else {
        player.AddGem(gem);
    }
    return fmt::format("{}[{}LV.{}]", isSold ? "已出售" : "获得", gem.GetTypeName(), gem.Level);
}

// A shot in flight can kill its enemy after the player has chosen, and paid for, another challenge.
void EndChallengeOf(const MonsterModel& enemy) {
    if (Context().FbType == enemy.FbType) Context().FbType = Challenge::None;
}

// The thresholds build on each other: a value of 2 keeps ships and gems but resets the stage, and
// 3 keeps all three. Gold starts over whatever the value.
void StartOver(GameFileModel2& player, double kept) {
    player.NewJB = kGoldAfterBoss;
    if (kept < kKeepsShips) player.ResetShipLevels();
    if (kept < kKeepsGems) player.RemoveAllGems();
    if (kept < kKeepsStage) player.ResetStage();
}

}  // namespace

Volley RollVolley() {
    const FightDataModel& fight = CurrentFightData();
    const bool isCertain = fight.BJ > kCertainCrit;
    // Only a value above 100 is certain; at exactly 100 the roll still decides.
    Volley volley{.Damage = fight.GJ, .IsCrit = isCertain || Random::Fraction() * 101 < fight.BJ.ToDouble()};
    if (volley.IsCrit) volley.Damage *= fight.BJDamage;
    if (isCertain) {
        if (const auto tier = FWHelper::Instance().GetSBModel(fight.BJ.ToDouble(), Context().FWBJList)) {
            // The tier multiplies damage that already has the crit in it: 1000 with a crit rate of
            // 2 and a tier rate of 1.5 makes 3000. Without a matching tier the volley stays an
            // ordinary crit.
            volley.Damage *= tier->DamageRate;
            volley.SuperCritLevel = tier->Level;
        }
    }
    if (fight.SD > kMultiShotSpeed) {
        if (const auto tier = FWHelper::Instance().GetSDModel(fight.SD.ToDouble(), Context().FWSDList))
            volley.Projectiles = tier->ProjectileNum;
    }
    return volley;
}

Tips WinOrdinary(const MonsterModel& enemy) {
    GameFileModel2& player = CurrentPlayer();
    const AttackHelper& rules = AttackHelper::Instance();
    const BigValue gold =
        rules.GetFightSuccessJB(enemy.GetTypeAwardRate(), player.MonsterLevel, CurrentFightData().JB);
    Money::Credit(player.NewJB, gold);
    // Bosses are left out, so their pay never becomes the amount that the shop's gold packs
    // multiply.
    if (enemy.Type < MonsterType::Boss) player.LastFightJb = gold;

    Tips tips{"金币" + GameHelper::FormatNumberWithUnit(gold)};
    if (const auto gem = rules.EquipmentDrop(VipHelper::Instance().GetVipData(),
                                             KJHelper::Instance().GetKJData(), enemy.Level)) {
        tips.push_back(KeepOrSell(player, *gem));
    }
    // Must follow the award, which is worked out from the stage just fought. Moving first would
    // pay at the next position's level.
    Advance(player);
    return tips;
}

Tips WinDungeon(const MonsterModel& enemy) {
    GameGlobalContext& context = Context();
    const FbModel& dungeon = GetByType(context.FbList, enemy.FbType.value());
    if (dungeon.Type < RuneType::Crit || dungeon.Type > RuneType::MiningShip) return {};
    const FwModel& rune = GetByType(context.FwList, dungeon.Type);
    PlayerFbModel& run = GetByType(CurrentPlayer().PlayerFbList, dungeon.Type);

    // Read before the kill is counted in GQLevel, so that the sum below adds this kill's fragments
    // once.
    const int earlier = DungeonRuns::FragmentsSoFar(run);
    Increase(run.GQLevel);
    const int fragments = DungeonRuns::FragmentsOfKill(enemy.FbLevel.value_or(1), run.GQLevel);
    Increase(GetByType(CurrentPlayer().PlayerFwList, dungeon.Type).ChipNum, fragments);
    context.ProcessFbSpCount[run.Type] = SaturatingAdd(earlier, fragments);
    // The run ends on the kill that reaches the limit: with a limit of 10, the tenth. Its total
    // has to be stored while GQLevel still holds the full count, because the next line clears it
    // for a new run.
    if (run.GQLevel >= dungeon.LimitLevel) {
        EndChallengeOf(enemy);
        run.LastSPCount = DungeonRuns::FragmentsSoFar(run);
        run.GQLevel = 0;
        Increase(run.Count);
    }
    return {fmt::format("获得{}碎片{}个", rune.TypeName(), fragments)};
}

Tips WinBoss(const MonsterModel& enemy) {
    GameFileModel2& player = CurrentPlayer();
    EndChallengeOf(enemy);
    if (enemy.Type == MonsterType::DimensionBoss) {
        // The dimension boss always pays 1 point and passes 0 to StartOver, so ships, gems and
        // stage are all reset.
        player.SWKJD += 1;
        Increase(player.SWCount);
        StartOver(player, 0);
        return {"获得1点维度点"};
    }
    const SWDataModel techs = SWHelper::Instance().GetKJData();
    // A negative bonus counts as 0, so a win pays at least 1 point; a bonus of 2 pays 3.
    const double points = std::max(techs.LHKJD, 0.0) + 1;
    player.LHKJD += points;
    Increase(player.LHCount);
    StartOver(player, techs.LHCZ);
    return {"获得" + PlainNumber(points) + "点轮回点"};
}

void Lose() {
    GameFileModel2& player = CurrentPlayer();
    StagePosition position{player.MonsterLevel, player.MonsterIndex};
    position.StepBack(CurrentFightData().GWNum);
    MoveTo(player, position);
    // Turning auto-advance off keeps the player at the earlier position after the next win,
    // instead of sending the fleet straight back to where it lost. Any challenge is dropped as
    // well, whichever enemy won.
    player.IsMonsterNext = false;
    Context().FbType = Challenge::None;
}

}  // namespace tolmira::FightRules
