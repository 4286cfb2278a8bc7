/*
 * Gives the names and colours shown for planets, parts, dungeons and runes. Entries are picked by
 * place, counted from 1, so reordering an array changes what existing table rows show.
 */
#include "state/tables/SimpleRows.h"

#include <array>

#include "core/Lookup.h"
#include "state/GameHelper.h"

namespace tolmira {

std::string XqModel::TypeName() const {
    return NameOf(std::array{"铜矿星", "银矿星", "金矿星", "神秘星"}, Type);
}

std::string XqModel::QualityTypeColor() const {
    return NameOf(std::array{"#969696", "#A9A9A9", "#BDBDBD", "#C0C0C0", "#D4D4D4", "#4876FF", "#7B00FF",
                             "#FF4000", "#00FF7F", "#FF0000"},
                  QualityType);
}

std::string ComponentModel::TypeName() const {
    return GameHelper::GetShipTypeName(Type);
}

std::string ComponentModel::ComponentTypeName() const {
    return NameOf(std::array{"船体", "火炮", "引擎", "装甲", "芯片"}, ComponentType);
}

// Keep the entries in the order of `FwModel::TypeName`, since both types are a RuneType.
std::string FbModel::TypeName() const {
    return NameOf(std::array{"神暴碎片", "神速碎片", "矿船碎片"}, Type);
}

std::string FwModel::TypeName() const {
    return NameOf(std::array{"神暴符文", "神速符文", "矿船符文"}, Type);
}

}  // namespace tolmira
