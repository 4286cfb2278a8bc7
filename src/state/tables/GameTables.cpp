#include "state/tables/GameTables.h"

#include <fmt/core.h>

#include <cmath>

#include "core/Lookup.h"
#include "state/Config.h"
#include "state/GameHelperJson.h"
#include "state/Kinds.h"

namespace tolmira {
namespace {

// The second rule set prices ship n by 4^(n − 1), which must fit a double.
constexpr int kMostShipKinds = 500;

// Each FaultOf says what is wrong with row `number` of its table, or gives null.
const char* FaultOf(const auto& /*row*/, int /*number*/) {
    return nullptr;
}

// The ships page lists a ship once the one whose code is one lower has been bought, so a gap would hide
// every ship after it.
const char* FaultOf(const ShipModel& row, int number) {
    if (number > kMostShipKinds) return "there are more than 500 ships";
    if (row.Code != std::to_string(Config::ShipCodeBase + number))
        return "Code must be 5000 plus the row's number";
    return std::ranges::any_of(row.ZZ, [](int count) { return count < 0; }) ? "ZZ must not be negative"
                                                                            : nullptr;
}

const char* FaultOf(const QiJianModel& row, int /*number*/) {
    const auto isKnown = [](int type) {
        return type >= FlagshipAttribute::Attack && type <= FlagshipAttribute::AttackSpeed;
    };
    return std::ranges::all_of(row.AttributeTypeList, isKnown) ? nullptr : "attribute types run from 1 to 6";
}

const char* FaultOf(const XqModel& row, int number) {
    if (row.Type != number) return "Type must equal the row's number";
    return row.Rate >= 0 && GameHelper::IsWholeWeight(row.Rate)
               ? nullptr
               : "Rate must be a whole number below 10000000";
}

const char* FaultOf(const KJModel& row, int /*number*/) {
    const bool namesClass = row.RelationValue.empty() || ParseInt(row.RelationValue);
    return row.Type != TechType::Attack || namesClass ? nullptr : "RelationValue must be a ship class or 7";
}

[[noreturn]] void Reject(std::string_view table, std::string_view fault) {
    throw std::runtime_error(fmt::format("table \"{}\": {}", table, fault));
}

void RejectIfEmpty(std::string_view table, const auto& rows) {
    if (rows.empty()) Reject(table, "it has no rows");
}

template <class Row>
std::vector<Row> Read(std::string_view table) {
    std::vector<Row> rows;
    try {
        rows = GameHelper::JsonRead<std::vector<Row>>(table);
    } catch (const std::exception& error) {
        Reject(table, error.what());
    }
    int number = 0;
    for (const Row& row : rows) {
        ++number;
        if (const char* fault = FaultOf(row, number)) Reject(table, fmt::format("row {}, {}", number, fault));
    }
    return rows;
}

}  // namespace

GameTables GameTables::Load() {
    GameTables tables{
        Read<ShipModel>("ship"),
        Read<QiJianModel>("qijian"),
        Read<ShipTypeModel>("shipType"),
        Read<CKShipModel>("ckship"),
        Read<XqModel>("xq"),
        Read<ComponentModel>("component"),
        LoadTechTree(1),
        Read<ProductModel>("product"),
        Read<FbModel>("fuben"),
        Read<FwModel>("fw"),
        Read<LHKJModel>("lhkj"),
        Read<SWKJModel>("swkj"),
    };
    if (!FindByCode(tables.QJList, Config::FirstFlagship)) Reject("qijian", "no row has the code 1001");
    // Start-up drops each ship and class record that has no row, so an empty table would lose them all.
    RejectIfEmpty("ship", tables.ShipList);
    RejectIfEmpty("shipType", tables.ShipTypeList);
    RejectIfEmpty("xq", tables.XqList);
    for (const int rune : {RuneType::Crit, RuneType::Speed}) {
        if (!FindByType(tables.FwList, rune)) Reject("fw", fmt::format("no row has the type {}", rune));
    }
    return tables;
}

std::vector<KJModel> GameTables::LoadTechTree(int mapIndex) {
    return Read<KJModel>(mapIndex == 2 ? "kj2" : "kj");
}

}  // namespace tolmira
