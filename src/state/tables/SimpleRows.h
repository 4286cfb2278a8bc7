#pragma once

#include <string>

#include "core/Record.h"

// The table rows that carry no curve. Names and colours are empty for a type out of range.
namespace tolmira {

// A mining-ship kind (table "ckship").
struct CKShipModel {
    std::string Code;
    std::string Name;
    double CKRate = 0;  // ore a second
    double JB = 0;      // price

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(Code);
        TOLMIRA_MEMBER(Name);
        TOLMIRA_MEMBER(CKRate);
        TOLMIRA_MEMBER(JB);
    }
};

// A planet kind (table "xq"). Row i has type i + 1.
struct XqModel {
    std::string Code;
    int Type = 0;  // a PlanetType
    int QualityType = 0;
    double Num = 0;  // base amount
    float Rate = 0;  // weight among the offers

    std::string TypeName() const;
    std::string QualityTypeColor() const;

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(Code);
        TOLMIRA_MEMBER(Type);
        TOLMIRA_MEMBER(QualityType);
        TOLMIRA_MEMBER(Num);
        TOLMIRA_MEMBER(Rate);
    }
};

// A ship part and its cost in ore (table "component").
struct ComponentModel {
    std::string Code;
    int Type = 0;           // ship class
    int ComponentType = 0;  // hull, cannon, engine, armour, chip
    double Tong = 0;
    double Yin = 0;
    double Jin = 0;

    std::string Name() const { return TypeName() + ComponentTypeName(); }
    std::string TypeName() const;
    std::string ComponentTypeName() const;

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(Code);
        TOLMIRA_MEMBER(Type);
        TOLMIRA_MEMBER(ComponentType);
        TOLMIRA_MEMBER(Tong);
        TOLMIRA_MEMBER(Yin);
        TOLMIRA_MEMBER(Jin);
    }
};

// A shop product (table "product").
struct ProductModel {
    std::string Code;
    std::string Name;
    int Type = 0;
    std::string Description;
    double PriceType = 0;  // 1 an ad, 2 star coins
    double Price = 0;
    int Limit = 0;   // purchases a day
    double Num = 0;  // hours of a boost, or the size of a pack

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(Code);
        TOLMIRA_MEMBER(Name);
        TOLMIRA_MEMBER(Type);
        TOLMIRA_MEMBER(Description);
        TOLMIRA_MEMBER(PriceType);
        TOLMIRA_MEMBER(Price);
        TOLMIRA_MEMBER(Limit);
        TOLMIRA_MEMBER(Num);
    }
};

// A dungeon (table "fuben").
struct FbModel {
    std::string Code;
    int Type = 0;  // a RuneType
    std::string Desc;
    int Mode = 0;        // unused
    int LimitCount = 0;  // runs a day
    int LimitLevel = 0;  // kills in a run

    std::string TypeName() const;

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(Code);
        TOLMIRA_MEMBER(Type);
        TOLMIRA_MEMBER(Desc);
        TOLMIRA_MEMBER(Mode);
        TOLMIRA_MEMBER(LimitCount);
        TOLMIRA_MEMBER(LimitLevel);
    }
};

// A rune (table "fw").
struct FwModel {
    std::string Code;
    int Type = 0;  // a RuneType
    std::string Desc;

    std::string TypeName() const;

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(Code);
        TOLMIRA_MEMBER(Type);
        TOLMIRA_MEMBER(Desc);
    }
};

}  // namespace tolmira
