#pragma once

#include <vector>

#include "state/tables/QiJianModel.h"
#include "state/tables/ShipRows.h"
#include "state/tables/SimpleRows.h"
#include "state/tables/TechRows.h"

namespace tolmira {

// The static data tables of resources/Data, rows in the order in which pages list them.
//
// Loading checks what the rules rely on, and throws an error that names the table and the row.
struct GameTables {
    static GameTables Load();
    // The tech tree of a rule set: "kj2" for map 2, else "kj".
    static std::vector<KJModel> LoadTechTree(int mapIndex);

    std::vector<ShipModel> ShipList;
    std::vector<QiJianModel> QJList;
    std::vector<ShipTypeModel> ShipTypeList;
    std::vector<CKShipModel> CKShipList;
    std::vector<XqModel> XqList;
    std::vector<ComponentModel> ComponentList;
    std::vector<KJModel> KJList;
    std::vector<ProductModel> ProductList;
    std::vector<FbModel> FbList;
    std::vector<FwModel> FwList;
    std::vector<LHKJModel> LHKJList;
    std::vector<SWKJModel> SWKJList;
};

}  // namespace tolmira
