/*
 * Builds a save from far into the game by filling a new player's record from the game's own
 * tables, and writes it under the given folder. WriteLateGame resets the global context, installs
 * the rules and initializes before it touches the player, because the helpers read tables and
 * rules from that context. After saving it resets the context again, so the sample player does not
 * stay behind in the process.
 */
#include "drive/SampleSaves.h"

#include <filesystem>

#include "game/rules/GemDrops.h"
#include "game/rules/Rules.h"
#include "state/Config.h"
#include "state/GameGlobalContext.h"

namespace tolmira::SampleSaves {
namespace {

// Both the player's level of monsters and the upper limit for the gems.
constexpr int kStage = 3456;

void GrowFleet(GameFileModel2& player, const GameTables& tables) {
    // Ships the player already has keep their code and type and get new numbers; the ship types
    // and components below are added from the tables.
    for (PlayerShipModel2& ship : player.PlayerShipList) ship = {ship.Code, ship.Type, 34567, 1234, 12};
    for (const ShipTypeModel& row : tables.ShipTypeList)
        player.PlayerShipTypeList.push_back({row.Code, row.Type, 12345});
    for (const ComponentModel& row : tables.ComponentList)
        player.PlayerComponentList.push_back({row.Code, row.Type, row.ComponentType, 123456});
    player.PlayerQJList.clear();
    for (const QiJianModel& row : tables.QJList)
        player.PlayerQJList.push_back({row.Code, 1234, &row == &tables.QJList.back()});
    for (const KJModel& row : tables.KJList) {
        // A row of limit type 1 gets half its limit, so 50 gives 25. Any other gets 1234.
        player.PlayerKJList.push_back({row.Code, row.LimitType == 1 ? row.LimitValue / 2 : 1234, 0, 123456});
    }
    for (const LHKJModel& row : tables.LHKJList) player.LHKJList.push_back({row.Code, row.LimitValue / 2});
    for (const SWKJModel& row : tables.SWKJList) player.SWKJList.push_back({row.Code, row.LimitValue / 2});
    for (PlayerFwModel& rune : player.PlayerFwList) rune = {rune.Code, rune.Type, 12, 1234567};
}

void SendMiners(GameFileModel2& player, const GameTables& tables) {
    player.CKLevel = 123;
    player.CKLevelExp = 1234567.8;
    // The offered planets replace the list. At least three are needed, since at(2) below throws
    // otherwise.
    player.PlayerXqList = Context().Rules->OfferPlanets();
    for (const CKShipModel& row : tables.CKShipList) player.PlayerCkShipList.push_back({row.Code, 60});
    for (const std::size_t slot : {0U, 2U}) {
        PlayerXqModel2& planet = player.PlayerXqList.at(slot);
        planet.IsCollect = true;
        planet.ShipList = {{tables.CKShipList.back().Code, 55}};
    }
}

void FindGems(GameFileModel2& player, int bagGems) {
    // With `roller` set up for this stage, a roll that yields no gem makes value() throw below, so
    // the save never ends up with fewer gems than asked for.
    const GemRoller roller(player, {}, {.ZBLevelLimit = kStage, .ZBDropRate = 100});
    for (int i = 0; i < Config::GemKinds + bagGems; ++i) {
        // Levels run from 3456 down to 2957 and start over every 500 gems, which varies the bag.
        EquipmentModel2& gem = player.EquipmentList.emplace_back(roller.Roll(kStage - i % 500).value());
        // The first gems, one for each kind, are equipped with types from 1 upwards; the rest stay
        // in the bag as rolled.
        if (i >= Config::GemKinds) continue;
        gem.Type = i + 1;
        gem.IsEquiped = true;
        gem.EquipIndex = 1;
    }
}

}  // namespace

void WriteLateGame(const std::string& dataFolder, int bagGems) {
    std::filesystem::create_directories(dataFolder);
    GameGlobalContext::Reset();
    InstallRules();
    // Set before Initialize, so that the context starts out with this folder and not another.
    Context().PersistentDataPath = dataFolder + "/files";
    Context().Initialize("late-game");

    GameFileModel2& player = CurrentPlayer();
    player.NewJB = player.LastFightJb = BigValue::Parse("1.2345678E1234");
    player.NewKJD = BigValue::Parse("9.8765E1001");
    player.XB = player.Tong = player.Yin = player.Jin = 1234567890123;
    player.MonsterLevel = player.CurrentMaxMonsterLevel = kStage;
    player.LevelDifficultyIndex = 8;
    player.ZSCount = player.AdTotalCount = 1234;
    player.LHKJD = player.SWKJD = player.LHCount = 12;
    player.SWCount = 2;
    // Relies on the boost types from Attack to AttackSpeed being consecutive numbers.
    for (int type = BoostType::Attack; type <= BoostType::AttackSpeed; ++type)
        Context().AddBuffer(type, 123456);
    GrowFleet(player, Context());
    SendMiners(player, Context());
    FindGems(player, bagGems);

    if (!SaveStore().SaveFileNew(true)) throw std::runtime_error("cannot write a save in " + dataFolder);
    GameGlobalContext::Reset();
}

}  // namespace tolmira::SampleSaves
