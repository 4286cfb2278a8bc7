#pragma once

#include <map>

#include "core/BigValue.h"
#include "game/rules/Calculator.h"

// The bonuses of the three tech trees. A tech that its table does not have gives nothing.
namespace tolmira {

struct KJDataModel {
    std::map<int, BigValue> ShipiTypeGJRateDic;  // attack, by ship class
    BigValue AllGJRate;
    BigValue SDRate;
    BigValue BJRate;
    BigValue BJDamageRate;
    BigValue JBRate;
    BigValue KJDRate;    // the rebirth award on map 1
    double GQLevel = 0;  // unused
    double CKRate = 0;
    double CKQueue = 0;
    double CKAddLimit = 0;
    double ZBLevelLimit = 0;
    double ZBDropRate = 0;
};

struct LHDataModel {
    double ZS = 0;       // percent on the rebirth award on map 2
    double GW = 0;       // enemies off each stage
    double CS = 0;       // percent on an ad's star coins
    double FB = 0;       // percent on dungeon fragments
    double JX = 0;       // percent by which enemy hit points are divided down
    double ShipJB = 0;   // added to the base of the ships' doubling
    double BSLevel = 0;  // further levels of the gem-level tech
};

struct SWDataModel {
    double TG = 0;            // further positions that a kill advances
    double LHKJD = 0;         // further points for a reincarnation
    double LHCZ = 0;          // how much a reincarnation keeps
    double MapLevel = 0;      // further difficulties
    double LHLevelLimit = 0;  // further levels of the reincarnation techs
};

// Techs of one type add up.
class KJHelper : public Calculator<KJHelper> {
public:
    KJDataModel GetKJData() const;
};

// In the two prestige trees the later of two techs of one type wins.
class LHHelper : public Calculator<LHHelper> {
public:
    LHDataModel GetKJData() const;
};

class SWHelper : public Calculator<SWHelper> {
public:
    SWDataModel GetKJData() const;
    // The highest difficulty that the player may select.
    int GetMaxDifficulty() const;
};

}  // namespace tolmira
