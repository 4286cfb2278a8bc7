/*
 * Works out a flagship's attributes and the texts shown for them. Each value is a base plus a step
 * per level, both scaled by the grade's factor from `GetRate`; `ValueAt` joins them for the
 * display list and the totals alike. `SlotOf` turns an attribute type into an array index, so the
 * bases, the steps and the pointers to the totals must all keep the same order.
 */
#include "state/tables/QiJianModel.h"

#include <cmath>

#include "core/Lookup.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "state/Kinds.h"

namespace tolmira {
namespace {

// Command is a count, and so always whole.
double Rounded(int type, double value) {
    return type == FlagshipAttribute::Command ? std::ceil(value) : RoundTo(value, 2);
}

// Types count from 1 and slots from 0. The throw keeps a bad type from reading or writing outside
// the arrays.
std::size_t SlotOf(int type) {
    if (type < FlagshipAttribute::Attack || type > FlagshipAttribute::AttackSpeed) {
        throw std::out_of_range("no flagship attribute of type " + std::to_string(type));
    }
    return static_cast<std::size_t>(type - 1);
}

double BaseValue(int type, double grade) {
    constexpr std::array kBases{1.0, 0.2, 1.0, 1.0, 24.0, 0.2};
    return Rounded(type, kBases[SlotOf(type)] * grade);
}

// The base comes in already rounded, the level part does not. With a grade factor of 1.5, command
// at level 1 is 1.5 × 1.5 × 1 + 36 = 38.25, which both callers raise to 39.
double ValueAt(int type, double grade, int level) {
    return grade * QiJianModel::attributeTypeStep[SlotOf(type)] * level + BaseValue(type, grade);
}

}  // namespace

std::string QiJianAttributeModel::TypeName() const {
    return NameOf(std::array{"攻击", "暴击率", "暴击伤害", "掉落金币", "指挥", "攻击速度"}, Type);
}

std::string QiJianAttributeModel::Unit() const {
    return NameOf(std::array{"%", "%", "%", "%", "", "%"}, Type);
}

std::string QiJianAttributeModel::ToString() const {
    return "+" + PlainNumber(Value) + Unit() + " " + TypeName();
}

std::string QiJianModel::TypeName() const {
    return NameOf(std::array{"D", "C", "B", "A", "S", "SS", "SSS"}, Type);
}

std::string QiJianModel::TypeColor() const {
    return NameOf(std::array{"#32333B", "#00FFC5", "#0B62FF", "#6E0DA1", "#C34918", "#A41833", "#000000"},
                  Type);
}

// Grade 1 has none below it and gives white. `SaturatingAdd` keeps the smallest int from
// overflowing.
std::string QiJianModel::TypeLastColor() const {
    return Type == 1 ? "#ffffff" : QiJianModel{.Type = SaturatingAdd(Type, -1)}.TypeColor();
}

double QiJianModel::GetRate() const {
    return EntryOr(std::array{1.0, 1.5, 2.0, 2.5, 3.0, 5.0, 7.0}, Type, 1.0);
}

// Covers all six types, whether or not the row lists them.
std::vector<QiJianAttributeModel> QiJianModel::GetBaseAttributeList() const {
    std::vector<QiJianAttributeModel> attributes;
    for (int type = FlagshipAttribute::Attack; type <= FlagshipAttribute::AttackSpeed; ++type) {
        attributes.push_back({type, BaseValue(type, GetRate())});
    }
    return attributes;
}

std::vector<QiJianAttributeModel> QiJianModel::GetLevelAttributeList(int level) const {
    std::vector<QiJianAttributeModel> attributes;
    attributes.reserve(AttributeTypeList.size());
    for (const int type : AttributeTypeList)
        attributes.push_back({type, Rounded(type, ValueAt(type, GetRate(), level))});
    return attributes;
}

QJAttributeValueModel QiJianModel::GetQJAttributeValue(int level) const {
    QJAttributeValueModel totals;
    const std::array slots{&totals.AttackRate, &totals.AttackBJRate, &totals.AttackBJDamageRate,
                           &totals.JBRate,     &totals.ZH,           &totals.SDRate};
    // An attribute that the row does not list stays 0, without even its base. A type listed twice
    // counts once, since its slot is assigned, not added to.
    for (const int type : AttributeTypeList) *slots[SlotOf(type)] = ValueAt(type, GetRate(), level);
    totals.ZH = std::ceil(totals.ZH);
    return totals;
}

}  // namespace tolmira
