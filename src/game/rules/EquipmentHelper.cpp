/*
 * Totals the attribute values of the gems worn on the player's current loadout page, one total per
 * kind of bonus. Nothing is cached: each call walks the save record's gem list again, so a change
 * of page or gem shows at the next call.
 */
#include "game/rules/EquipmentHelper.h"

#include "state/GameGlobalContext.h"

namespace tolmira {

EquipmentData EquipmentHelper::GetEquipmentData() const {
    const GameFileModel2& player = CurrentPlayer();
    EquipmentData totals;
    for (const EquipmentModel2& gem : player.EquipmentList) {
        if (!gem.IsEquiped || gem.EquipIndex != player.CurrentEquipIndex) continue;
        totals.GJRate += GetValueSum(gem.EquipmentTypeList, GemAttribute::Attack);
        totals.BJRate += GetValueSum(gem.EquipmentTypeList, GemAttribute::CritRate);
        totals.BJDamageRate += GetValueSum(gem.EquipmentTypeList, GemAttribute::CritDamage);
        totals.SDRate += GetValueSum(gem.EquipmentTypeList, GemAttribute::AttackSpeed);
        totals.JBRate += GetValueSum(gem.EquipmentTypeList, GemAttribute::Gold);
    }
    return totals;
}

// Adds up repeats, since one gem can carry a type several times: 5 and 3 of the asked type give 8.
BigValue EquipmentHelper::GetValueSum(const std::vector<EquipmentTypeModel2>& list, int type) const {
    BigValue sum;
    for (const EquipmentTypeModel2& attribute : list) {
        if (attribute.Type == type) sum += attribute.Value2;
    }
    return sum;
}

}  // namespace tolmira
