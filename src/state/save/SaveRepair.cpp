#include "state/save/SaveRepair.h"

#include <unordered_set>

#include "core/Lookup.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "core/Text.h"
#include "state/Config.h"

namespace tolmira {
namespace {

// Before this version the gems in use sat on the first ship class, not on loadout pages.
constexpr int kFirstVersionWithLoadouts = 211;

template <class... Numbers>
void RaiseTo(int least, Numbers&... numbers) {
    ((numbers = std::max<Numbers>(numbers, least)), ...);
}

// Exponents that no play reaches would leave their 32 bits in the next sum or product. A balance is only ever
// added to, so it may be as large as it likes; a factor may not.
constexpr int kSmallestExponent = -1000;
const BigValue kSmallestAmount = BigValue(10).Pow(kSmallestExponent);
const BigValue kLargestFactor = BigValue::Parse("1E500000000");

void MendAmount(BigValue& amount) {
    if (amount < 0 || (amount.Exponent() < kSmallestExponent && amount < kSmallestAmount)) amount = 0;
}

void MendFactor(BigValue& factor) {
    MendAmount(factor);
    factor = std::min(factor, kLargestFactor);
}

void KeepWithin(int& selector, int last) {
    selector = std::clamp(selector, 1, last);
}

EquipmentModel2* FindGem(GameFileModel2& player, const std::string& id) {
    return FindFirst(player.EquipmentList, [&](const EquipmentModel2& gem) { return gem.Id == id; });
}

void PutInBag(EquipmentModel2& gem) {
    gem.IsEquiped = false;
    gem.EquipIndex = 0;
}

void DropGemsWithoutQuality(GameFileModel2& player) {
    if (FindFirst(player.EquipmentList, [](const auto& gem) { return gem.QualityType == 0; }))
        player.RemoveAllGems();
}

void MoveClassGemsToLoadout(GameFileModel2& player) {
    if (player.PlayerShipTypeList.empty() ||
        ParseInt(player.Version).value_or(0) >= kFirstVersionWithLoadouts)
        return;
    std::ranges::for_each(player.EquipmentList, PutInBag);
    if (const PlayerShipTypeModel2* firstClass = FindByType(player.PlayerShipTypeList, 1)) {
        for (const EquipmentModel2& slot : firstClass->EquapmentList) {
            if (EquipmentModel2* gem = FindGem(player, slot.Id)) {
                gem->IsEquiped = true;
                gem->EquipIndex = 1;
            }
        }
    }
    player.PlayerShipTypeList.clear();
}

void MendGemValues(GameFileModel2& player) {
    std::unordered_set<std::string_view> ids;
    for (EquipmentModel2& gem : player.EquipmentList) {
        while (gem.Id.empty() || !ids.insert(gem.Id).second) gem.Id = Random::NewGuid();
        KeepWithin(gem.Type, Config::GemKinds);
        KeepWithin(gem.QualityType, Config::GemQualities);
        RaiseTo(0, gem.Level);
        for (EquipmentTypeModel2& attribute : gem.EquipmentTypeList) {
            if (attribute.Value > 0) attribute.Value2 = std::exchange(attribute.Value, 0);
            MendFactor(attribute.Value2);
        }
    }
}

// A gem that is equipped but in no slot could never be taken off: it goes back to the bag.
void MendGemPlaces(GameFileModel2& player) {
    std::unordered_set<std::string> onClasses;
    for (PlayerShipTypeModel2& shipClass : player.PlayerShipTypeList) {
        std::vector<EquipmentModel2> slots;
        for (const EquipmentModel2& slot : shipClass.EquapmentList) {
            const EquipmentModel2* gem = FindGem(player, slot.Id);
            if (gem && gem->IsEquiped && gem->EquipIndex == 0 && onClasses.insert(gem->Id).second)
                slots.push_back(*gem);
        }
        shipClass.EquapmentList = std::move(slots);
    }
    for (EquipmentModel2& gem : player.EquipmentList) {
        const bool isOnPage = gem.EquipIndex >= 1 && gem.EquipIndex <= Config::LoadoutPages;
        if (!gem.IsEquiped || (!isOnPage && !onClasses.contains(gem.Id))) PutInBag(gem);
    }
}

void MendMining(GameFileModel2& player, const GameTables& tables) {
    const auto isUnknown = [&](const PlayerXqModel2& planet) {
        return !FindByCode(tables.XqList, planet.Code);
    };
    for (PlayerCkShipModel2& ships : player.PlayerCkShipList) {
        RaiseTo(0, ships.Num);
        ships.CkNum = 0;
    }
    for (PlayerXqModel2& planet : player.PlayerXqList) {
        RaiseTo(0, planet.LeftNum, planet.Num, planet.CurrentCollectNum);
        // A refresh would replace a planet that is not marked, and the ships on it would be gone.
        if (!planet.ShipList.empty()) planet.IsCollect = true;
        const bool isWorked = planet.IsCollect && !isUnknown(planet);
        for (PlayerXqShipModel2& team : planet.ShipList) {
            RaiseTo(0, team.Num);
            PlayerCkShipModel2& ships = FindOrAdd(player.PlayerCkShipList, {team.Code});
            Increase(isWorked ? ships.CkNum : ships.Num, team.Num);
        }
        if (isWorked && !planet.StartTime.HasDate()) planet.StartTime = Clock::Now();
        if (isWorked && !planet.LastUpdateTime.HasDate()) planet.LastUpdateTime = Clock::Now();
    }
    std::erase_if(player.PlayerXqList, isUnknown);
    if (!player.CKNLUpdateTime.HasDate()) player.CKNLUpdateTime = Clock::Now();
}

// Pages find dungeons and runes by code and the rules find them by type, so each row needs both to match.
// A record of the row's type under a code that the table no longer has keeps its progress.
template <class Record>
void AddMissingRecords(std::vector<Record>& records, const auto& rows) {
    for (const auto& row : rows) {
        Record* record = FindByCode(records, row.Code);
        if (!record)
            record = FindFirst(records, [&](const Record& old) {
                return old.Type == row.Type && !FindByCode(rows, old.Code);
            });
        if (!record) record = &records.emplace_back();
        record->Code = row.Code;
        record->Type = row.Type;
    }
}

// The rules reach a ship or a class by code in one place and by type in another. A record with no row, and a
// second record of a row, would count where they can never be changed.
template <class Record>
void KeepRecordsOfRows(std::vector<Record>& records, const auto& rows) {
    for (Record& record : std::exchange(records, {})) {
        const auto* row = FindByCode(rows, record.Code);
        if (!row || FindByCode(records, record.Code)) continue;
        record.Type = row->Type;
        records.push_back(std::move(record));
    }
}

// A class under a code that the table lacks loses its gems to the bag, and leaves its level to the class of
// its type if that has no record.
void MendClasses(GameFileModel2& player, const GameTables& tables) {
    auto& classes = player.PlayerShipTypeList;
    for (PlayerShipTypeModel2& shipClass : classes) {
        if (FindByCode(tables.ShipTypeList, shipClass.Code)) continue;
        const ShipTypeModel* row = FindByType(tables.ShipTypeList, shipClass.Type);
        if (row && !FindByCode(classes, row->Code)) shipClass = {row->Code, row->Type, shipClass.Level};
    }
    KeepRecordsOfRows(classes, tables.ShipTypeList);
}

void MendFleet(GameFileModel2& player, const GameTables& tables) {
    KeepRecordsOfRows(player.PlayerShipList, tables.ShipList);
    for (const ShipModel& row : tables.ShipList) FindOrAdd(player.PlayerShipList, {row.Code, row.Type});
    const auto isKnown = [&](const PlayerQJModel2& flagship) {
        return FindByCode(tables.QJList, flagship.Code);
    };
    auto& flagships = player.PlayerQJList;
    PlayerQJModel2* deployed =
        FindFirst(flagships, [&](const auto& owned) { return owned.IsOn && isKnown(owned); });
    if (!deployed) deployed = FindFirst(flagships, isKnown);
    if (!deployed) deployed = &flagships.emplace_back(PlayerQJModel2{Config::FirstFlagship, 1});
    for (PlayerQJModel2& flagship : flagships) flagship.IsOn = &flagship == deployed;
}

void MergeBoosts(GameFileModel2& player) {
    for (const PlayerBufferModel2& boost : std::exchange(player.PlayerBufferList, {})) {
        if (!FindByType(player.PlayerBufferList, boost.Type)) player.PlayerBufferList.push_back({boost.Type});
        GetByType(player.PlayerBufferList, boost.Type).Time += std::clamp<double>(boost.Time, 0, kMaxInt);
    }
}

void MendNumbers(GameFileModel2& player) {
    MendAmount(player.NewJB);
    MendAmount(player.NewKJD);
    MendFactor(player.LastFightJb);
    RaiseTo(0, player.XB, player.Tong, player.Yin, player.Jin, player.LHKJD, player.SWKJD);
    RaiseTo(0, player.ZSCount, player.ZSTodayCount, player.LHCount, player.SWCount, player.AdTotalCount,
            player.AdExchangeCount, player.SWExchangeCount);
    RaiseTo(0, player.CKLevel, player.CKLevelExp, player.CKNL, player.XQXbUpdateCount, player.XQAdUpdateCount,
            player.XBAdCount, player.FJShipCount, player.FJComponentCount);
    RaiseTo(0, player.CurrentMaxMonsterLevel, player.CurrentMaxMonsterIndex);
    RaiseTo(1, player.MonsterLevel);
    KeepWithin(player.MonsterIndex, Config::EnemiesPerStage);
    KeepWithin(player.LevelDifficultyIndex, Config::Difficulties);
    KeepWithin(player.CurrentEquipIndex, Config::LoadoutPages);
    for (auto& ship : player.PlayerShipList) RaiseTo(0, ship.Level, ship.Num, ship.OnNum);
    for (auto& shipClass : player.PlayerShipTypeList) RaiseTo(0, shipClass.Level);
    for (auto& flagship : player.PlayerQJList) RaiseTo(0, flagship.Level);
    for (auto& part : player.PlayerComponentList) RaiseTo(0, part.Num);
    for (auto& tech : player.PlayerKJList) {
        RaiseTo(0, tech.Level);
        MendAmount(tech.NewTotalKJD);
    }
    for (auto& tech : player.LHKJList) RaiseTo(0, tech.Level);
    for (auto& tech : player.SWKJList) RaiseTo(0, tech.Level);
    for (auto& rune : player.PlayerFwList) RaiseTo(0, rune.Level, rune.ChipNum);
    for (auto& dungeon : player.PlayerFbList) {
        RaiseTo(0, dungeon.Count, dungeon.GQLevel);
        KeepWithin(dungeon.FbLevel, Config::FBLimitLevel);
    }
}

}  // namespace

void RepairSave(GameFileModel2& player, const GameTables& tables) {
    if (IsBlank(player.Id)) player.Id = Random::NewGuid();
    DropGemsWithoutQuality(player);
    MoveClassGemsToLoadout(player);
    MendClasses(player, tables);
    MendGemValues(player);
    MendGemPlaces(player);
    MendMining(player, tables);
    AddMissingRecords(player.PlayerFbList, tables.FbList);
    AddMissingRecords(player.PlayerFwList, tables.FwList);
    MendFleet(player, tables);
    MergeBoosts(player);
    MendNumbers(player);
}

}  // namespace tolmira
