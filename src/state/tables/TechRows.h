#pragma once

#include <string>
#include <vector>

#include "core/BigValue.h"
#include "core/Record.h"

// The rows of the three tech trees, with their curves of cost and effect.
namespace tolmira {

// A tech of the tech tree (tables "kj" and "kj2").
struct KJModel {
    std::string Code;
    int Type = 0;               // a TechType
    std::string RelationValue;  // for attack techs a ship class, or "7" for all
    std::string Name;
    std::string Description;     // with one placeholder {0}
    double Value = 0;            // effect per level
    double KJD = 0;              // base cost
    std::vector<double> KJDArr;  // when not empty, the cost of each level
    int LimitType = 0;           // 1 when the level is capped
    int LimitValue = 0;
    double Exp = 0;  // unused

    std::string ShowDescription() const;
    std::string GetUnit() const;
    // Tech points for the levels from `startLevel` up to but not including `endLevel`.
    BigValue GetSumOfLevels(int startLevel, int endLevel, int mapIndex) const;
    BigValue GetSumOfLevels2(int startLevel, int endLevel) const;
    BigValue GetLevelValue(int level, int mapIndex) const;
    BigValue GetLevelValue2(int level) const;
    double GetLevelUsed(int level) const;

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(Code);
        TOLMIRA_MEMBER(Type);
        TOLMIRA_MEMBER(RelationValue);
        TOLMIRA_MEMBER(Name);
        TOLMIRA_MEMBER(Description);
        TOLMIRA_MEMBER(Value);
        TOLMIRA_MEMBER(KJD);
        TOLMIRA_MEMBER(KJDArr);
        TOLMIRA_MEMBER(LimitType);
        TOLMIRA_MEMBER(LimitValue);
        TOLMIRA_MEMBER(Exp);
    }
};

// What the reincarnation and dimension-up techs share.
struct PrestigeTechModel {
    std::string Code;
    int Type = 0;
    std::string Name;
    std::string Description;  // with one placeholder {0}
    double Value = 0;         // effect per level
    double KJD = 0;           // base cost
    int LimitType = 0;        // unused
    int LimitValue = 0;

    std::string GetUnit() const;
    // The cost of the level after `level`.
    double GetLevelUsed(int level) const { return KJD * (level + 1.0); }

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(Code);
        TOLMIRA_MEMBER(Type);
        TOLMIRA_MEMBER(Name);
        TOLMIRA_MEMBER(Description);
        TOLMIRA_MEMBER(Value);
        TOLMIRA_MEMBER(KJD);
        TOLMIRA_MEMBER(LimitType);
        TOLMIRA_MEMBER(LimitValue);
    }
};

// Table "lhkj"; `Type` is an LHTechType.
struct LHKJModel : PrestigeTechModel {
    double GetLevelValue(int level) const { return Value * level; }
    std::string ShowDescription(int level) const;
};

// Table "swkj"; `Type` is an SWTechType.
struct SWKJModel : PrestigeTechModel {
    double GetLevelValue(int level) const;
    std::string ShowDescription(int level) const;
};

}  // namespace tolmira
