/*
 * Works out the attack of each ship kind, the price of its next levels and the bonuses of ship
 * classes. Table rows are joined with the player's records by code or type. A ship's raw attack
 * comes from one of two rule sets, and gems, flagship, techs and the attack boost then multiply
 * it. Fleet-wide passes use one set of shared bonuses for every ship, so these are not gathered
 * again for each.
 */
#include "game/rules/ShipHelper.h"

#include <cmath>

#include "core/Lookup.h"
#include "core/Numbers.h"
#include "state/GameGlobalContext.h"

namespace tolmira {
namespace {

// The second rule set: the first ship's attack per level, and the levels between two doublings.
constexpr double kBaseAttack2 = 1.5;
constexpr int kLevelsPerDoubling2 = 200;

bool UsesSecondRules() {
    return CurrentPlayer().MapIndex == 2;
}

// Each row has four times the attack of the one before, and every full 200 levels double it. The
// third row at level 400 gives 1.5 * 16 * 400 = 9600, doubled twice to 38400, for each deployed
// copy. A positive ShipJB raises the doubling factor: 0.5 makes it 2.5.
BigValue RawAttack2(const ShipModel& row, const PlayerShipModel2& ship, const LHDataModel& reincarnation) {
    BigValue attack = BigValue(kBaseAttack2) * std::pow(4.0, row.Index() - 1) * ship.Level;
    if (const int doublings = ship.Level / kLevelsPerDoubling2; doublings >= 1) {
        attack = BigValue(std::max(reincarnation.ShipJB, 0.0) + 2).Pow(doublings) * attack;
    }
    return attack * ship.OnNum;
}

BigValue Attack(const ShipModel& row, const PlayerShipModel2& ship, const FleetBonuses& bonuses,
                bool secondRules) {
    BigValue attack = secondRules ? RawAttack2(row, ship, bonuses.Reincarnation)
                                  : row.GetLevelAttack(ship.Level, ship.OnNum);
    // Sources multiply each other: 50 percent from gems and 100 from the flagship make 1.5 * 2 = 3
    // times the attack. A rate of zero or less is passed over.
    if (bonuses.Gems.GJRate > 0) attack = attack * (100 + bonuses.Gems.GJRate) / 100;
    if (bonuses.Flagship.AttackRate > 0) attack = attack * (bonuses.Flagship.AttackRate + 100) / 100;

    // The rate for all ships and the one for this ship's class are added before they are applied,
    // so 20 and 30 give a factor of 1.5, not 1.56.
    BigValue tech = bonuses.Tech.AllGJRate;
    const auto& byClass = bonuses.Tech.ShipiTypeGJRateDic;
    if (const auto found = byClass.find(row.Type); found != byClass.end()) tech += found->second;
    if (tech > 0) attack = attack * (100 + tech) / 100;

    return CurrentPlayer().HasBoost(BoostType::Attack) ? attack * 2 : attack;
}

ShipDataModel Describe(const ShipModel& row, int preLevel, const FleetBonuses& bonuses, bool secondRules) {
    const PlayerShipModel2& ship = GetByCode(CurrentPlayer().PlayerShipList, row.Code);
    // Saturates, so a large `preLevel` cannot wrap round to a level below the current one.
    const int endLevel = SaturatingAdd(ship.Level, preLevel);
    return {
        .Code = row.Code,
        .Name = row.Name,
        .Level = ship.Level,
        .TypeName = row.TypeName(),
        .BaseGJ = secondRules ? BigValue(kBaseAttack2) : row.GetLevelAttack(ship.Level, ship.OnNum),
        .GJ = Attack(row, ship, bonuses, secondRules),
        .Num = ship.Num,
        .OnNum = ship.OnNum,
        .Used = secondRules ? row.GetSumOfLevels2(ship.Level, endLevel)
                            : row.GetSumOfLevels(ship.Level, endLevel),
    };
}

}  // namespace

FleetBonuses FleetBonuses::Current() {
    // Filled by position, so the order must match the members of FleetBonuses.
    return {EquipmentHelper::Instance().GetEquipmentData(), Context().GetCurrentQJ().Attributes(),
            KJHelper::Instance().GetKJData(), LHHelper::Instance().GetKJData()};
}

ShipDataModel ShipHelper::GetShipData(const std::string& code, int preLevel) const {
    return Describe(GetByCode(Context().ShipList, code), preLevel, FleetBonuses::Current(),
                    UsesSecondRules());
}

ShipDataModel ShipHelper::GetShipData2(const std::string& code, int preLevel) const {
    return Describe(GetByCode(Context().ShipList, code), preLevel, FleetBonuses::Current(), true);
}

std::vector<ShipDataModel> ShipHelper::GetAllShipData(int preLevel) const {
    const FleetBonuses bonuses = FleetBonuses::Current();
    std::vector<ShipDataModel> ships;
    for (const ShipModel& row : Context().ShipList)
        ships.push_back(Describe(row, preLevel, bonuses, UsesSecondRules()));
    return ships;
}

BigValue ShipHelper::GetTotalAttack(const FleetBonuses& bonuses) const {
    BigValue total;
    for (const ShipModel& row : Context().ShipList) {
        total += Attack(row, GetByCode(CurrentPlayer().PlayerShipList, row.Code), bonuses, UsesSecondRules());
    }
    return total;
}

ShipTypeData ShipTypeHelper::GetShipTypeData(int type, int preLevel) const {
    const ShipTypeModel& row = GetByType(Context().ShipTypeList, type);
    ShipTypeData data{.Code = row.Code, .Name = row.Name};
    // Without a record the class stays at level 0 with no rates, but the price below is still
    // worked out, starting from that level.
    if (const PlayerShipTypeModel2* record = FindByType(CurrentPlayer().PlayerShipTypeList, type)) {
        data.Level = record->Level;
        data.GJRate = row.GetAttackRate(data.Level);
        data.BJRate = row.GetBJRate(data.Level);
        data.BJDamageRate = row.GetBJDamageRate(data.Level);
    }
    data.JBUsed = row.GetSumOfLevels(data.Level, SaturatingAdd(data.Level, preLevel)).Ceiling();
    return data;
}

std::vector<ShipTypeData> ShipTypeHelper::GetAllShipTypeDataList(int preLevel) const {
    std::vector<ShipTypeData> classes;
    for (const ShipTypeModel& row : Context().ShipTypeList)
        classes.push_back(GetShipTypeData(row.Type, preLevel));
    return classes;
}

}  // namespace tolmira
