/*
 * Turns the type and quality numbers of gems and their attributes into names and colours, by place
 * in fixed lists that count from 1, and measures a gem's largest group of like attributes.
 */
#include "state/save/PlayerRecords.h"

#include <array>

#include "core/Lookup.h"
#include "state/GameHelper.h"

namespace tolmira {

std::string EquipmentTypeModel2::GetDisplayText() const {
    const std::string name =
        NameOf(std::array{"攻击", "暴击率", "暴击伤害", "攻击速度", "金币掉落", "总攻击"}, Type);
    // A type without a name gives an empty text, not a bare percentage.
    return name.empty() ? "" : "+" + GameHelper::FormatNumberWithUnit(Value2) + "% " + name;
}

std::string EquipmentModel2::GetTypeName() const {
    return NameOf(std::array{"白宝石", "绿宝石", "蓝宝石", "紫宝石", "红宝石"}, Type);
}

std::string EquipmentModel2::GetTypeColor() const {
    // The empty entry holds the place of type 1, so that type 2 gets #1FFF00.
    return NameOf(std::array{"", "#1FFF00", "#00FFEB", "#FF07C2", "#FF1E00"}, Type);
}

std::string EquipmentModel2::GetQualityTypeName() const {
    return NameOf(std::array{"次品", "中品", "上品", "精品", "极品", "神话", "逆天", "梦幻", "远古", "绝世"},
                  QualityType);
}

std::string EquipmentModel2::GetQualityTypeColor() const {
    return NameOf(std::array{"#808080", "#0000FF", "#00FF00", "#FFFF00", "#FFA500", "#FF00FF", "#FF0000",
                             "#800000", "#FF4500", "#FFD700"},
                  QualityType);
}

// Counts anew for each attribute: types 1, 3, 3, 6 give 2, and no attributes give 0.
int EquipmentModel2::GetSameAttributeNum() const {
    // The type that the count returns, since `std::max` takes two arguments of one type.
    std::ptrdiff_t largest = 0;
    for (const EquipmentTypeModel2& attribute : EquipmentTypeList) {
        largest = std::max(largest,
                           std::ranges::count(EquipmentTypeList, attribute.Type, &EquipmentTypeModel2::Type));
    }
    return static_cast<int>(largest);
}

}  // namespace tolmira
