/*
 * Looks up display names, colours and strength factors by a monster's type or a rune tier's state.
 * The tables follow the order of the enums, so a new value in the middle of either would shift the
 * entries after it.
 */
#include "state/RuntimeRecords.h"

#include <array>

#include "core/Lookup.h"
#include "core/Numbers.h"
#include "state/Kinds.h"

namespace tolmira {

std::string MonsterModel::GetTypeName() const {
    return NameOf(std::array{"小怪", "精英", "首领", "BOSS", "精英BOSS", "首领BOSS", "副本怪物", "轮回BOSS"},
                  Type);
}

std::string MonsterModel::GetTypeImage() const {
    return Type == MonsterType::ReincarnationBoss ? "轮回怪物" : GetTypeName();
}

double MonsterModel::GetTypeAttributeRate() const {
    return EntryOr(std::array{1.0, 3.0, 5.0, 10.0, 20.0, 30.0}, Type, 1.0);
}

// Differs from the first rule set for elites alone, 1.5 instead of 3.
double MonsterModel::GetTypeAttributeRate2() const {
    return Type == MonsterType::Elite ? 1.5 : GetTypeAttributeRate();
}

double MonsterModel::GetTypeAwardRate() const {
    return EntryOr(std::array{1.0, 2.0, 3.0, 5.0, 10.0, 20.0}, Type, 1.0);
}

std::string RuneTier::StateName() const {
    // States start at 0 but table entries at 1, so Active (2) becomes 3, the third name.
    return NameOf(std::array{"未升级", "未激活", "已激活"}, SaturatingAdd(State, 1));
}

std::string RuneTier::StateColor() const {
    return NameOf(std::array{"#C6C6C6", "#C82B2B", "#7FFF00"}, SaturatingAdd(State, 1));
}

}  // namespace tolmira
