/*
 * Rolls the gems that kills drop and tests them against sale rules. A roller takes its chance,
 * level cap, rule set and weights from the player once, when it is built, and works from those
 * copies afterwards. The outline settles level, quality, kind and attribute types; completing it
 * adds the id and turns each type into a value. The AttackHelper methods at the end feed the same
 * functions from the current player's record.
 */
#include "game/rules/GemDrops.h"

#include <array>

#include "core/Lookup.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "game/rules/AttackHelper.h"
#include "state/Config.h"
#include "state/GameGlobalContext.h"
#include "state/GameHelper.h"

namespace tolmira {
namespace {

constexpr double kBaseDropChance = 10;
// By quality.
constexpr std::array kAttributeCounts{1, 1, 2, 2, 3, 3, 4, 4, 5, 6};
constexpr std::array kGrowth2{1.3, 1.35, 1.4, 1.45, 1.55, 1.6, 1.7, 1.8, 1.9, 2.0};

std::span<const float> QualityWeights(int difficulty) {
    // One row per difficulty, with the weights from the lowest quality up. Entries left out are
    // zero, so the first row can yield just the two lowest qualities.
    static constexpr float kWeights[Config::Difficulties][Config::GemQualities] = {
        {995, 2},
        {960, 10, 2},
        {900, 50, 10, 2},
        {800, 50, 20, 10, 2},
        {750, 100, 50, 20, 10, 2},
        {650, 100, 50, 30, 20, 10, 2},
        {600, 150, 100, 50, 30, 20, 10, 2},
        {550, 150, 100, 50, 30, 20, 15, 10, 2},
        {550, 150, 100, 50, 30, 20, 15, 10, 5, 2},
        {520, 250, 100, 50, 30, 20, 15, 10, 5, 2},
    };
    // Difficulties count from 1, and one outside the table uses the nearest row.
    return kWeights[std::clamp(difficulty, 1, Config::Difficulties) - 1];
}

int LevelCap(double techLimit) {
    // A tech can only raise the cap: a negative limit counts as 0, and the sum saturates instead
    // of overflowing.
    return SaturatingAdd(Config::ZBLevelMax, std::max(RoundToInt(techLimit), 0));
}

int TypeOrRolled(std::optional<int> type) {
    // The upper bound of the range is left out of the draw, hence the + 1.
    return type ? *type : Random::Range(GemAttribute::Attack, GemAttribute::Gold + 1);
}

// Crit chance and speed grow slowly with the level; the other attributes fast.
bool GrowsSlowly(int type) {
    return type == GemAttribute::CritRate || type == GemAttribute::AttackSpeed;
}

bool GrowsFast(int type) {
    return type == GemAttribute::Attack || type == GemAttribute::CritDamage || type == GemAttribute::Gold;
}

// One of five tenths from `lowestTenths` up.
float RollSpread(int lowestTenths) {
    return static_cast<float>(Random::Range(lowestTenths, lowestTenths + 5)) / 10.0F;
}

// At level 10 the base is 66 for crit damage, 36 for attack or gold and 0.6 for crit chance or
// speed. Later positions roll higher: position 1 multiplies by 0.7 to 1.1, position 4 by 1.0 to
// 1.4. An unknown type gets 0.
EquipmentTypeModel2 RollAttribute(int level, int position, int type) {
    double base = 0;
    if (type == GemAttribute::CritDamage) {
        base = level * 6.0 + 6;
    } else if (GrowsFast(type) || GrowsSlowly(type)) {
        base = (level * 0.5 + 1) * (GrowsFast(type) ? 6 : 0.1);
    }
    return {.Type = type, .Value2 = base * RollSpread(position + 6)};
}

// Fast attributes grow as a power of the level: quality 3 has growth 1.4, two dimension ups make
// it 1.6, and level 2 gives 10 * 2.56 = 25.6. Slow ones gain half their base per position instead,
// so level 10 at position 3 gives 0.6 * 2 = 1.2. The spread is 0.7 to 1.1 at each position.
EquipmentTypeModel2 RollAttribute2(int level, int position, int type, int quality, int dimensionUps) {
    BigValue base;
    if (GrowsFast(type)) {
        base = 10 * (BigValue(EntryOr(kGrowth2, quality, kGrowth2[0])) + dimensionUps * 0.1).Pow(level);
    } else if (GrowsSlowly(type)) {
        base = (level * 0.5 + 1) * 0.1 * (static_cast<float>(position - 1) * 0.5F + 1);
    }
    return {.Type = type, .Value2 = base * BigValue(RollSpread(7))};
}

}  // namespace

GemRoller::GemRoller(const GameFileModel2& player, const VipDataModel& vip, const KJDataModel& tech)
    : chance_(kBaseDropChance + std::max(tech.ZBDropRate, 0.0)),
      levelCap_(LevelCap(tech.ZBLevelLimit)),
      difficulty_(player.LevelDifficultyIndex),
      secondRules_(player.MapIndex >= 2),
      dimensionUps_(player.SWCount),
      sameTypeWeights_(vip.BSDropRate) {}

std::optional<EquipmentModel2> GemRoller::Roll(int monsterLevel) const {
    std::optional<EquipmentModel2> gem = RollOutline(monsterLevel);
    if (gem) Complete(*gem);
    return gem;
}

std::optional<EquipmentModel2> GemRoller::RollOutline(int monsterLevel) const {
    if (Random::Fraction() * 100 > chance_) return std::nullopt;

    EquipmentModel2 gem{.Level = std::min(monsterLevel, levelCap_)};
    // The pick counts from 0 but qualities from 1.
    gem.QualityType = GameHelper::GetRate(QualityWeights(difficulty_)) + 1;
    gem.Type = Random::Range(1, Config::GemKinds + 1);
    // The first `sameTypeCount` attributes take one shared type, and the rest roll their own,
    // which may still match it. A count above the gem's number of attributes simply makes them all
    // alike.
    const int sameTypeCount = RollSameTypeCount();
    const int sharedType = TypeOrRolled(std::nullopt);
    gem.EquipmentTypeList.resize(static_cast<std::size_t>(EntryOr(kAttributeCounts, gem.QualityType, 1)));
    for (int position = 1; EquipmentTypeModel2 & attribute : gem.EquipmentTypeList)
        attribute.Type = position++ <= sameTypeCount ? sharedType : TypeOrRolled(std::nullopt);
    return gem;
}

// Needs the level, quality and attribute types of the outline, and replaces each attribute with a
// rolled one of the same type. Calling it again would give the gem a new id and new values.
void GemRoller::Complete(EquipmentModel2& gem) const {
    gem.Id = Random::NewGuid();
    int position = 0;
    for (EquipmentTypeModel2& attribute : gem.EquipmentTypeList) {
        ++position;
        attribute = secondRules_
                        ? RollAttribute2(gem.Level, position, attribute.Type, gem.QualityType, dimensionUps_)
                        : RollAttribute(gem.Level, position, attribute.Type);
    }
}

// Picks 1, 2 and 5 ask for three, four and five attributes of one type; picks 3 and 4 ask for
// none, as do empty weights.
int GemRoller::RollSameTypeCount() const {
    // Pick 0, by far the likeliest, gives no bonus.
    return sameTypeWeights_.empty()
               ? 0
               : EntryOr(std::array{3, 4, 0, 0, 5}, GameHelper::GetRate(sameTypeWeights_), 0);
}

GemSaleRule GemSaleRule::AutoSaleOf(const GameFileModel2& player) {
    return {player.AutoSaleEquipmentList, player.AutoSaleEquipmentLevel,
            player.AutoSaleEquipmentSameAttributeNum};
}

// A limit that is not set matches nothing. Both limits are strict: with BelowLevel at 50, a gem of
// level 49 is sold for its level and one of level 50 is not.
bool GemSaleRule::Sells(const EquipmentModel2& gem) const {
    return Holds(Qualities, gem.QualityType) || (BelowLevel && gem.Level < *BelowLevel) ||
           (BelowSameAttributes && gem.GetSameAttributeNum() < *BelowSameAttributes);
}

std::optional<EquipmentModel2> AttackHelper::EquipmentDrop(const VipDataModel& vipData,
                                                           const KJDataModel& kjDataModel,
                                                           int monsterLevel) const {
    return GemRoller(CurrentPlayer(), vipData, kjDataModel).Roll(monsterLevel);
}

std::span<const float> AttackHelper::GetEquipmentQualityTypeRate(int index) const {
    return QualityWeights(index);
}

int AttackHelper::GetZBLevelMax(std::optional<double> zbLevelLimit) const {
    // A caller that already has the tech totals can pass the limit and spare working them out
    // again.
    return LevelCap(zbLevelLimit ? *zbLevelLimit : KJHelper::Instance().GetKJData().ZBLevelLimit);
}

EquipmentTypeModel2 AttackHelper::GetEquipmentAttribute(int level, int i, std::optional<int> attributeType,
                                                        int qualityType) const {
    // The quality affects the value only under the second rules.
    if (CurrentPlayer().MapIndex >= 2) return GetEquipmentAttribute2(level, i, attributeType, qualityType);
    return RollAttribute(level, i, TypeOrRolled(attributeType));
}

EquipmentTypeModel2 AttackHelper::GetEquipmentAttribute2(int level, int i, std::optional<int> attributeType,
                                                         int qualityType) const {
    return RollAttribute2(level, i, TypeOrRolled(attributeType), qualityType, CurrentPlayer().SWCount);
}

// True means that the player's auto-sale settings would sell the gem.
bool AttackHelper::IsDropEquipment(const EquipmentModel2& equipmentModel) const {
    return GemSaleRule::AutoSaleOf(CurrentPlayer()).Sells(equipmentModel);
}

}  // namespace tolmira
