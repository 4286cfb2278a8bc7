#pragma once

#include <string>
#include <vector>

#include "game/rules/EquipmentHelper.h"
#include "game/rules/TechHelpers.h"
#include "state/tables/QiJianModel.h"

namespace tolmira {

// The bonuses that every ship shares, gathered once for a whole fleet.
struct FleetBonuses {
    static FleetBonuses Current();

    EquipmentData Gems;
    QJAttributeValueModel Flagship;
    KJDataModel Tech;
    LHDataModel Reincarnation;
};

struct ShipDataModel {
    std::string Code;
    std::string Name;
    int Level = 0;
    std::string TypeName;
    BigValue BaseGJ;
    BigValue GJ;  // the attack of all deployed copies, with every bonus
    int Num = 0;
    int OnNum = 0;
    BigValue Used;  // gold for the next `preLevel` levels
};

// The attack of each ship kind and the price of its next levels. A code without a row or a record throws.
class ShipHelper : public Calculator<ShipHelper> {
public:
    ShipDataModel GetShipData(const std::string& code, int preLevel) const;
    ShipDataModel GetShipData2(const std::string& code, int preLevel) const;
    std::vector<ShipDataModel> GetAllShipData(int preLevel) const;
    // The sum of every kind's `GJ`, without working out any price.
    BigValue GetTotalAttack(const FleetBonuses& bonuses) const;
};

struct ShipTypeData {
    std::string Code;
    std::string Name;
    int Level = 0;
    BigValue JBUsed;    // gold for the next `preLevel` levels, rounded up
    double GJRate = 0;  // shown, but applied by no rule
    double BJRate = 0;
    double BJDamageRate = 0;
    double SDRate = 0;
    double JBRate = 0;
};

// The bonuses of each ship class, which count only under the first rule set. A class that was never levelled
// has none.
class ShipTypeHelper : public Calculator<ShipTypeHelper> {
public:
    ShipTypeData GetShipTypeData(int type, int preLevel) const;
    std::vector<ShipTypeData> GetAllShipTypeDataList(int preLevel) const;
};

}  // namespace tolmira
