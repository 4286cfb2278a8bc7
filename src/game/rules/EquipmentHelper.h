#pragma once

#include <vector>

#include "game/rules/Calculator.h"
#include "state/save/PlayerRecords.h"

namespace tolmira {

struct EquipmentData {
    BigValue GJRate;
    BigValue BJRate;
    BigValue BJDamageRate;
    BigValue SDRate;
    BigValue JBRate;
};

// The totals of the gems on the loadout page in use. No other gem counts.
class EquipmentHelper : public Calculator<EquipmentHelper> {
public:
    EquipmentData GetEquipmentData() const;
    BigValue GetValueSum(const std::vector<EquipmentTypeModel2>& list, int type) const;
};

}  // namespace tolmira
