#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Record.h"

namespace tolmira {

// One attribute of a flagship at some level.
struct QiJianAttributeModel {
    int Type = 0;  // a FlagshipAttribute
    double Value = 0;

    std::string TypeName() const;
    std::string Unit() const;
    std::string ToString() const;
};

// All six attributes of a flagship at some level: percentages, and command as a count.
struct QJAttributeValueModel {
    double AttackRate = 0;
    double AttackBJRate = 0;
    double AttackBJDamageRate = 0;
    double JBRate = 0;
    double ZH = 0;
    double SDRate = 0;
};

// A flagship (table "qijian"). Its attributes grow with its grade and its level.
struct QiJianModel {
    std::string Code;
    std::string Name;
    double XB = 0;       // price
    double LevelXB = 0;  // price of a level
    std::string Description;
    int Type = 0;                        // grade, 1 (D) to 7 (SSS)
    std::vector<int> AttributeTypeList;  // in display order

    static constexpr std::array attributeTypeStep{2.0, 0.1, 2.0, 1.0, 1.5, 1.0};

    std::string TypeName() const;
    std::string TypeColor() const;
    std::string TypeLastColor() const;  // of the grade below
    int TypeImage() const { return Type == 7 ? 6 : Type; }
    // The grade's factor.
    double GetRate() const;
    std::vector<QiJianAttributeModel> GetBaseAttributeList() const;
    // Rounded for display.
    std::vector<QiJianAttributeModel> GetLevelAttributeList(int level) const;
    QJAttributeValueModel GetQJAttributeValue(int level) const;

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(Code);
        TOLMIRA_MEMBER(Name);
        TOLMIRA_MEMBER(XB);
        TOLMIRA_MEMBER(LevelXB);
        TOLMIRA_MEMBER(Description);
        TOLMIRA_MEMBER(Type);
        TOLMIRA_MEMBER(AttributeTypeList);
    }
};

}  // namespace tolmira
