#pragma once

#include <string>
#include <vector>

#include "core/BigValue.h"
#include "core/Record.h"

// The rows of ships and ship classes, with their growth curves. The order of a curve's BigValue operations,
// and the type that each operand enters from, decide its digits: neither may change.
namespace tolmira {

// A ship kind (table "ship").
struct ShipModel {
    std::string Code;  // a decimal number from 5001 on
    std::string Name;
    double Attack = 0;    // per level and copy, first rule set
    double Hp = 0;        // unused
    double Speed = 0;     // unused
    double Space = 0;     // unused
    int Type = 0;         // ship class
    double Used = 0;      // unused
    int Hate = 0;         // unused
    double JB = 0;        // base cost of a level, first rule set
    double JSJB = 0;      // price of unlocking
    std::vector<int> ZZ;  // parts of each kind that one ship takes

    // 1 for ship 5001. Throws when the code is not a number.
    int Index() const;
    std::string TypeName() const;
    // The parts of kind 1 to 5 that one ship takes.
    int PartCount(int componentType) const;
    // Gold for the levels from `startLevel` up to but not including `endLevel`, by each rule set.
    BigValue GetSumOfLevels(int startLevel, int endLevel) const;
    BigValue GetSumOfLevels2(int startLevel, int endLevel) const;
    BigValue GetLevelAttack(int level, double onNum) const;

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(Code);
        TOLMIRA_MEMBER(Name);
        TOLMIRA_MEMBER(Attack);
        TOLMIRA_MEMBER(Hp);
        TOLMIRA_MEMBER(Speed);
        TOLMIRA_MEMBER(Space);
        TOLMIRA_MEMBER(Type);
        TOLMIRA_MEMBER(Used);
        TOLMIRA_MEMBER(Hate);
        TOLMIRA_MEMBER(JB);
        TOLMIRA_MEMBER(JSJB);
        TOLMIRA_MEMBER(ZZ);
    }
};

// A ship class (table "shipType"). Its rates are percent per level.
struct ShipTypeModel {
    std::string Code;
    std::string Name;
    int Type = 0;
    double AttackRate = 0;
    double BJRate = 0;
    double BJDamageRate = 0;
    double JB = 0;  // base cost of a level

    std::string TypeName() const;
    // Not rounded.
    BigValue GetSumOfLevels(int startLevel, int endLevel) const;
    double GetAttackRate(int level) const { return AttackRate * (level + 1.0); }
    double GetBJRate(int level) const { return BJRate * (level + 1.0); }
    double GetBJDamageRate(int level) const { return BJDamageRate * (level + 1.0); }
    double GetLevelUsed(int level) const;

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(Code);
        TOLMIRA_MEMBER(Name);
        TOLMIRA_MEMBER(Type);
        TOLMIRA_MEMBER(AttackRate);
        TOLMIRA_MEMBER(BJRate);
        TOLMIRA_MEMBER(BJDamageRate);
        TOLMIRA_MEMBER(JB);
    }
};

}  // namespace tolmira
