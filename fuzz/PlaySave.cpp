/*
 * Takes a record through repair, a round of game rules and two saves, and ends the process if any
 * of it goes wrong. The game context and its tables are set up once and shared by later calls,
 * while the random seed, the tech list and the player are set anew for each record. RunRules works
 * on the player inside the context, so the record must be placed there first.
 */
#include "PlaySave.h"

#include <cstdlib>

#include "core/Money.h"
#include "core/Random.h"
#include "game/rules/AttackHelper.h"
#include "game/rules/CKHelper.h"
#include "game/rules/Rules.h"
#include "game/rules/ShipHelper.h"
#include "state/GameGlobalContext.h"
#include "state/GameHelper.h"
#include "state/save/SaveRepair.h"

namespace tolmira {
namespace {

// Most results are dropped, since the calls matter for what they throw or change in the player.
void RunRules(GameFileModel2& player) {
    const CKHelper& mining = CKHelper::Instance();
    mining.RepairExp();
    Context().InitDayTime(false);
    RefreshFightValues();
    GameHelper::FormatNumberWithUnit(CurrentFightData().GJ);
    GameHelper::FormatNumberWithUnit(player.XB);
    ShipHelper::Instance().GetAllShipData(1);

    mining.GetRefreshFormattedTime();
    mining.GetAllXqCkRate();
    if (!player.PlayerXqList.empty()) {
        // A copy, so that Code and Index stay valid whatever the call does to the list.
        const PlayerXqModel2 planet = player.PlayerXqList.front();
        mining.ReturnBackCKShip(planet.Code, planet.Index);
    }
    mining.UpdatePlayerXqList(PlanetRefresh::Ad);

    const AttackHelper& battle = AttackHelper::Instance();
    Money::Credit(player.NewJB, battle.GetFightSuccessJB(1, player.MonsterLevel, CurrentFightData().JB));
    // Only an overflow is accepted here; another exception would reach the noexcept of PlaySave
    // and end the process.
    try {
        battle.GetMonsterModel(player.MonsterIndex, player.MonsterLevel, Challenge::None);
    } catch (const std::overflow_error&) {
        // Hundreds of millions of stages at a steep growth have no enemy, and say so.
    }
}

}  // namespace

void PlaySave(GameFileModel2 record) noexcept {
    static const GameTables tables = GameTables::Load();
    static const std::vector<KJModel> secondTechs = GameTables::LoadTechTree(2);
    GameGlobalContext& context = Context();
    if (!context.Rules) {
        InstallRules();
        static_cast<GameTables&>(context) = tables;
        context.GameSave = std::make_unique<GameSaveFile>("");
        Clock::Set(ParseDateTime("2025-03-10 12:00:00").value());
    }
    // Seeding per call keeps a record's random draws independent of the records played before it.
    Random::Seed(1);
    // Set on each call, as the previous record may have left the other map's list, and before the
    // repair, which is given the context.
    context.KJList = record.MapIndex == 2 ? secondTechs : tables.KJList;
    RepairSave(record, context);
    RunRules(context.Player.emplace(std::move(record)));

    const std::string text = SaveStore().CreateSaveText();
    context.Player = GameSaveFile::SetFromSaveText(text).value();
    // Comparing the two texts shows whether a field was lost or changed in reading back. An empty
    // result has already thrown at value().
    if (SaveStore().CreateSaveText() != text) std::abort();
}

}  // namespace tolmira
