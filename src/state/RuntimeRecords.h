#pragma once

#include <optional>
#include <string>
#include <vector>

#include "state/save/PlayerRecords.h"

// Results that pass between parts of the running game. None is ever saved.
namespace tolmira {

// The enemy being fought.
struct MonsterModel {
    std::string Name;  // unused
    BigValue Hp;
    BigValue CurrentHp;
    std::optional<int> FbType;     // the challenge that it belongs to
    std::optional<int> FbLevel;    // of a dungeon enemy: the run's difficulty
    std::optional<int> FbGJLevel;  // and the run's kills before it
    int Type = 0;                  // a MonsterType
    int Level = 0;
    int Index = 0;

    std::string GetTypeName() const;
    std::string GetTypeImage() const;
    // The factor of its hit points, by each rule set, and of its gold.
    double GetTypeAttributeRate() const;
    double GetTypeAttributeRate2() const;
    double GetTypeAwardRate() const;
};

// The fleet's fight values.
struct FightDataModel {
    BigValue GJ;               // damage of one projectile
    BigValue SD;               // attack speed, percent
    BigValue BJ;               // crit chance, percent
    BigValue BJDamage;         // crit damage factor
    BigValue JB;               // gold factor
    double FightShotTime = 0;  // seconds between volleys
    double NextEnemyTime = 0;  // seconds between enemies
    double GWNum = 0;          // enemies in a stage
    double TG = 0;             // further positions that a kill advances
};

// What the tiers of the three runes share.
struct RuneTier {
    enum : int { NotBought = 0, Inactive = 1, Active = 2 };

    std::string Name;
    int Level = 0;
    int State = NotBought;
    int ChipNum = 0;  // its price in fragments

    std::string StateName() const;
    std::string StateColor() const;
};

struct BJModel : RuneTier {
    double BJRate = 0;  // the crit chance that activates it
    double DamageRate = 0;
    float Rate = 0;  // unused
};

struct SDModel : RuneTier {
    double RequireSDRate = 0;
    int ProjectileNum = 0;
    float Rate = 0;  // unused
};

struct KCModel : RuneTier {
    double RequireCkLevel = 0;
    int KCNum = 0;  // further mining ships, in all
};

// What an absence earned.
struct OfflineModel {
    std::string Time;
    int Count = 0;  // fights
    int FailCount = 0;
    BigValue NormalIncome;
    BigValue ThreeIncome;  // the doubled claim
    int MonsterLevel = 0;
    int MonsterIndex = 0;
    int EquipSaleCount = 0;
    BigValue TotalSaleJb;
    std::vector<EquipmentModel2> EquipmentList;  // gems kept, in the order of their drops
    int SurplusGemCount = 0;                     // further gems kept, which not even an empty bag would hold
};

// The signed-in store account.
struct TapTapModel {
    std::string ObjectId;
    std::string Name;
    std::string Avatar;
    std::string OpenId;
    std::string UnionId;
    std::string AccessToken;  // never logged, shown or stored
};

// One item that a remote gift code grants.
struct TapTapGiftModel {
    std::string Name;
    int Number = 0;

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(Name);
        TOLMIRA_MEMBER(Number);
    }
};

}  // namespace tolmira
