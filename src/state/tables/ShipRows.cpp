/*
 * Holds the growth curves of ships and ship classes: the price of a range of levels, and the
 * attack that levels give. The three range prices go through `GeometricSum`, which takes the same
 * time for one level as for thousands; they differ in base, ratio and rounding.
 */
#include "state/tables/ShipRows.h"

#include <cmath>

#include "core/Lookup.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "state/Config.h"
#include "state/GameHelper.h"

namespace tolmira {
namespace {

// base × (ratio^start + … + ratio^(end − 1)), where `step` is ratio − 1.
BigValue GeometricSum(const BigValue& base, const BigValue& ratio, const BigValue& step, int start, int end) {
    // With base 1, ratio 2 and levels 1 to 3 this is (8 − 2) / 1 = 6, that is 2 + 4. Equal levels
    // give 0.
    return base * (ratio.Pow(end) - ratio.Pow(start)) / step;
}

}  // namespace

int ShipModel::Index() const {
    const std::optional<int> number = ParseInt(Code);
    if (!number) throw std::invalid_argument("ship code \"" + Code + "\" is not a number");
    return SaturatingAdd(*number, -Config::ShipCodeBase);
}

std::string ShipModel::TypeName() const {
    return GameHelper::GetShipTypeName(Type);
}

int ShipModel::PartCount(int componentType) const {
    return EntryOr(ZZ, componentType, 0);
}

BigValue ShipModel::GetSumOfLevels(int startLevel, int endLevel) const {
    const BigValue ratio = std::pow(Config::E, 0.01);
    return GeometricSum(JB, ratio, ratio - 1, startLevel, endLevel).Floor();
}

BigValue ShipModel::GetSumOfLevels2(int startLevel, int endLevel) const {
    constexpr double kRatio = 1.073;
    // The base grows fourfold with each ship: ship 5003 has index 3 and starts from 9 × 16 = 144.
    return GeometricSum(9 * std::pow(4.0, Index() - 1), kRatio, kRatio - 1, startLevel, endLevel).Ceiling();
}

BigValue ShipModel::GetLevelAttack(int level, double onNum) const {
    const BigValue attack = BigValue(Attack) * level * onNum;
    // Attack doubles at every full 100 levels, on top of its linear growth: level 250 gives 250 ×
    // 2² = 1000 times the base for each copy.
    const int doublings = TruncateToInt(static_cast<float>(level) / 100.0F);
    return doublings > 0 ? BigValue(2).Pow(doublings) * attack : attack;
}

std::string ShipTypeModel::TypeName() const {
    return GameHelper::GetShipTypeName(Type);
}

BigValue ShipTypeModel::GetSumOfLevels(int startLevel, int endLevel) const {
    const BigValue ratio = BigValue(1.0725081812542165).Trim(10);
    return GeometricSum(BigValue(JB).Trim(10), ratio, ratio - 1, startLevel, endLevel);
}

// The exponent is one less than the level, so level 1 costs `JB`. In `GetSumOfLevels` the term for
// level n has the exponent n, so the step from n to n + 1 matches `GetLevelUsed(n + 1)`.
double ShipTypeModel::GetLevelUsed(int level) const {
    return JB * std::pow(Config::E, (level - 1.0) * 0.07);
}

}  // namespace tolmira
