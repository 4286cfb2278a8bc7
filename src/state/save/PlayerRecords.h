#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/BigValue.h"
#include "core/Record.h"

// The records that the save record's lists hold. A `Code` names a row of a data table.
namespace tolmira {

// The most rows that each list of the save may hold, named beside the list in its record's `Members`. The
// game makes a row for each row of a table (a few dozen at most), each kind of counter and boost, each
// attribute of a gem (six at most) and each gem, of which the bag holds `Config::EquipmentStoreNum`. Codes
// pile up by one a purchase or a gift. A longer list is no save of the game's: it would cost the start
// seconds and gigabytes, and each of its rows would swell to a whole record on the next write.
inline constexpr std::size_t kMostGems = 100'000;  // which take up to about 100 MB
inline constexpr std::size_t kMostCodes = 100'000;
inline constexpr std::size_t kMostGemAttributes = 16;
inline constexpr std::size_t kMostShipClassGems = 100;
inline constexpr std::size_t kMostPlanetShips = 100;  // kinds of mining ship on one planet
inline constexpr std::size_t kMostRows = 1'000;       // of every other list

// A counter: today's, which the daily reset drops, or the all-time one.
struct PlayerRecordModel2 {
    int Type = 0;
    double Value = 0;
    bool IsToday = false;

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(Type);
        TOLMIRA_MEMBER(Value);
        TOLMIRA_MEMBER(IsToday);
    }
};

// One ship kind. Level 0 means not yet bought.
struct PlayerShipModel2 {
    std::string Code;
    int Type = 0;
    int Level = 0;
    int Num = 0;    // owned
    int OnNum = 0;  // deployed in the formation

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(Code);
        TOLMIRA_MEMBER(Type);
        TOLMIRA_MEMBER(Level);
        TOLMIRA_MEMBER(Num);
        TOLMIRA_MEMBER(OnNum);
    }
};

// One attribute of a gem.
struct EquipmentTypeModel2 {
    int Type = 0;      // a GemAttribute
    double Value = 0;  // old saves only: start-up moves it into Value2
    BigValue Value2;   // percent

    std::string GetDisplayText() const;

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(Type);
        TOLMIRA_MEMBER(Value);
        TOLMIRA_MEMBER(Value2);
    }
};

// A gem. It is in the bag (not equipped), on loadout page `EquipIndex`, or, equipped with index 0, on a
// ship class.
struct EquipmentModel2 {
    std::string Id;
    int Type = 0;  // colour, 1 to 5
    int Level = 0;
    int QualityType = 0;  // 1 to 10
    bool IsEquiped = false;
    int EquipIndex = 0;
    bool IsLock = false;
    std::vector<EquipmentTypeModel2> EquipmentTypeList;

    // Each is empty for a type or quality out of range; a white gem has no colour either.
    std::string GetTypeName() const;
    std::string GetTypeColor() const;
    std::string GetQualityTypeName() const;
    std::string GetQualityTypeColor() const;
    // The size of its largest group of attributes of one type.
    int GetSameAttributeNum() const;

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(Id);
        TOLMIRA_MEMBER(Type);
        TOLMIRA_MEMBER(Level);
        TOLMIRA_MEMBER(QualityType);
        TOLMIRA_MEMBER(IsEquiped);
        TOLMIRA_MEMBER(EquipIndex);
        TOLMIRA_MEMBER(IsLock);
        TOLMIRA_LIST(EquipmentTypeList, kMostGemAttributes);
    }
};

// One ship class.
struct PlayerShipTypeModel2 {
    std::string Code;
    int Type = 0;
    int Level = 0;
    std::vector<EquipmentModel2> EquapmentList;  // copies of gems of the player's list, matched by Id

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(Code);
        TOLMIRA_MEMBER(Type);
        TOLMIRA_MEMBER(Level);
        TOLMIRA_LIST(EquapmentList, kMostShipClassGems);
    }
};

// One flagship owned. Exactly one is on.
struct PlayerQJModel2 {
    std::string Code;
    int Level = 0;
    bool IsOn = false;
    int QHLevel = 0;

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(Code);
        TOLMIRA_MEMBER(Level);
        TOLMIRA_MEMBER(IsOn);
        TOLMIRA_MEMBER(QHLevel);
    }
};

// The stock of one ship part.
struct PlayerComponentModel2 {
    std::string Code;
    int Type = 0;  // ship class
    int ComponentType = 0;
    double Num = 0;

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(Code);
        TOLMIRA_MEMBER(Type);
        TOLMIRA_MEMBER(ComponentType);
        TOLMIRA_MEMBER(Num);
    }
};

// The mining ships of one kind on a planet.
struct PlayerXqShipModel2 {
    std::string Code;
    int Num = 0;

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(Code);
        TOLMIRA_MEMBER(Num);
    }
};

// The planet on offer in one slot.
struct PlayerXqModel2 {
    std::string Code;
    int Index = 0;
    int QualityType = 0;
    double LeftNum = 0;
    double Num = 0;
    bool IsCollect = false;        // a mining team is on it
    double CurrentCollectNum = 0;  // mined and not yet brought home
    StoredDate StartTime;
    StoredDate LastUpdateTime;
    std::vector<PlayerXqShipModel2> ShipList;

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(Code);
        TOLMIRA_MEMBER(Index);
        TOLMIRA_MEMBER(QualityType);
        TOLMIRA_MEMBER(LeftNum);
        TOLMIRA_MEMBER(Num);
        TOLMIRA_MEMBER(IsCollect);
        TOLMIRA_MEMBER(CurrentCollectNum);
        TOLMIRA_DATE(StartTime);
        TOLMIRA_DATE(LastUpdateTime);
        TOLMIRA_LIST(ShipList, kMostPlanetShips);
    }
};

// The mining ships of one kind.
struct PlayerCkShipModel2 {
    std::string Code;
    int Num = 0;    // idle
    int CkNum = 0;  // out mining

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(Code);
        TOLMIRA_MEMBER(Num);
        TOLMIRA_MEMBER(CkNum);
    }
};

// One tech of the tech tree.
struct PlayerKJModel2 {
    std::string Code;
    int Level = 0;
    double TotalKJD = 0;   // old saves only
    BigValue NewTotalKJD;  // points spent, which a reset refunds
    int RefreshCount = 0;  // resets today

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(Code);
        TOLMIRA_MEMBER(Level);
        TOLMIRA_MEMBER(TotalKJD);
        TOLMIRA_MEMBER(NewTotalKJD);
        TOLMIRA_MEMBER(RefreshCount);
    }
};

// One reincarnation or dimension-up tech.
struct PlayerPrestigeTechModel {
    std::string Code;
    int Level = 0;
    double TotalKJD = 0;  // points spent, not stored
    int RefreshCount = 0;

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(Code);
        TOLMIRA_MEMBER(Level);
        TOLMIRA_MEMBER(RefreshCount);
    }
};

using PlayerLHKJModel2 = PlayerPrestigeTechModel;
using PlayerSWKJModel2 = PlayerPrestigeTechModel;

// A timed boost. There is at most one of each type.
struct PlayerBufferModel2 {
    int Type = 0;     // a BoostType
    double Time = 0;  // seconds left

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(Type);
        TOLMIRA_MEMBER(Time);
    }
};

// One dungeon.
struct PlayerFbModel {
    std::string Code;
    int Type = 0;
    int Count = 0;  // runs today
    std::string Time;
    int FbLevel = 0;      // difficulty
    int GQLevel = 0;      // kills in the current run
    int LastSPCount = 0;  // fragments of today's last full run, not stored

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(Code);
        TOLMIRA_MEMBER(Type);
        TOLMIRA_MEMBER(Count);
        TOLMIRA_MEMBER(Time);
        TOLMIRA_MEMBER(FbLevel);
        TOLMIRA_MEMBER(GQLevel);
    }
};

// One rune.
struct PlayerFwModel {
    std::string Code;
    int Type = 0;
    int Level = 0;
    int ChipNum = 0;  // fragments held

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(Code);
        TOLMIRA_MEMBER(Type);
        TOLMIRA_MEMBER(Level);
        TOLMIRA_MEMBER(ChipNum);
    }
};

}  // namespace tolmira
