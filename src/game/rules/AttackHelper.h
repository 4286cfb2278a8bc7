#pragma once

#include <optional>
#include <span>

#include "game/rules/TechHelpers.h"
#include "game/rules/VipHelper.h"
#include "state/RuntimeRecords.h"

namespace tolmira {

// The numbers of the battle. An operation without a trailing 2 picks the rule set by the player's map; one
// with it always uses the second. Each group is implemented in the file that it names.
class AttackHelper : public Calculator<AttackHelper> {
public:
    // FightValues.cpp: the fleet's fight values, from every source of the player's progress.
    FightDataModel GetAttackModel() const;
    FightDataModel GetAttackModel2() const;

    // Enemies.cpp: the enemy at a position, or of the challenge `fbType`, and the gold of a kill. The second
    // rule set reads the global state's fight values. A boss past the end of its table throws.
    MonsterModel GetMonsterModel(int monsterIndex, int monsterLevel, int fbType) const;
    MonsterModel GetMonsterModel2(int monsterIndex, int monsterLevel, int fbType) const;
    MonsterModel GetFBMonsterModel2(int monsterIndex, int monsterLevel, int fbType) const;
    int GetNextMonsterType(int monsterIndex, int monsterLevel) const;
    BigValue GetBaseFightSuccessJB(int monsterLevel) const;
    BigValue GetBaseFightSuccessJB2(int monsterLevel) const;
    BigValue GetFightSuccessJB(double monsterTypeRate, int monsterLevel, const BigValue& jbRate) const;
    BigValue GetFightSuccessJB2(double monsterTypeRate, int monsterLevel, const BigValue& jbRate) const;

    // GemDrops.cpp: rolling a gem, which the caller then keeps or sells.
    std::optional<EquipmentModel2> EquipmentDrop(const VipDataModel& vipData, const KJDataModel& kjDataModel,
                                                 int monsterLevel) const;
    std::span<const float> GetEquipmentQualityTypeRate(int index) const;
    int GetZBLevelMax(std::optional<double> zbLevelLimit) const;
    EquipmentTypeModel2 GetEquipmentAttribute(int level, int i, std::optional<int> attributeType,
                                              int qualityType) const;
    EquipmentTypeModel2 GetEquipmentAttribute2(int level, int i, std::optional<int> attributeType,
                                               int qualityType) const;
    // Whether the player's auto-sale settings sell the gem.
    bool IsDropEquipment(const EquipmentModel2& equipmentModel) const;
};

}  // namespace tolmira
