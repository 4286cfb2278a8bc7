/*
 * Computes what tech levels cost and what they give, and fills the results into descriptions.
 * `KJModel` has two rule sets, chosen by the map index: from 2 on, the calls go to the methods
 * ending in 2. A row with a cost list in `KJDArr` takes its prices from there under either rule
 * set; other rows use a formula on `KJD`. A cost range includes its start level and leaves out its
 * end level.
 */
#include "state/tables/TechRows.h"

#include <array>
#include <cmath>

#include "core/Lookup.h"
#include "core/Text.h"
#include "state/Kinds.h"

namespace tolmira {
namespace {

// On map 1 the cost of a level is constant within each block of this many levels.
constexpr int kCostBlock = 1000;
// On map 1 a compounding effect is linear up to this level, then grows by a factor in each further block.
constexpr int kLinearLevels = 25000;
constexpr int kEffectBlock = 5000;

// Type 7 is the one known type without a percent sign.
std::string UnitOf(int type) {
    return NameOf(std::array{"%", "%", "%", "%", "%", "%", "", "%"}, type);
}

std::string Describe(const std::string& description, const std::string& effect) {
    return ReplaceAll(description, "{0}", effect);
}

bool Compounds(int type) {
    return type == TechType::Attack || type == TechType::CritDamage || type == TechType::Gold;
}

// Levels below 0 or past the end of the list add nothing, so a range that overshoots the list
// costs only what is listed.
BigValue SumOfListed(const std::vector<double>& costs, int startLevel, int endLevel) {
    BigValue sum = 0;
    for (int level = std::max(startLevel, 0); level < endLevel && level < std::ssize(costs); ++level) {
        sum += costs[static_cast<std::size_t>(level)];
    }
    return sum;
}

}  // namespace

std::string KJModel::ShowDescription() const {
    return Describe(Description, PlainNumber(Value) + "%");
}

std::string KJModel::GetUnit() const {
    return UnitOf(Type);
}

// Splits the range into the rest of the first block, whole blocks, and the start of the last one.
// With `KJD` 10, levels 500 to 3200 cost 500 × 10 + (20000 + 30000) + 200 × 40 = 63000.
BigValue KJModel::GetSumOfLevels(int startLevel, int endLevel, int mapIndex) const {
    if (mapIndex >= 2) return GetSumOfLevels2(startLevel, endLevel);
    if (!KJDArr.empty()) return SumOfListed(KJDArr, startLevel, endLevel);

    const auto costAt = [this](std::int64_t level) {
        return BigValue(static_cast<float>(level) / float{kCostBlock}).Floor() * KJD + KJD;
    };
    const int headLevels = kCostBlock - startLevel % kCostBlock;
    // Widened to 64 bits because the next block's start can pass the largest int.
    const std::int64_t nextBlock = std::int64_t{startLevel} + headLevels;
    if (endLevel < nextBlock) return BigValue(std::int64_t{endLevel} - startLevel) * costAt(startLevel);

    const int tailLevels = endLevel % kCostBlock;
    const BigValue head = costAt(startLevel) * headLevels;
    const BigValue tail = costAt(endLevel) * tailLevels;
    const std::int64_t blocks = (endLevel - tailLevels - nextBlock) / kCostBlock;
    if (blocks == 0) return head + tail;

    const BigValue firstBlock = costAt(nextBlock) * kCostBlock;
    const BigValue rise = KJD * kCostBlock * static_cast<double>(blocks - 1);
    // The whole blocks form an arithmetic series, as each costs `rise` per step more than the one
    // before: n / 2 × (2 × first + (n − 1) × difference).
    return BigValue(static_cast<float>(blocks) * 0.5F) * (2 * firstBlock + rise) + head + tail;
}

// Level n costs `KJD` × (n + 1) here. Levels 2 to 5 give 3 × (2 + 4) / 2 + 3 = 12 times `KJD`,
// that is 3 + 4 + 5.
BigValue KJModel::GetSumOfLevels2(int startLevel, int endLevel) const {
    if (!KJDArr.empty()) return SumOfListed(KJDArr, startLevel, endLevel);
    const BigValue count = std::int64_t{endLevel} - startLevel;
    const BigValue ends = BigValue(startLevel) + BigValue(std::int64_t{endLevel} - 1);
    return (count * ends / BigValue(2.0F) * KJD + count * KJD).Ceiling();
}

BigValue KJModel::GetLevelValue(int level, int mapIndex) const {
    if (mapIndex >= 2) return GetLevelValue2(level);
    if (!Compounds(Type) || level <= kLinearLevels) return Value * level;

    const int beyond = level - kLinearLevels;
    const auto block = static_cast<int>(static_cast<float>(beyond) / float{kEffectBlock});
    // The effect at the start of a block. For block 0 it equals the linear value at
    // `kLinearLevels`, so the two curves meet there.
    const auto effectAt = [this](int blocks) {
        return (BigValue(Value * kLinearLevels) * BigValue(1.35).Pow(blocks)).Trim(17);
    };
    const BigValue low = effectAt(block);
    const BigValue step = ((effectAt(block + 1) - low) / BigValue(float{kEffectBlock})).Trim(17);
    const double offset = beyond - double{kEffectBlock} * block;
    // Runs straight between two block starts. Level 27500 lies halfway from 25000 to 33750 times
    // `Value`, which gives 29375 times `Value`.
    return (low + offset * step).Trim(17).Floor();
}

BigValue KJModel::GetLevelValue2(int level) const {
    if (!Compounds(Type)) return Value * level;
    return (BigValue(Value) * BigValue(1.5).Pow(level - 1)).Floor();
}

double KJModel::GetLevelUsed(int level) const {
    // Unlike `SumOfListed`, this throws for a level outside the list.
    if (!KJDArr.empty()) return KJDArr.at(static_cast<std::size_t>(level));
    return std::ceil(KJD + KJD * std::floor(level / double{kCostBlock}));
}

std::string PrestigeTechModel::GetUnit() const {
    return UnitOf(Type);
}

std::string LHKJModel::ShowDescription(int level) const {
    return Describe(Description, PlainNumber(GetLevelValue(level)));
}

double SWKJModel::GetLevelValue(int level) const {
    // For this type the result is 1 + 2 + … + level, whatever `Value` holds: level 4 gives 10.
    // Adding 1.0 moves the product to double, so it cannot overflow an int.
    return Type == SWTechType::LHLevelLimit ? level * (level + 1.0) / 2 : Value * level;
}

std::string SWKJModel::ShowDescription(int level) const {
    return Describe(Description, PlainNumber(GetLevelValue(level)));
}

}  // namespace tolmira
